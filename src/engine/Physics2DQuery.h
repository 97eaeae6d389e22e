// Point queries of the current engine's scene, as game code calls them; see Physics2D for the
// rules (layer masks are 1 << layer; the collider made last wins).
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/Physics2D.h"

namespace quadrille {

class Physics2DQuery {
 public:
  static Collider2D* OverlapPoint(Vector2 worldPoint, int layerMask = ~0) {
    return Engine::Current().physics().OverlapPoint(worldPoint, layerMask);
  }
  static void OverlapPointAll(Vector2 worldPoint, int layerMask, std::vector<Collider2D*>& out) {
    Engine::Current().physics().OverlapPointAll(worldPoint, layerMask, out);
  }
};

}  // namespace quadrille
