// The base of the 2D shapes that point queries find (the pointer picking up a piece). A collider
// takes part while it is enabled on an active object; its shape follows the object's world
// placement (position, rotation, scale) as it is at the moment of the query.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace quadrille {

class Collider2D : public Component {
 public:
  Collider2D();

  // The shape's centre in the object's local units.
  Vector2 offset;
  // Kept with the scene data; queries find triggers like any other collider.
  bool isTrigger = false;

  // Whether the world point lies inside the shape or on its edge.
  virtual bool OverlapPoint(Vector2 worldPoint) const = 0;

  // Rises with every collider made; the query prefers the collider made last.
  uint64_t creationOrder() const { return creationOrder_; }

 protected:
  // A shape that overrides these must call them: they enter and leave the queries.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Join();
  void Leave();

  uint64_t creationOrder_;
  bool registered_ = false;
};

}  // namespace quadrille
