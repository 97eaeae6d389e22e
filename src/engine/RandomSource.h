// The one random source of a game. Its sequence depends only on its seed, on every platform, so a
// seeded run repeats exactly (the standard library's distributions differ between libraries).
#pragma once

#include <cstdint>

namespace quadrille {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);

  // A whole number in [a, b); a when b <= a.
  int Range(int a, int b);
  // A real number in [a, b].
  float Range(float a, float b);
  // A seed for a new generator (shuffles make their own): drawn from this source.
  uint64_t NextSeed() { return Next64(); }
  uint64_t Next64();

 private:
  uint64_t state_[4] = {};
};

}  // namespace quadrille
