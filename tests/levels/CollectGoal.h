// A collect goal as a level file would give it, for the level tests.
#pragma once

#include <memory>

#include "levels/CollectTarget.h"

namespace quadrille::testing {

inline std::shared_ptr<CollectTarget> Collect(int id, int numComplete, int onPiece = 0) {
  auto goal = std::make_shared<CollectTarget>();
  goal->collectID = id;
  goal->numComplete = numComplete;
  goal->numCollectOnPiece = onPiece;
  return goal;
}

}  // namespace quadrille::testing
