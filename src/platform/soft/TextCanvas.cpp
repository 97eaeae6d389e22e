// Coverage laid over a straight-alpha picture; see TextCanvas.h.

#include "platform/soft/TextCanvas.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quadrille {

TextCanvas::TextCanvas(int width, int height) {
  image_.width = width;
  image_.height = height;
  image_.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

namespace {

// lround for a value in [0, 255]: in double, the sum is exact, so it rounds as lround would,
// without the library call.
uint8_t RoundByte(float value) {
  return static_cast<uint8_t>(static_cast<double>(value) + 0.5);
}

}  // namespace

void TextCanvas::BlendCoverage(int left, int top, int width, int height, const uint8_t* coverage,
                               ptrdiff_t rowStride, int pixelStride, Color color) {
  // Each channel within [0, 1], and NaN as 0.
  auto unit = [](float channel) { return channel > 0.0f ? std::min(channel, 1.0f) : 0.0f; };
  const float alpha = unit(color.a);
  const float rgb[3] = {unit(color.r), unit(color.g), unit(color.b)};
  if (alpha <= 0.0f) return;
  // Source over, in straight alpha: the colour below shows through by what is left uncovered.
  auto blend = [&](uint8_t coverageByte, uint8_t* out) {
    const float cover = static_cast<float>(coverageByte) / 255.0f * alpha;
    const float below = static_cast<float>(out[3]) / 255.0f * (1.0f - cover);
    const float outAlpha = cover + below;
    for (int c = 0; c < 3; ++c) {
      const float mixed = (rgb[c] * cover + static_cast<float>(out[c]) / 255.0f * below) / outAlpha;
      out[c] = RoundByte(mixed * 255.0f);
    }
    out[3] = RoundByte(outAlpha * 255.0f);
  };
  // Most pixels are laid over nothing, where the result depends on the coverage alone: worked
  // out once for each coverage, with the same steps, so the bytes are the same.
  uint8_t overNothing[256][4] = {};
  for (int value = 1; value < 256; ++value) {
    if (static_cast<float>(value) / 255.0f * alpha > 0.0f) {
      blend(static_cast<uint8_t>(value), overNothing[value]);
    }
  }

  for (int y = 0; y < height; ++y) {
    const int imageY = top + y;
    if (imageY < 0 || imageY >= image_.height) continue;
    const uint8_t* row = coverage + static_cast<ptrdiff_t>(y) * rowStride;
    for (int x = 0; x < width; ++x) {
      const int imageX = left + x;
      if (imageX < 0 || imageX >= image_.width) continue;
      const uint8_t coverageByte = row[static_cast<ptrdiff_t>(x) * pixelStride];
      if (!(static_cast<float>(coverageByte) / 255.0f * alpha > 0.0f)) continue;
      uint8_t* out = &image_.rgba[(static_cast<size_t>(imageY) * static_cast<size_t>(image_.width) +
                                   static_cast<size_t>(imageX)) *
                                  4];
      if (out[3] == 0) {
        // What a transparent pixel held does not show: it counts for nothing below.
        std::memcpy(out, overNothing[coverageByte], 4);
      } else {
        blend(coverageByte, out);
      }
    }
  }
}

TextImage TextCanvas::Take() {
  return std::exchange(image_, TextImage{});
}

}  // namespace quadrille
