// One level as designed, before it becomes a level file: its board, the blocks placed before
// play (ordinary ones coloured by the part of the figure they belong to, special ones and iced
// ones), its goals, and for a score-and-time level its clock and the score asked.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/BlockStatusType.h"
#include "core/BoardType.h"

namespace quadrille {

struct LevelPlan {
  struct Block {
    int part = 0;  // picks an ordinary block's colour
    int id = -1;   // a special block's kind; -1 for an ordinary block
    BlockStatusType status = BlockStatusType::NORMAL;
  };
  // (board line, cell in the line) -> block.
  using Blocks = std::map<std::pair<int, int>, Block>;
  struct Goal {
    int id = 0;        // the block kind collected, or the ice goal's id
    int count = 0;     // how many
    int onPieces = 0;  // how many of them the tray brings on its pieces
  };

  BoardType board = BoardType::Classic_8x8;
  Blocks blocks;
  std::vector<Goal> goals;  // none: a score-and-time level
  int seconds = 120;        // the clock of a score-and-time level
  int score = 0;            // the score it asks
  int largestPiece = 5;     // the largest piece (in blocks) of the first tray
};

}  // namespace quadrille
