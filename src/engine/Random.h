// The game's random numbers, all from the current engine's one seedable source.
#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace quadrille {

class Random {
 public:
  // A whole number in [a, b).
  static int Range(int a, int b) { return Engine::Current().random().Range(a, b); }
  // A real number in [a, b].
  static float Range(float a, float b) { return Engine::Current().random().Range(a, b); }
  // The seed for "a new time-seeded generator": drawn from the engine's source, so a seeded run
  // repeats exactly and an unseeded one differs each time.
  static uint64_t NewGeneratorSeed() { return Engine::Current().random().NextSeed(); }
};

}  // namespace quadrille
