// Point queries against the 2D colliders of the scene; the engine owns one (engine.physics(),
// or the Physics2DQuery facade). Where colliders overlap, the one made last wins: in this game's
// scenes later-made objects sit on top (a piece above its board, a popup above the play field).
#pragma once

#include <vector>

#include "engine/Vector2.h"

namespace quadrille {

class Collider2D;

class Physics2D {
 public:
  Physics2D();

  // Colliders enter while they are enabled on an active object (Collider2D does this itself).
  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);

  // The topmost collider containing the point whose object's layer is in layerMask (bit
  // 1 << layer); nullptr when none does. Points on an edge count as inside.
  Collider2D* OverlapPoint(Vector2 worldPoint, int layerMask = ~0) const;
  // Every such collider, topmost first, into out (cleared first; its storage is reused).
  void OverlapPointAll(Vector2 worldPoint, int layerMask, std::vector<Collider2D*>& out) const;

 private:
  static bool Matches(const Collider2D& collider, Vector2 worldPoint, int layerMask);

  std::vector<Collider2D*> colliders_;  // by creation order, oldest first
};

}  // namespace quadrille
