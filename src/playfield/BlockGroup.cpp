#include "playfield/BlockGroup.h"

namespace quadrille {

const std::vector<Block*>& BlockGroup::GetBlocksNormal(BoardType boardType) {
  (void)boardType;  // every board draws from the same kinds
  if (!blocksNormal.empty()) return blocksNormal;
  for (Block& block : blocksClassic) {
    if (block.id >= 0 && block.blockType == BlockType::BLOCK_NORMAL) blocksNormal.push_back(&block);
  }
  return blocksNormal;
}

void BlockGroup::ClearData() {
  for (Block& block : blocksClassic)
    block.setBlockTarget = false;
}

}  // namespace quadrille
