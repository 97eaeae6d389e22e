// One block as the board, the pieces and the level texts describe it: which block kind it is
// (-1 for no block) and how much ice covers it.
#pragma once

#include "core/BlockStatusType.h"
#include "engine/JsonRecord.h"

namespace quadrille {

struct BlockData {
  BlockData() = default;
  explicit BlockData(int blockId) : id(blockId) {}

  bool operator==(const BlockData&) const = default;

  int id = -1;
  BlockStatusType blockStatus = BlockStatusType::NORMAL;
};

QUADRILLE_JSON_RECORD(BlockData, id, blockStatus);

}  // namespace quadrille
