// What the platform reports between two frames: pointer (mouse or the first touch), the back
// key, window size changes and a request to quit. Positions are in output pixels, origin at the
// top-left corner, y growing downwards (the engine turns them around for the game).
#pragma once

#include <vector>

namespace quadrille {

struct PlatformEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Back, Resized, Quit };
  Type type = Type::PointerMove;
  float x = 0.0f;  // pointer position, or the new output width for Resized
  float y = 0.0f;  // pointer position, or the new output height for Resized
};

using PlatformEvents = std::vector<PlatformEvent>;

}  // namespace quadrille
