// The pixel loops give the same bytes whichever way they run (SIMD, and the plain loops that
// finish a run or stand in off x86), on valid premultiplied pixels with transparent and opaque
// stretches, at every run length around the four-pixel steps; and their arithmetic is exact.
#include "platform/soft/PixelSpans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace quadrille::pixelspans {
namespace {

// Premultiplied pixels (no channel above its alpha), in stretches of clear, opaque and mixed.
std::vector<uint8_t> PremultipliedPixels(std::mt19937& random, int count) {
  std::uniform_int_distribution<int> byte(0, 255), kind(0, 2);
  std::vector<uint8_t> pixels;
  int stretchKind = 0;
  for (int i = 0; i < count; ++i) {
    if (i % 5 == 0) stretchKind = kind(random);
    const int alpha = stretchKind == 0 ? 0 : stretchKind == 1 ? 255 : byte(random);
    for (int c = 0; c < 3; ++c)
      pixels.push_back(static_cast<uint8_t>(alpha == 0 ? 0 : byte(random) % (alpha + 1)));
    pixels.push_back(static_cast<uint8_t>(alpha));
  }
  return pixels;
}

std::vector<uint8_t> AnyBytes(std::mt19937& random, int count) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::vector<uint8_t> bytes(static_cast<size_t>(count));
  for (uint8_t& b : bytes)
    b = static_cast<uint8_t>(byte(random));
  return bytes;
}

TEST(PixelSpansTest, Div255RoundsExactly) {
  for (uint32_t x = 0; x <= 255 * 255; ++x)
    ASSERT_EQ(Div255(x), static_cast<uint32_t>(std::lround(x / 255.0))) << x;
}

TEST(PixelSpansTest, EveryLoopMatchesThePlainOneAtEveryLength) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int count = 0; count <= 41; ++count) {
    SCOPED_TRACE(count);
    const auto src = PremultipliedPixels(random, count);
    const auto dst = AnyBytes(random, count * 4);
    const uint8_t straightTint[4] = {
        static_cast<uint8_t>(byte(random)), static_cast<uint8_t>(byte(random)),
        static_cast<uint8_t>(byte(random)), static_cast<uint8_t>(byte(random))};
    uint8_t tint[4];
    Premultiply(straightTint, tint);

    auto fast = dst, plain = dst;
    BlendSpan(fast.data(), src.data(), count);
    portable::BlendSpan(plain.data(), src.data(), count);
    EXPECT_EQ(fast, plain) << "BlendSpan";

    fast = plain = dst;
    BlendSpanTinted(fast.data(), src.data(), tint, count);
    portable::BlendSpanTinted(plain.data(), src.data(), tint, count);
    EXPECT_EQ(fast, plain) << "BlendSpanTinted";

    fast = plain = dst;
    BlendSolid(fast.data(), tint, count);
    portable::BlendSolid(plain.data(), tint, count);
    EXPECT_EQ(fast, plain) << "BlendSolid";

    const uint32_t weight = static_cast<uint32_t>(byte(random) + 1);  // up to 256
    const auto other = PremultipliedPixels(random, count);
    std::vector<uint8_t> lerped(static_cast<size_t>(count) * 4), plainLerped = lerped;
    LerpSpan(lerped.data(), src.data(), other.data(), weight, count);
    portable::LerpSpan(plainLerped.data(), src.data(), other.data(), weight, count);
    EXPECT_EQ(lerped, plainLerped) << "LerpSpan";

    for (const uint8_t* tinted :
         {static_cast<const uint8_t*>(nullptr), static_cast<const uint8_t*>(tint)}) {
      fast = plain = dst;
      BlendLerpSpan(fast.data(), src.data(), other.data(), weight, tinted, count);
      portable::BlendLerpSpan(plain.data(), src.data(), other.data(), weight, tinted, count);
      EXPECT_EQ(fast, plain) << "BlendLerpSpan, tinted " << (tinted != nullptr);
    }

    // A row of 20 texels with its spare texel at each end, read in a mixed order of columns.
    const auto row = PremultipliedPixels(random, 22);
    std::vector<int32_t> index(static_cast<size_t>(count));
    std::vector<ColumnWeights> weights(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
      index[static_cast<size_t>(k)] = (k * 7) % 21;
      weights[static_cast<size_t>(k)].Set(static_cast<uint32_t>(byte(random)));
    }
    std::vector<uint8_t> resampled(static_cast<size_t>(count) * 4), plainResampled = resampled;
    ResampleRow(resampled.data(), row.data(), index.data(), weights.data(), count);
    portable::ResampleRow(plainResampled.data(), row.data(), index.data(), weights.data(), count);
    EXPECT_EQ(resampled, plainResampled) << "ResampleRow";

    // A 5 x 4 texture (7 texels a row with the spare ones) walked across and beyond its edges.
    const auto texels = PremultipliedPixels(random, 7 * 4);
    const TexelGrid grid{texels.data(), 7 * 4, 5, 4};
    std::uniform_int_distribution<int64_t> start(-3 << 16, 8 << 16), step(-1 << 16, 1 << 16);
    const int64_t tx = start(random), ty = start(random), dx = step(random), dy = step(random);
    std::vector<uint8_t> sampled(static_cast<size_t>(count) * 4), plainSampled = sampled;
    SampleBilinearSpan(sampled.data(), grid, tx, ty, dx, dy, count);
    portable::SampleBilinearSpan(plainSampled.data(), grid, tx, ty, dx, dy, count);
    EXPECT_EQ(sampled, plainSampled) << "SampleBilinearSpan";
  }
}

}  // namespace
}  // namespace quadrille::pixelspans
