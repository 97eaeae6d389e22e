// The starter level set: the numbered levels and the daily levels the game ships with, all
// score-and-time levels on the three boards, designed here as tables and built through the
// game's own level record. The same catalogues always give the same files.
#pragma once

#include <string>
#include <vector>

#include "BoardPattern.h"
#include "core/BoardType.h"
#include "core/GameMode.h"
#include "levels/LevelCatalogue.h"

namespace quadrille {

class StarterLevelSet {
 public:
  // One level as designed: its board, its clock and the blocks placed before play.
  struct Plan {
    BoardType board = BoardType::Classic_8x8;
    int seconds = 120;
    BoardPattern::Cells blocks;
  };
  // One level file: its name without extension and its text.
  struct File {
    std::string name;
    std::string text;
  };

  explicit StarterLevelSet(const LevelCatalogue& catalogue) : catalogue_(catalogue) {}

  static std::vector<Plan> NumberedPlans();
  static std::vector<Plan> DailyPlans();

  // The level files of a mode (LEVEL: level_1 ..., DAILY: daily_1 ...), numbered from 1.
  std::vector<File> Make(GameMode mode) const;

  // The score asked by each plan: first and last set the score per second asked
  // of the first and the last level, in between it rises evenly, and rounding never lets it
  // fall from one level to the next.
  static std::vector<int> Scores(const std::vector<Plan>& plans, double first, double last);

 private:
  File MakeFile(const std::string& prefix, int number, GameMode mode, const Plan& plan, int score,
                double progress) const;

  const LevelCatalogue& catalogue_;
};

}  // namespace quadrille
