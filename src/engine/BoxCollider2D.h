// A rectangle around the collider's offset, size in the object's local units; it turns and
// stretches with the object.
#pragma once

#include "engine/Collider2D.h"

namespace quadrille {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1.0f, 1.0f};

  bool OverlapPoint(Vector2 worldPoint) const override;
};

}  // namespace quadrille
