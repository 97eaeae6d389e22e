// Where the parts of the game's screen lie, in screen pixels (origin at the lower-left corner):
// the board, each tray piece, the header's elements, the goal row, the gift bar and the banner
// strip, measured from the real objects of the real scene as they would be drawn (sprites through
// the camera, interface rectangles through their canvases).
#pragma once

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace quadrille::testing {

struct ScreenBox {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty = true;

  void Add(Vector3 screen) {
    if (empty) {
      left = right = screen.x;
      bottom = top = screen.y;
      empty = false;
      return;
    }
    left = std::min(left, screen.x);
    right = std::max(right, screen.x);
    bottom = std::min(bottom, screen.y);
    top = std::max(top, screen.y);
  }
  void Add(const ScreenBox& other) {
    if (other.empty) return;
    Add(Vector3{other.left, other.bottom, 0});
    Add(Vector3{other.right, other.top, 0});
  }
  float width() const { return right - left; }
  float height() const { return top - bottom; }
  // Inside a screen of that size, with slack pixels to spare for rounding.
  bool Inside(float screenWidth, float screenHeight, float slack = 0.5f) const {
    return !empty && left >= -slack && bottom >= -slack && right <= screenWidth + slack &&
           top <= screenHeight + slack;
  }
  // Shares an area wider and taller than slack pixels with the other.
  bool Overlaps(const ScreenBox& o, float slack = 0.5f) const {
    if (empty || o.empty) return false;
    return std::min(right, o.right) - std::max(left, o.left) > slack &&
           std::min(top, o.top) - std::max(bottom, o.bottom) > slack;
  }
};

inline std::ostream& operator<<(std::ostream& os, const ScreenBox& b) {
  if (b.empty) return os << "(nothing)";
  return os << "[" << b.left << ".." << b.right << " x " << b.bottom << ".." << b.top << "]";
}

// Visits every object of the branch that is active in the hierarchy.
inline void ForEachActive(Transform& root, const std::function<void(GameObject&)>& visit) {
  if (!root.gameObject().activeInHierarchy()) return;
  visit(root.gameObject());
  for (Transform* child : root.children())
    ForEachActive(*child, visit);
}

// The drawn sprites of a branch of the world.
inline ScreenBox SpritesBox(Transform& root, const Camera& camera) {
  ScreenBox box;
  ForEachActive(root, [&](GameObject& object) {
    const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
    if (sprite == nullptr || !sprite->enabled() || sprite->sprite == nullptr ||
        sprite->color.a <= 0.0f) {
      return;
    }
    const Rect r = sprite->LocalRect();
    const Affine2D toWorld = object.transform().LocalToWorld();
    for (Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y},
                           Vector2{r.x, r.y + r.height}, Vector2{r.x + r.width, r.y + r.height}}) {
      const Vector2 world = toWorld.Apply(corner);
      box.Add(camera.WorldToScreenPoint({world.x, world.y, 0}));
    }
  });
  return box;
}

// A rectangle of the interface.
inline ScreenBox RectBox(const RectTransform& rect, const Camera& camera) {
  ScreenBox box;
  Vector3 corners[4];
  rect.GetWorldCorners(corners);
  for (const Vector3& corner : corners)
    box.Add(camera.WorldToScreenPoint(corner));
  return box;
}

// The drawn pictures and texts of an interface branch (texts with nothing to say are left out).
inline ScreenBox GraphicsBox(Transform& root, const Camera& camera) {
  ScreenBox box;
  ForEachActive(root, [&](GameObject& object) {
    const Graphic* graphic = object.GetComponent<Graphic>();
    if (graphic == nullptr || !graphic->enabled() || graphic->color().a <= 0.0f) return;
    if (const auto* text = dynamic_cast<const Text*>(graphic); text && text->text().empty()) return;
    if (const RectTransform* rect = graphic->rectTransform()) box.Add(RectBox(*rect, camera));
  });
  return box;
}

}  // namespace quadrille::testing
