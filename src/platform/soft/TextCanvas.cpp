// Coverage laid over a straight-alpha picture; see TextCanvas.h.

#include "platform/soft/TextCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quadrille {

TextCanvas::TextCanvas(int width, int height) {
  image_.width = width;
  image_.height = height;
  image_.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

void TextCanvas::BlendCoverage(int left, int top, int width, int height, const uint8_t* coverage,
                               ptrdiff_t rowStride, int pixelStride, Color color) {
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  const float rgb[3] = {std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
                        std::clamp(color.b, 0.0f, 1.0f)};
  for (int y = 0; y < height; ++y) {
    const int imageY = top + y;
    if (imageY < 0 || imageY >= image_.height) continue;
    const uint8_t* row = coverage + static_cast<ptrdiff_t>(y) * rowStride;
    for (int x = 0; x < width; ++x) {
      const int imageX = left + x;
      if (imageX < 0 || imageX >= image_.width) continue;
      const float cover =
          static_cast<float>(row[static_cast<ptrdiff_t>(x) * pixelStride]) / 255.0f * alpha;
      if (cover <= 0.0f) continue;
      uint8_t* out = &image_.rgba[(static_cast<size_t>(imageY) * static_cast<size_t>(image_.width) +
                                   static_cast<size_t>(imageX)) *
                                  4];
      // Source over, in straight alpha: the colour below shows through by what is left uncovered.
      const float below = static_cast<float>(out[3]) / 255.0f * (1.0f - cover);
      const float outAlpha = cover + below;
      for (int c = 0; c < 3; ++c) {
        const float mixed =
            (rgb[c] * cover + static_cast<float>(out[c]) / 255.0f * below) / outAlpha;
        out[c] = static_cast<uint8_t>(std::lround(mixed * 255.0f));
      }
      out[3] = static_cast<uint8_t>(std::lround(outAlpha * 255.0f));
    }
  }
}

TextImage TextCanvas::Take() {
  return std::exchange(image_, TextImage{});
}

}  // namespace quadrille
