// The shortest decimal texts are the ones the standard library's to_chars writes, where it has
// floating-point to_chars (the browser build's library has none, which is why DecimalText exists).
#include "engine/DecimalText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace quadrille {
namespace {

// Builds the reference text: to_chars called without a format or precision gives the shortest
// digits that read back as the same value, in fixed or scientific notation, whichever is shorter.
template <class Real>
std::string ToChars(Real value) {
  char text[128];
  const auto written = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating zero, so the string is cut at the returned end pointer.
  return std::string(text, written.ptr);
}

TEST(DecimalTextTest, WritesWhatToCharsWritesForTheEdgeValues) {
  // Values around the switch of notation (100 stays fixed, 1e-4 becomes 1e-04), the sign of
  // negative zero, and both ends of the float range.
  const float floats[] = {0.1f,
                          100.0f,
                          1e20f,
                          123456789.0f,
                          1.5e-7f,
                          1e-4f,
                          1e-5f,
                          -2.0f,
                          0.01f,
                          1e7f,
                          3.0f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest()};
  for (float value : floats)
    EXPECT_EQ(DecimalText::Shortest(value), ToChars(value)) << value;
  const double doubles[] = {0.1,
                            100.0,
                            1e20,
                            1e21,
                            1e22,
                            123456789012345678.0,
                            5e-324,
                            0.01,
                            1e15,
                            1e16,
                            -2.5,
                            0.0,
                            std::numeric_limits<double>::max(),
                            2.0 / 3};
  for (double value : doubles)
    EXPECT_EQ(DecimalText::Shortest(value), ToChars(value)) << value;
}

TEST(DecimalTextTest, WritesWhatToCharsWritesForAnyBitPattern) {
  // The fixed seed lets a failing pattern be met again on the next run of the same build.
  std::mt19937_64 random(20240601);
  int checked = 0;
  while (checked < 20000) {
    // One draw serves both types: the low 32 bits as a float, all 64 as a double.
    const uint64_t bits = random();
    float f;
    const auto low = static_cast<uint32_t>(bits);
    std::memcpy(&f, &low, sizeof f);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    // Infinities and NaNs are skipped without counting, so 20000 full rounds are still compared;
    // their names have a test of their own.
    if (!std::isfinite(f) || !std::isfinite(d)) continue;
    ASSERT_EQ(DecimalText::Shortest(f), ToChars(f)) << "float bits " << low;
    ASSERT_EQ(DecimalText::Shortest(d), ToChars(d)) << "double bits " << bits;
    // The values the game writes are mostly short decimals such as tuning values and times.
    const float tuning =
        static_cast<float>(random() % 100000) / static_cast<float>(1 + random() % 1000);
    // A whole number from 0 to 99999 over a divisor from 1 to 1000, which the added 1 keeps from
    // being zero.
    ASSERT_EQ(DecimalText::Shortest(tuning), ToChars(tuning)) << tuning;
    ++checked;
  }
}

TEST(DecimalTextTest, NamesValuesThatAreNotFinite) {
  EXPECT_EQ(DecimalText::Shortest(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(DecimalText::Shortest(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(DecimalText::Shortest(std::numeric_limits<double>::quiet_NaN()), "nan");
}

}  // namespace
}  // namespace quadrille
