// What the platform reports between two frames: pointer (mouse or the first touch), the mouse
// wheel, the back key, window size changes and a request to quit. Positions are in output pixels,
// origin at the top-left corner, y growing downwards (the engine turns them around for the game).
#pragma once

#include <vector>

namespace quadrille {

struct PlatformEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Back, Resized, Quit, Wheel };
  Type type = Type::PointerMove;
  // Pointer position; the new output size for Resized; for Wheel the turn in notches, x to the
  // right and y away from the user (up), at the pointer's last position.
  float x = 0.0f;
  float y = 0.0f;
};

using PlatformEvents = std::vector<PlatformEvent>;

}  // namespace quadrille
