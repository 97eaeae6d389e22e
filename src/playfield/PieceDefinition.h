// One piece shape as the catalogue file describes it: its name, whether only the challenge
// offers it, and its authored rotations (block positions in piece units, range, orders,
// shadows). pieceID is its position in the catalogue.
#pragma once

#include <string>
#include <vector>

#include "playfield/BlockRotationDataGroup.h"

namespace quadrille {

struct PieceDefinition {
  std::string name;
  int pieceID = 0;
  bool challengeMode = false;
  int blockCount = 0;
  std::vector<BlockRotationDataGroup> rotations;
};

}  // namespace quadrille
