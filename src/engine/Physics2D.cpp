/*
 * Keeps raw pointers to the registered colliders sorted by creation order and answers point
 * queries by walking that list backwards. Both queries share one test of layer, active state and
 * shape. The list owns nothing, so a collider must be unregistered before it is destroyed.
 */
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"

namespace quadrille {

Physics2D::Physics2D() {
  colliders_.reserve(256);
}

void Physics2D::Register(Collider2D& collider) {
  // Kept sorted by creation, so a collider that is disabled and enabled again keeps its place
  // in the stacking instead of jumping to the top.
  auto at = std::lower_bound(colliders_.begin(), colliders_.end(), &collider,
                             [](const Collider2D* a, const Collider2D* b) {
                               return a->creationOrder() < b->creationOrder();
                             });
  // With distinct creation orders, lower_bound lands on a collider already listed, so a second
  // registration adds nothing.
  if (at != colliders_.end() && *at == &collider) return;
  colliders_.insert(at, &collider);
}

void Physics2D::Unregister(Collider2D& collider) {
  auto at = std::find(colliders_.begin(), colliders_.end(), &collider);
  if (at != colliders_.end()) colliders_.erase(at);
}

bool Physics2D::Matches(const Collider2D& collider, Vector2 worldPoint, int layerMask) {
  const int layer = collider.gameObject().layer;
  // Shifting by a negative count or by 32 is undefined, so such layers match no mask. Layer 3
  // gives bit 8: masks 8 and 12 let it through, 4 does not.
  if (layer < 0 || layer > 31) return false;
  const unsigned bit = 1u << static_cast<unsigned>(layer);
  if ((static_cast<unsigned>(layerMask) & bit) == 0) return false;
  return collider.isActiveAndEnabled() && collider.OverlapPoint(worldPoint);
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint, int layerMask) const {
  for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
    if (Matches(**it, worldPoint, layerMask)) return *it;
  }
  return nullptr;
}

void Physics2D::OverlapPointAll(Vector2 worldPoint, int layerMask,
                                std::vector<Collider2D*>& out) const {
  out.clear();
  for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
    if (Matches(**it, worldPoint, layerMask)) out.push_back(*it);
  }
}

}  // namespace quadrille
