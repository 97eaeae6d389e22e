// The star: a goal block with nothing more to it than the base's hits and flight.
#pragma once

#include "playfield/BlockTarget.h"

namespace quadrille {

class SpriteRenderer;

class TargetStarAction : public BlockTarget {
 public:
  SpriteRenderer* icon = nullptr;

  void UpdateStatusRemove() override { TargetOwnKind(); }
};

}  // namespace quadrille
