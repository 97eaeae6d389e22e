// One kind of block in the catalogue: its id, its role (ordinary, special, obstacle) and the
// pictures it shows in a board cell and on a piece in the tray.
#pragma once

#include <string>
#include <vector>

#include "core/BlockType.h"
#include "playfield/BlockStatusEditor.h"

namespace quadrille {

struct Sprite;

struct Block {
  std::string name;
  int id = -1;
  std::string blockStatusInfor;  // an authoring note
  bool setBlockTarget = false;   // an authoring flag
  BlockType blockType = BlockType::BLOCK_NORMAL;
  int blockBrokenIndex = 0;
  const Sprite* blockImage = nullptr;    // in board cells
  const Sprite* block3DImage = nullptr;  // on pieces in the tray
  std::vector<BlockStatusEditor> blocksStatus;
  // The same kind drawn for the hexagonal board's cells; null when the kind has none, and the
  // square picture is used there too.
  const Sprite* blockHexImage = nullptr;

  const Sprite* GetBlockImage() const { return blockImage; }
  // The picture for a cell of the given look.
  const Sprite* GetBlockImage(bool hexagonal) const {
    return hexagonal && blockHexImage != nullptr ? blockHexImage : blockImage;
  }
};

}  // namespace quadrille
