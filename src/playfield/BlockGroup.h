// The block catalogue: every kind of block the game knows, and the cached list of the ordinary
// (normal) kinds that pieces and board cells draw their colours from.
#pragma once

#include <vector>

#include "core/BoardType.h"
#include "core/MonoHandler.h"
#include "playfield/Block.h"

namespace quadrille {

class BlockGroup : public MonoHandler {
 public:
  // The whole catalogue, in catalogue order; loaded with the scene. Do not add to it while
  // blocksNormal holds entries: they point into this list.
  std::vector<Block> blocksClassic;
  // The normal kinds (id >= 0, BLOCK_NORMAL), built on first demand and kept until Reset.
  std::vector<Block*> blocksNormal;

  // The normal kinds in catalogue order. The board type does not change the result; it is kept
  // so callers say which board they draw for.
  const std::vector<Block*>& GetBlocksNormal(BoardType boardType);
  // None for a negative id, else the first kind with that id, or none.
  Block* FindBlock(int id);
  // A normal kind drawn at random, anew on every call; none when there is no normal kind.
  Block* GetBlockNormal();
  // Empties the cache; called at every level start.
  void Reset() { blocksNormal.clear(); }
  // Clears the authoring flag setBlockTarget on every kind.
  void ClearData();
};

}  // namespace quadrille
