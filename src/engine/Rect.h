// An axis-aligned rectangle given by its lower-left corner and its size.
#pragma once

#include "engine/Vector2.h"

namespace quadrille {

// Stores only the corner and size and derives the far corner and centre on each call, so changing
// x or y moves the whole rectangle.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr bool operator==(const Rect&) const = default;

  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Both edges count: x 0 with width 10 accepts 0 and 10, so touching rectangles share their
  // border points; a negative width or height contains nothing.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

}  // namespace quadrille
