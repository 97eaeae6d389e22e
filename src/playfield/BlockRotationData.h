// One block of a piece in one authored rotation: where it sits, its drawing order, its shadow.
#pragma once

#include "engine/Vector3.h"

namespace quadrille {

struct BlockRotationData {
  bool hasShadow = false;
  int sortingOrder = 0;
  Vector3 position;  // local position in the piece
};

}  // namespace quadrille
