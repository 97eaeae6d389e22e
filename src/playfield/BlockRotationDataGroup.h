// One authored rotation of a piece: a block placement per block, in block order, and the
// piece's offset inside its tray slot that centres it there.
#pragma once

#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "playfield/BlockRotationData.h"

namespace quadrille {

struct BlockRotationDataGroup {
  std::string name;
  Vector3 range;
  std::vector<BlockRotationData> blockRotationDatas;
};

}  // namespace quadrille
