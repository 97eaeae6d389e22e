// One block kind as the block catalogue (Scene/Blocks.json) writes it: its id and type, the
// authoring notes, its ice states and the names of its pictures. The scene turns it into a
// Block with the sprites looked up; the level tools read the ids and types.
#pragma once

#include <string>
#include <vector>

#include "core/BlockStatusType.h"
#include "core/BlockType.h"

namespace quadrille {

struct CatalogueBlock {
  // One ice state the kind can be in and the break picture used for it.
  struct Status {
    std::string nameStatus;
    BlockStatusType blockStatus = BlockStatusType::NORMAL;
    int blockBrokenIndex = 0;
  };

  std::string name;
  int id = -1;
  std::string blockStatusInfor;  // an authoring note
  bool setBlockTarget = false;   // an authoring flag
  BlockType blockType = BlockType::BLOCK_NORMAL;
  int blockBrokenIndex = 0;
  // Sprite names; empty when the kind has no such picture.
  std::string blockImage;     // in board cells
  std::string block3DImage;   // on pieces in the tray
  std::string blockHexImage;  // in the hexagonal board's cells
  std::vector<Status> blocksStatus;
};

}  // namespace quadrille
