// One piece shape as the piece catalogue (Scene/Pieces.json) writes it: its name, whether only
// the challenge offers it, and its rotations with their cells in whole blocks from the anchor.
// The scene builds piece templates from it; the level tools read the counts.
#pragma once

#include <string>
#include <vector>

namespace quadrille {

struct CataloguePiece {
  // One block of a rotation: its cell (column, row) from the anchor block, its drawing order and
  // whether it casts a shadow.
  struct Cell {
    int column = 0;
    int row = 0;
    int sortingOrder = 20;
    bool hasShadow = true;
  };
  // One rotation: its name, the shift that centres it in its tray slot (in cells, at the file's
  // tray scale) and its blocks in block order.
  struct Rotation {
    std::string name;
    float rangeX = 0.0f;
    float rangeY = 0.0f;
    std::vector<Cell> blocks;
  };

  std::string name;
  int pieceID = 0;  // its position in the catalogue
  bool challengeMode = false;
  int blockCount = 0;  // the same in every rotation
  std::vector<Rotation> rotations;
};

}  // namespace quadrille
