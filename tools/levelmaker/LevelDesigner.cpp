#include "LevelDesigner.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/ConstValue.h"
#include "levels/LevelData.h"

namespace quadrille {
namespace {

using P = BoardPattern;
using Cell = std::pair<int, int>;

int Lerp(double from, double to, double t) {
  return static_cast<int>(std::lround(from + (to - from) * t));
}

// Counts are designed for the 8 x 8 board and grow with the board's area.
int ForBoard(double count8x8, int n) {
  return std::max(1, static_cast<int>(std::lround(count8x8 * n * n / 64.0)));
}

int SpecialId(LevelDesigner::Goal goal) {
  switch (goal) {
    case LevelDesigner::Goal::Stars:
      return ConstValue::STAR_TARGET_ID;
    case LevelDesigner::Goal::Colours:
      return ConstValue::COLOR_TARGET_ID;
    case LevelDesigner::Goal::Magnets:
      return ConstValue::MAGNET_TARGET_ID;
    default:
      return -1;
  }
}

// How much a line clear through the cell is to be expected: the blocks already on its two
// lines, the cell itself on the figure counting most.
int Reach(const LevelPlan::Blocks& blocks, int n, Cell at) {
  int filled = 0;
  for (int i = 0; i < n; ++i) {
    filled += blocks.count({at.first, i}) + blocks.count({i, at.second});
  }
  return filled + (blocks.count(at) != 0 ? 4 : 0);
}

// Mirrored groups of cells, best placed first: each group is a cell with its mirror images.
// taken cells are left out; onFigure keeps to cells of the figure.
std::vector<std::vector<Cell>> Groups(const LevelPlan::Blocks& blocks, int n,
                                      const std::set<Cell>& taken, bool onFigure, int salt) {
  std::vector<std::pair<int, std::vector<Cell>>> ranked;
  std::set<Cell> seen;
  for (int line = 0; line < n; ++line) {
    for (int cell = 0; cell < n; ++cell) {
      if (seen.count({line, cell}) != 0) continue;
      std::vector<Cell> group = P::Orbit(n, line, cell);
      for (const Cell& at : group)
        seen.insert(at);
      const bool free = std::none_of(group.begin(), group.end(), [&](const Cell& at) {
        return taken.count(at) != 0 || (onFigure && blocks.count(at) == 0);
      });
      if (!free) continue;
      // A small, fixed stir so that equal places take turns from level to level.
      const int stir = ((line * 7 + cell * 13 + salt * 5) % 11);
      ranked.emplace_back(Reach(blocks, n, {line, cell}) * 16 + stir, std::move(group));
    }
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::vector<Cell>> groups;
  for (auto& [rank, group] : ranked)
    groups.push_back(std::move(group));
  return groups;
}

// Takes groups until about count cells are covered; returns the cells taken.
std::vector<Cell> Take(const std::vector<std::vector<Cell>>& groups, int count) {
  std::vector<Cell> cells;
  for (const std::vector<Cell>& group : groups) {
    if (static_cast<int>(cells.size()) >= count) break;
    // A group that would overshoot by more than half is passed over for a smaller one.
    if (!cells.empty() &&
        static_cast<int>(cells.size() + group.size()) > count + static_cast<int>(group.size()) / 2)
      continue;
    cells.insert(cells.end(), group.begin(), group.end());
  }
  return cells;
}

bool Full(const LevelPlan::Blocks& blocks, int n) {
  P::Cells cells;
  for (const auto& [at, block] : blocks)
    cells.emplace(at, 0);
  return P::FillsALine(cells, n);
}

}  // namespace

BoardPattern::Cells LevelDesigner::Figure(int n, int figure, double d) {
  const bool large = d > 0.5;
  const int smallDiamond = n % 2 == 0 ? n - 4 : 4;
  const int largeDiamond = n % 2 == 0 ? n : 8;
  P::Cells cells;
  switch (((figure % kFigures) + kFigures) % kFigures) {
    case 0:
      cells = P::Corners(n, Lerp(2, 4, d));
      break;
    case 1:
      cells = P::CheckerCorners(n, Lerp(2, 4, d));
      break;
    case 2:
      cells = large ? P::Pillars(n, {1, 3}, n - 4) : P::Pillars(n, {1}, n - 2);
      break;
    case 3:
      cells = P::Stairs(n, Lerp(3, 5, d));
      break;
    case 4:
      cells = P::Frame(n, 1, large ? 2 : 4);
      break;
    case 5:
      cells = P::Diamond(n, large ? largeDiamond : smallDiamond);
      break;
    case 6:
      cells = P::Pinwheel(n, 1, Lerp(3, 5, d));
      break;
    case 7:
      cells = P::Dots(n, large ? std::vector<int>{1, 3} : std::vector<int>{2});
      break;
    case 8:
      cells = P::Diagonals(n, large ? 0 : 1);
      break;
    case 9:
      cells = P::Cross(n, large ? 1 : 2);
      break;
    case 10:
      cells = P::Letter(n, 'H', 1);
      break;
    case 11:
      cells = P::Letter(n, 'T', 1);
      break;
    case 12:
      cells = P::Letter(n, 'U', 1);
      break;
    case 13:
      cells = P::Letter(n, 'O', large ? 1 : 2);
      break;
    case 14:
      cells = P::Letter(n, 'Z', 1);
      break;
    case 15:
      cells = P::Letter(n, 'I', 1);
      break;
    case 16:
      cells = P::CheckerCentre(n, large ? 6 - n % 2 : 4 - n % 2);
      break;
    default:
      cells = P::Zigzag(n, large ? 3 : 2);
      break;
  }
  // The fuller levels add a second, smaller figure where the first leaves room.
  if (d > 0.65) {
    const P::Cells more = P::Union(cells, figure % 2 == 0 ? P::Corners(n, 2) : P::Dots(n, {0}));
    if (!P::FillsALine(more, n)) cells = more;
  }
  return cells;
}

LevelPlan LevelDesigner::Design(const Recipe& recipe) {
  LevelPlan plan;
  plan.board = recipe.board;
  plan.largestPiece = recipe.largestPiece;
  const int n = LevelData::GridSize(recipe.board);
  const double d = std::clamp(recipe.difficulty, 0.0, 1.0);
  for (const auto& [at, part] : Figure(n, recipe.figure, d))
    plan.blocks[at] = {part, -1, BlockStatusType::NORMAL};

  // Several goals share the work: each asks less than it would alone.
  const double share = recipe.goals.size() > 1 ? 0.65 : 1.0;
  std::set<Cell> taken;
  int salt = recipe.figure;
  for (Goal goal : recipe.goals) {
    ++salt;
    if (goal == Goal::Score) {
      plan.seconds = Lerp(15, 9, d) * 10;
      const double perSecond = 0.6 + 0.85 * d;
      plan.score = static_cast<int>(std::lround(perSecond * plan.seconds));
      continue;
    }
    if (goal == Goal::Ice || goal == Goal::ThickIce) {
      const bool thick = goal == Goal::ThickIce;
      const int wanted = ForBoard(share * (thick ? Lerp(3, 8, d) : Lerp(4, 12, d)), n);
      // Ice covers blocks of the figure, special ones too (a star under ice counts twice), and
      // new blocks beside it when the figure is small.
      std::vector<std::vector<Cell>> groups = Groups(plan.blocks, n, {}, true, salt);
      std::vector<std::vector<Cell>> beside = Groups(plan.blocks, n, {}, false, salt);
      groups.insert(groups.end(), beside.begin(), beside.end());
      int frozen = 0;
      for (const Cell& at : Take(groups, wanted)) {
        const bool onFigure = plan.blocks.count(at) != 0;
        LevelPlan::Block& block = plan.blocks[at];
        if (block.status != BlockStatusType::NORMAL) continue;
        block.status = thick ? BlockStatusType::FULL_FREEZE : BlockStatusType::HALF_FREEZE;
        if (!onFigure && Full(plan.blocks, n)) {
          plan.blocks.erase(at);
          continue;
        }
        ++frozen;
      }
      if (frozen > 0) plan.goals.push_back({ConstValue::WOOD_OBSTAIN_TARGET_ID, frozen, 0});
      continue;
    }
    const int id = SpecialId(goal);
    const double onBoard8x8 = goal == Goal::Stars     ? 2 + 5 * d
                              : goal == Goal::Magnets ? 2 + 4 * d
                                                      : 2 + 3 * d;
    const int wanted = ForBoard(share * onBoard8x8, n);
    // On the figure where it has room; beside it otherwise.
    std::vector<std::vector<Cell>> groups = Groups(plan.blocks, n, taken, true, salt);
    std::vector<std::vector<Cell>> beside = Groups(plan.blocks, n, taken, false, salt);
    groups.insert(groups.end(), beside.begin(), beside.end());
    int placed = 0;
    for (const Cell& at : Take(groups, wanted)) {
      if (!taken.insert(at).second) continue;
      const bool onFigure = plan.blocks.count(at) != 0;
      LevelPlan::Block& block = plan.blocks[at];
      block.id = id;
      block.part = 0;
      // A special block beside the figure must not close a line before play.
      if (!onFigure && Full(plan.blocks, n)) {
        plan.blocks.erase(at);
        continue;
      }
      ++placed;
    }
    const int onPieces = Lerp(1, 3, d);
    plan.goals.push_back({id, placed + onPieces, onPieces});
  }
  return plan;
}

}  // namespace quadrille
