#include "engine/BoxCollider2D.h"

#include <cmath>

#include "engine/Transform.h"

namespace quadrille {
namespace {

// A point on the edge counts as inside; this margin keeps it inside through the rounding of the
// world-to-local map.
bool WithinHalf(float coordinate, float half) {
  return std::fabs(coordinate) <= half * (1.0f + 1e-5f) + 1e-6f;
}

}  // namespace

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
  const Affine2D toWorld = transform().LocalToWorld();
  // A zero scale squashes the box to nothing, and such a map has no inverse.
  if (std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-12f) return false;
  const Vector2 local = toWorld.Inverse().Apply(worldPoint) - offset;
  return WithinHalf(local.x, std::fabs(size.x) * 0.5f) &&
         WithinHalf(local.y, std::fabs(size.y) * 0.5f);
}

}  // namespace quadrille
