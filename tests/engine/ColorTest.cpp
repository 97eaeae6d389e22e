// A colour channel as a byte: the one rounding that the draw list, the window's clear colour, the
// software renderer and the rich-text colour tags all share.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Color.h"

namespace quadrille {
namespace {

TEST(ColorTest, ToByteRoundsHalfUpAndKeepsOutOfRangeChannelsAtTheEnds) {
  struct Case {
    float channel;
    int byte;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Case c :
       {Case{0.0f, 0}, Case{1.0f, 255}, Case{0.5f, 128},  // 127.5 goes up
        Case{1.0f / 255.0f, 1}, Case{0.2f, 51}, Case{0.998f, 254}, Case{-0.25f, 0}, Case{1.5f, 255},
        Case{nan, 0}, Case{std::numeric_limits<float>::infinity(), 255}}) {
    EXPECT_EQ(Color::ToByte(c.channel), c.byte) << c.channel;
  }
  // Every byte's own channel value comes back as that byte.
  for (int byte = 0; byte <= 255; ++byte) {
    EXPECT_EQ(Color::ToByte(static_cast<float>(byte) / 255.0f), byte);
  }
}

}  // namespace
}  // namespace quadrille
