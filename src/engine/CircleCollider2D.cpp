#include "engine/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace quadrille {

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
  const Vector2 centre = transform().LocalToWorld().Apply(offset);
  const Vector3 scale = transform().lossyScale();
  const float worldRadius = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  // A point on the edge counts as inside, through rounding too.
  const float reach = worldRadius * (1.0f + 1e-5f) + 1e-6f;
  const Vector2 d = worldPoint - centre;
  return d.x * d.x + d.y * d.y <= reach * reach;
}

}  // namespace quadrille
