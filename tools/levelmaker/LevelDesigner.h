// Designs a level from a short recipe: a board, the kinds of goal, a difficulty from 0 to 1 and
// a figure. The figure is laid out in ordinary blocks; special blocks take places on it in
// mirrored groups along the lines the figure fills most, so that the first line clears reach
// them; ice covers mirrored groups of its blocks. The difficulty sets how full the figure is,
// how many blocks each goal asks, how many of them come on pieces, and the clock of a timed
// level. The same recipe always gives the same level.
#pragma once

#include <vector>

#include "BoardPattern.h"
#include "LevelPlan.h"

namespace quadrille {

class LevelDesigner {
 public:
  enum class Goal { Stars, Colours, Magnets, Ice, ThickIce, Score };
  struct Recipe {
    BoardType board = BoardType::Classic_8x8;
    std::vector<Goal> goals;
    double difficulty = 0;  // 0 the easiest, 1 the hardest
    int figure = 0;         // any number: figures repeat
    int largestPiece = 5;
  };

  static LevelPlan Design(const Recipe& recipe);
  // The figure of that number on an n x n board, fuller as the difficulty rises; never a full
  // line.
  static BoardPattern::Cells Figure(int n, int figure, double difficulty);
  static constexpr int kFigures = 18;
};

}  // namespace quadrille
