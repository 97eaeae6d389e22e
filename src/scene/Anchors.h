#pragma once

#include "engine/Vector2.h"

// The anchor points of a rectangle that the scene builders place interface objects by: (0, 0) is
// the bottom-left corner of the parent, (1, 1) its top-right.
namespace quadrille::anchor {

inline constexpr Vector2 kTopLeft{0, 1};
inline constexpr Vector2 kTop{0.5f, 1};
inline constexpr Vector2 kTopRight{1, 1};
inline constexpr Vector2 kLeft{0, 0.5f};
inline constexpr Vector2 kCentre{0.5f, 0.5f};
inline constexpr Vector2 kRight{1, 0.5f};
inline constexpr Vector2 kBottom{0.5f, 0};

}  // namespace quadrille::anchor
