#include "StarterLevelSet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "core/BlockData.h"
#include "core/PieceData.h"
#include "core/TargetType.h"
#include "engine/JsonRecord.h"
#include "levels/LevelData.h"
#include "levels/ScoreTimeTarget.h"

namespace quadrille {
namespace {

using P = BoardPattern;
constexpr BoardType k8 = BoardType::Classic_8x8;
constexpr BoardType k10 = BoardType::Classic_10x10;
constexpr BoardType kHexa = BoardType::Hexa;

// Score asked per second of the clock: the first numbered level asks 60 points in 120 s, the
// last about three times as much; daily levels sit in the middle of that range.
constexpr double kNumberedFirstRate = 0.5;
constexpr double kNumberedLastRate = 1.55;
constexpr double kDailyFirstRate = 0.7;
constexpr double kDailyLastRate = 1.3;
// Scores are asked in steps of this many points. Coarser steps read rounder but their rounding
// outweighs the small rise from one level to the next.
constexpr int kScoreStep = 1;

// Trays of the first levels hold small pieces only; bigger ones join as the set goes on. The
// largest piece size offered up to each point of the set (its progress from 0 to 1).
int LargestTrayPiece(double progress) {
  if (progress < 0.2) return 3;
  if (progress < 0.55) return 4;
  return 5;
}

// A fixed mix of bits: the same level always gets the same tray.
uint64_t Mix(uint64_t value) {
  value += 0x9E3779B97F4A7C15ull;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

int Grid(BoardType board) {
  return LevelData::GridSize(board);
}

StarterLevelSet::Plan Level(BoardType board, int seconds, BoardPattern::Cells blocks = {}) {
  return {board, seconds, std::move(blocks)};
}

}  // namespace

std::vector<StarterLevelSet::Plan> StarterLevelSet::NumberedPlans() {
  // Each board is met empty first; then the figures on it grow from a few blocks to about a
  // third of the board.
  return {
      // 1-12: the three boards, a few blocks at most.
      Level(k8, 120),
      Level(k8, 120),
      Level(k8, 120, P::Corners(8, 2)),
      Level(k10, 120),
      Level(k8, 120, P::Dots(8, {2})),
      Level(kHexa, 120),
      Level(k8, 120, P::CheckerCorners(8, 2)),
      Level(k10, 120, P::Pillars(10, {2}, 4)),
      Level(kHexa, 120, P::Diamond(9, 4)),
      Level(k8, 120, P::Stairs(8, 3)),
      Level(k10, 120, P::Corners(10, 3)),
      Level(kHexa, 150, P::Frame(9, 0, 3)),
      // 13-24: one figure per board, bigger.
      Level(k8, 120, P::Diamond(8, 8)),
      Level(k10, 120, P::Pinwheel(10, 1, 4)),
      Level(kHexa, 120, P::CheckerCorners(9, 2)),
      Level(k8, 120, P::Frame(8, 1, 2)),
      Level(k10, 120, P::Stairs(10, 4)),
      Level(kHexa, 120, P::Pillars(9, {1, 3}, 3)),
      Level(k8, 120, P::Union(P::Corners(8, 2), P::Diamond(8, 4))),
      Level(k10, 150, P::Diamond(10, 10)),
      Level(kHexa, 120, P::Stairs(9, 4)),
      Level(k8, 120, P::Pillars(8, {1, 3}, 4)),
      Level(k10, 120, P::Frame(10, 1, 2)),
      Level(kHexa, 150, P::Union(P::Diamond(9, 8), P::Dots(9, {4}))),
      // 25-36: two figures together.
      Level(k8, 120, P::Union(P::Frame(8, 0, 4), P::Dots(8, {3}))),
      Level(k10, 120, P::Union(P::CheckerCorners(10, 2), P::Diamond(10, 6))),
      Level(kHexa, 120, P::Union(P::Pinwheel(9, 0, 4), P::Diamond(9, 2))),
      Level(k8, 150, P::Union(P::CheckerCorners(8, 2), P::Diamond(8, 4))),
      Level(k10, 120, P::Union(P::Frame(10, 0, 4), P::Pillars(10, {3}, 4))),
      Level(kHexa, 150, P::Union(P::Frame(9, 1, 3), P::Corners(9, 2))),
      Level(k8, 120, P::Union(P::Pinwheel(8, 0, 3), P::Diamond(8, 4))),
      Level(k10, 150, P::Union(P::Stairs(10, 4), P::Diamond(10, 6))),
      Level(kHexa, 120,
            P::Union(P::Pillars(9, {1, 3}, 5), P::Union(P::Dots(9, {4}), P::Dots(9, {0})))),
      Level(k8, 120, P::Union(P::Frame(8, 0, 2), P::Dots(8, {3}))),
      Level(k10, 150, P::Union(P::Pinwheel(10, 0, 5), P::Diamond(10, 6))),
      Level(kHexa, 180, P::Union(P::Stairs(9, 4), P::Union(P::Diamond(9, 4), P::Dots(9, {4})))),
  };
}

std::vector<StarterLevelSet::Plan> StarterLevelSet::DailyPlans() {
  // Forty days: the boards take turns, the ten figures take turns (three boards and ten figures
  // meet in every pairing), and the second twenty days bring the larger figures.
  constexpr int kDays = 40;
  constexpr BoardType kBoards[] = {k8, k10, kHexa};
  constexpr int kSeconds[] = {120, 90, 120, 150};
  std::vector<Plan> plans;
  for (int day = 1; day <= kDays; ++day) {
    const BoardType board = kBoards[(day - 1) % 3];
    const int n = Grid(board);
    const bool large = day > kDays / 2;
    // The diamond's size in half cells: odd boards count whole cells from the centre.
    const int smallDiamond = n == 10 ? 6 : 4;
    const int largeDiamond = n == 10 ? 10 : 8;
    BoardPattern::Cells blocks;
    switch ((day - 1) % 10) {
      case 0:
        if (large) blocks = P::Dots(n, {1, 3});
        break;
      case 1:
        blocks = P::Corners(n, large ? 3 : 2);
        break;
      case 2:
        blocks = P::CheckerCorners(n, 2);
        if (large) blocks = P::Union(blocks, P::Diamond(n, smallDiamond));
        break;
      case 3:
        blocks = P::Pillars(n, {1}, large ? 6 : 4);
        break;
      case 4:
        blocks = P::Stairs(n, large ? 4 : 3);
        break;
      case 5:
        blocks = P::Frame(n, 1, large ? 2 : 4);
        break;
      case 6:
        blocks = P::Diamond(n, large ? largeDiamond : smallDiamond);
        break;
      case 7:
        blocks = P::Pinwheel(n, 1, large ? 4 : 3);
        break;
      case 8:
        blocks = P::Dots(n, {2});
        if (large) blocks = P::Union(blocks, P::Corners(n, 2));
        break;
      default:
        blocks = P::Union(P::Corners(n, 2), P::Diamond(n, large ? largeDiamond : smallDiamond));
        break;
    }
    plans.push_back(Level(board, kSeconds[(day - 1) % 4], std::move(blocks)));
  }
  return plans;
}

std::vector<int> StarterLevelSet::Scores(const std::vector<Plan>& plans, double first,
                                         double last) {
  std::vector<int> scores;
  double previousRate = 0.0;
  for (size_t i = 0; i < plans.size(); ++i) {
    const double t = plans.size() > 1 ? static_cast<double>(i) / (plans.size() - 1) : 0.0;
    const double rate = first + (last - first) * t;
    const int seconds = plans[i].seconds;
    int score = static_cast<int>(std::lround(rate * seconds / kScoreStep)) * kScoreStep;
    while (static_cast<double>(score) / seconds <= previousRate)
      score += kScoreStep;
    previousRate = static_cast<double>(score) / seconds;
    scores.push_back(score);
  }
  return scores;
}

std::vector<StarterLevelSet::File> StarterLevelSet::Make(GameMode mode) const {
  const bool daily = mode == GameMode::DAILY;
  const std::vector<Plan> plans = daily ? DailyPlans() : NumberedPlans();
  const std::vector<int> scores = daily ? Scores(plans, kDailyFirstRate, kDailyLastRate)
                                        : Scores(plans, kNumberedFirstRate, kNumberedLastRate);
  std::vector<File> files;
  for (size_t i = 0; i < plans.size(); ++i) {
    const double progress = plans.size() > 1 ? static_cast<double>(i) / (plans.size() - 1) : 0.0;
    files.push_back(MakeFile(daily ? "daily" : "level", static_cast<int>(i) + 1, mode, plans[i],
                             scores[i], progress));
  }
  return files;
}

StarterLevelSet::File StarterLevelSet::MakeFile(const std::string& prefix, int number,
                                                GameMode mode, const Plan& plan, int score,
                                                double progress) const {
  LevelData level(plan.board);
  // The hexagonal board has no empty board of its own: its lines come with its level file.
  const int n = Grid(plan.board);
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
  level.targetType = TargetType::SCORE_TIME;

  // Each part of a figure takes one colour; the colours move on from level to level.
  const std::vector<int> colours = catalogue_.NormalBlockIds();
  for (const auto& [at, part] : colours.empty() ? BoardPattern::Cells{} : plan.blocks) {
    const size_t colour = static_cast<size_t>(number * 2 + part) % colours.size();
    level.boardGame[static_cast<size_t>(at.first)][static_cast<size_t>(at.second)] =
        std::make_shared<BlockData>(colours[colour]);
  }

  auto goal = std::make_shared<ScoreTimeTarget>();
  goal->scoreRequest = score;
  goal->timeRemain = plan.seconds;
  level.targets.push_back(goal);

  // Three different pieces, small ones early in the set.
  std::vector<int> pool;
  for (int limit = LargestTrayPiece(progress); pool.size() < level.pieces.size(); ++limit) {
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
