#include "playfield/BlockGroup.h"

#include "engine/Random.h"

namespace quadrille {

const std::vector<Block*>& BlockGroup::GetBlocksNormal(BoardType boardType) {
  (void)boardType;  // every board draws from the same kinds
  if (!blocksNormal.empty()) return blocksNormal;
  for (Block& block : blocksClassic) {
    if (block.id >= 0 && block.blockType == BlockType::BLOCK_NORMAL) blocksNormal.push_back(&block);
  }
  return blocksNormal;
}

Block* BlockGroup::FindBlock(int id) {
  if (id < 0) return nullptr;
  for (Block& block : blocksClassic) {
    if (block.id == id) return &block;
  }
  return nullptr;
}

Block* BlockGroup::GetBlockNormal() {
  // Built from the catalogue on every call, not from the cache, so a draw never depends on when
  // the cache was last emptied.
  std::vector<Block*> normal;
  for (Block& block : blocksClassic) {
    if (block.id >= 0 && block.blockType == BlockType::BLOCK_NORMAL) normal.push_back(&block);
  }
  if (normal.empty()) return nullptr;
  return normal[static_cast<size_t>(Random::Range(0, static_cast<int>(normal.size())))];
}

void BlockGroup::ClearData() {
  for (Block& block : blocksClassic)
    block.setBlockTarget = false;
}

}  // namespace quadrille
