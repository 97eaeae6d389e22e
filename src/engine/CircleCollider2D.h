// A circle around the collider's offset. It stays round under the object's scale, growing by the
// larger of the x and y scales.
#pragma once

#include "engine/Collider2D.h"

namespace quadrille {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  bool OverlapPoint(Vector2 worldPoint) const override;
};

}  // namespace quadrille
