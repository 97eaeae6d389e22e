// Game time of the current engine, in seconds. Inside a fixed step deltaTime is the fixed step.
#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace quadrille {

class Time {
 public:
  static float time() { return static_cast<float>(Engine::Current().time()); }
  static float deltaTime() { return Engine::Current().deltaTime(); }
  static float fixedDeltaTime() { return Engine::kFixedDeltaTime; }
  // Seconds since the player last did anything (pointer, wheel, keys).
  static float sinceInput() { return static_cast<float>(Engine::Current().secondsSinceInput()); }
  static int64_t frameCount() { return Engine::Current().frameCount(); }
};

}  // namespace quadrille
