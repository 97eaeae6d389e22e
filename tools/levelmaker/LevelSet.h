// The level set the game ships with: the numbered levels and the daily levels, built through the
// game's own level record. The first twelve numbered levels are the score-and-time levels the
// game opened with; the rest are designed by LevelDesigner from recipes laid out here: goals of
// every kind on the three boards, harder over each stretch of ten levels and easier again at its
// end. The same catalogues always give the same files.
#pragma once

#include <string>
#include <vector>

#include "LevelDesigner.h"
#include "LevelPlan.h"
#include "core/GameMode.h"
#include "levels/LevelCatalogue.h"

namespace quadrille {

class LevelSet {
 public:
  // One level file: its name without extension and its text.
  struct File {
    std::string name;
    std::string text;
  };

  explicit LevelSet(const LevelCatalogue& catalogue) : catalogue_(catalogue) {}

  static std::vector<LevelPlan> NumberedPlans();
  static std::vector<LevelPlan> DailyPlans();
  // The recipes behind the designed numbered levels (from level 13) and the daily levels.
  static std::vector<LevelDesigner::Recipe> NumberedRecipes();
  static std::vector<LevelDesigner::Recipe> DailyRecipes();

  // The level files of a mode (LEVEL: level_1 ..., DAILY: daily_1 ...), numbered from 1.
  std::vector<File> Make(GameMode mode) const;

 private:
  File MakeFile(const std::string& prefix, int number, GameMode mode, const LevelPlan& plan) const;

  const LevelCatalogue& catalogue_;
};

}  // namespace quadrille
