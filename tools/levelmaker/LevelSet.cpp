#include "LevelSet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "core/BlockData.h"
#include "core/PieceData.h"
#include "core/TargetType.h"
#include "engine/JsonRecord.h"
#include "levels/CollectTarget.h"
#include "levels/LevelData.h"
#include "levels/ScoreTimeTarget.h"

namespace quadrille {
namespace {

using P = BoardPattern;
using G = LevelDesigner::Goal;
constexpr BoardType k8 = BoardType::Classic_8x8;
constexpr BoardType k10 = BoardType::Classic_10x10;
constexpr BoardType kHexa = BoardType::Hexa;

// The opening levels ask a score that rises evenly per second of the clock, from 0.5 points a
// second at level 1 as far as 1.55 at level 36; they keep the scores they were first shipped
// with, so saved games and the players' memory of them stay right.
constexpr double kStarterFirstRate = 0.5;
constexpr double kStarterLastRate = 1.55;
constexpr int kStarterSpan = 36;
// Their first trays hold pieces of at most three blocks up to level 7, four after.
constexpr int kStarterSmallTrays = 7;

// The designed numbered levels come in stretches of this many: nine that grow harder, then a
// breather.
constexpr int kStretch = 10;
constexpr int kDesignedStretches = 12;
constexpr int kDailyLevels = 160;

// A fixed mix of bits: the same level always gets the same tray.
uint64_t Mix(uint64_t value) {
  value += 0x9E3779B97F4A7C15ull;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

LevelPlan Starter(BoardType board, int seconds, const BoardPattern::Cells& cells = {}) {
  LevelPlan plan;
  plan.board = board;
  plan.seconds = seconds;
  for (const auto& [at, part] : cells)
    plan.blocks[at] = {part, -1, BlockStatusType::NORMAL};
  return plan;
}

// The opening levels: the three boards met empty first, then a few blocks at most.
std::vector<LevelPlan> StarterPlans() {
  std::vector<LevelPlan> plans = {
      Starter(k8, 120),
      Starter(k8, 120),
      Starter(k8, 120, P::Corners(8, 2)),
      Starter(k10, 120),
      Starter(k8, 120, P::Dots(8, {2})),
      Starter(kHexa, 120),
      Starter(k8, 120, P::CheckerCorners(8, 2)),
      Starter(k10, 120, P::Pillars(10, {2}, 4)),
      Starter(kHexa, 120, P::Diamond(9, 4)),
      Starter(k8, 120, P::Stairs(8, 3)),
      Starter(k10, 120, P::Corners(10, 3)),
      Starter(kHexa, 150, P::Frame(9, 0, 3)),
  };
  // The score per second rises evenly along the span, and rounding never lets it fall from one
  // level to the next.
  double previousRate = 0.0;
  for (size_t i = 0; i < plans.size(); ++i) {
    const double t = static_cast<double>(i) / (kStarterSpan - 1);
    const double rate = kStarterFirstRate + (kStarterLastRate - kStarterFirstRate) * t;
    LevelPlan& plan = plans[i];
    plan.score = static_cast<int>(std::lround(rate * plan.seconds));
    while (static_cast<double>(plan.score) / plan.seconds <= previousRate)
      ++plan.score;
    previousRate = static_cast<double>(plan.score) / plan.seconds;
    plan.largestPiece = static_cast<int>(i) < kStarterSmallTrays ? 3 : 4;
  }
  return plans;
}

// The goals of each place in a stretch: one kind at a time first, then pairs, and the stretch's
// hardest level last before the breather. Later stretches mix in more at the same places.
std::vector<G> StretchGoals(int stretch, int place) {
  const bool late = stretch >= 4;
  switch (place) {
    case 0:
      return {G::Stars};
    case 1:
      return {G::Score};
    case 2:
      return {G::Ice};
    case 3:
      return {G::Colours};
    case 4:
      return {G::Magnets};
    case 5:
      return {G::Stars, G::Ice};
    case 6:
      return late ? std::vector<G>{G::Colours, G::ThickIce} : std::vector<G>{G::ThickIce};
    case 7:
      return late ? std::vector<G>{G::Stars, G::Magnets, G::Colours}
                  : std::vector<G>{G::Magnets, G::Colours};
    case 8:
      return late ? std::vector<G>{G::Stars, G::Magnets, G::Colours, G::ThickIce}
                  : std::vector<G>{G::Stars, G::Magnets, G::ThickIce};
    default: {
      // The breather: one easy goal, a different kind each time.
      const G kinds[] = {G::Stars, G::Score, G::Magnets, G::Ice, G::Colours};
      return {kinds[stretch % 5]};
    }
  }
}

}  // namespace

std::vector<LevelDesigner::Recipe> LevelSet::NumberedRecipes() {
  constexpr BoardType kBoards[] = {k8, k10, kHexa};
  std::vector<LevelDesigner::Recipe> recipes;
  for (int stretch = 0; stretch < kDesignedStretches; ++stretch) {
    for (int place = 0; place < kStretch; ++place) {
      const int i = stretch * kStretch + place;
      LevelDesigner::Recipe recipe;
      recipe.board = kBoards[(i + stretch) % 3];
      recipe.goals = StretchGoals(stretch, place);
      // Each stretch starts a little harder than the last and rises over its first nine
      // levels; its breather sits below where the stretch began.
      const double start = 0.05 * stretch;
      recipe.difficulty = place < kStretch - 1 ? start + 0.06 * place : std::max(0.0, start - 0.1);
      recipe.figure = i * 7 + stretch;
      recipe.largestPiece = stretch == 0 ? 4 : 5;
      recipes.push_back(recipe);
    }
  }
  return recipes;
}

std::vector<LevelDesigner::Recipe> LevelSet::DailyRecipes() {
  // The boards take turns, and so do ten mixes of goals; the difficulty wanders over the middle
  // of the range so that no two days in a row feel alike.
  constexpr BoardType kBoards[] = {k8, k10, kHexa};
  const std::vector<std::vector<G>> kMixes = {
      {G::Score},
      {G::Stars},
      {G::Ice},
      {G::Colours},
      {G::Magnets},
      {G::Stars, G::Ice},
      {G::ThickIce},
      {G::Score},
      {G::Magnets, G::Colours},
      {G::Stars, G::Magnets, G::Ice},
  };
  std::vector<LevelDesigner::Recipe> recipes;
  for (int day = 0; day < kDailyLevels; ++day) {
    LevelDesigner::Recipe recipe;
    recipe.board = kBoards[day % 3];
    recipe.goals = kMixes[static_cast<size_t>(day) % kMixes.size()];
    recipe.difficulty = 0.2 + 0.05 * ((day * 7) % 9);
    recipe.figure = day * 5 + day / LevelDesigner::kFigures;
    recipe.largestPiece = 5;
    recipes.push_back(recipe);
  }
  return recipes;
}

std::vector<LevelPlan> LevelSet::NumberedPlans() {
  std::vector<LevelPlan> plans = StarterPlans();
  for (const LevelDesigner::Recipe& recipe : NumberedRecipes())
    plans.push_back(LevelDesigner::Design(recipe));
  return plans;
}

std::vector<LevelPlan> LevelSet::DailyPlans() {
  std::vector<LevelPlan> plans;
  for (const LevelDesigner::Recipe& recipe : DailyRecipes())
    plans.push_back(LevelDesigner::Design(recipe));
  return plans;
}

std::vector<LevelSet::File> LevelSet::Make(GameMode mode) const {
  const bool daily = mode == GameMode::DAILY;
  const std::vector<LevelPlan> plans = daily ? DailyPlans() : NumberedPlans();
  std::vector<File> files;
  for (size_t i = 0; i < plans.size(); ++i) {
    files.push_back(MakeFile(daily ? "daily" : "level", static_cast<int>(i) + 1, mode, plans[i]));
  }
  return files;
}

LevelSet::File LevelSet::MakeFile(const std::string& prefix, int number, GameMode mode,
                                  const LevelPlan& plan) const {
  LevelData level(plan.board);
  // The hexagonal board has no empty board of its own: its lines come with its level file.
  const int n = LevelData::GridSize(plan.board);
  if (level.boardGame.empty()) {
    for (int line = 0; line < n; ++line) {
      BoardLine cells;
      for (int cell = 0; cell < n; ++cell)
        cells.push_back(std::make_shared<BlockData>());
      level.boardGame.push_back(std::move(cells));
    }
  }
  level.levelName = prefix + "_" + std::to_string(number);
  level.id = number - 1;
  level.gameMode = static_cast<int>(mode);
  level.targetType = plan.goals.empty() ? TargetType::SCORE_TIME : TargetType::COLLECT;

  // Each part of a figure takes one colour; the colours move on from level to level.
  const std::vector<int> colours = catalogue_.NormalBlockIds();
  for (const auto& [at, block] : plan.blocks) {
    int id = block.id;
    if (id < 0) {
      if (colours.empty()) continue;
      id = colours[static_cast<size_t>(number * 2 + block.part) % colours.size()];
    }
    auto data = std::make_shared<BlockData>(id);
    data->blockStatus = block.status;
    level.boardGame[static_cast<size_t>(at.first)][static_cast<size_t>(at.second)] = data;
  }

  if (plan.goals.empty()) {
    auto goal = std::make_shared<ScoreTimeTarget>();
    goal->scoreRequest = plan.score;
    goal->timeRemain = plan.seconds;
    level.targets.push_back(goal);
  }
  for (const LevelPlan::Goal& planned : plan.goals) {
    auto goal = std::make_shared<CollectTarget>();
    goal->collectID = planned.id;
    goal->numComplete = planned.count;
    goal->numCollectOnBoard = planned.count - planned.onPieces;
    goal->numCollectOnPiece = planned.onPieces;
    level.targets.push_back(goal);
  }

  // Three different pieces, small ones early in the set.
  std::vector<int> pool;
  for (int limit = plan.largestPiece; pool.size() < level.pieces.size(); ++limit) {
    pool.clear();
    for (int id : catalogue_.TrayPieceIds()) {
      if (catalogue_.pieces[static_cast<size_t>(id)].blockCount <= limit) pool.push_back(id);
    }
    if (limit > 25) break;  // a catalogue with fewer than three tray pieces
  }
  uint64_t seed = static_cast<uint64_t>(mode) * 1000u + static_cast<uint64_t>(number);
  for (PieceData& piece : level.pieces) {
    if (pool.empty()) {
      piece = {-1, 0};
      continue;
    }
    seed = Mix(seed);
    const size_t pick = static_cast<size_t>(seed % pool.size());
    piece = {pool[pick], 0};
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }

  level.ConvertToJsonData(true);
  return {level.levelName, JsonRecord::ToJson(level)};
}

}  // namespace quadrille
