/*
 * Expands one 64-bit seed into four state words and draws numbers from the resulting stream. Each
 * draw advances the state, so earlier calls decide what later callers get.
 */
#include "engine/RandomSource.h"

namespace quadrille {
namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// k must lie in 1 to 63, since shifting by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

void RandomSource::Seed(uint64_t seed) {
  // SplitMix64 also moves seed on, so the words differ even for seed 0; an all-zero state would
  // yield only zeros.
  for (uint64_t& s : state_)
    s = SplitMix64(seed);
}

// xoshiro256**: small, fast and well distributed.
uint64_t RandomSource::Next64() {
  const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int RandomSource::Range(int a, int b) {
  if (b <= a) return a;
  // Widened before subtracting, because b - a can overflow an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Rejection sampling keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r = Next64();
  // For span 6, UINT64_MAX % 6 is 3, so the top four values are drawn again.
  while (r >= limit)
    r = Next64();
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(r % span));
}

float RandomSource::Range(float a, float b) {
  // 24 random bits over [0, 2^24] inclusive, so both ends can come up.
  const uint64_t bits = Next64() >> 40;
  const double u = static_cast<double>(bits) / static_cast<double>((1ULL << 24) - 1);
  return static_cast<float>(a + (b - a) * (u > 1.0 ? 1.0 : u));
}

}  // namespace quadrille
