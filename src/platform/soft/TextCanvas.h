// The picture a text is drawn into: transparent at first, with glyph coverage laid over it in the
// colour of its run. The pixels stay straight alpha, so the edge of red text is red at part alpha,
// not darkened red.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Color.h"
#include "engine/ITextRasterizer.h"

namespace quadrille {

class TextCanvas {
 public:
  TextCanvas(int width, int height);

  // Lays a width × height block of coverage bytes (0 none, 255 full) at (left, top) in color,
  // clipped to the picture. Coverage byte (x, y) is coverage[y * rowStride + x * pixelStride],
  // so a backend can pass the alpha bytes of its own pixel format.
  void BlendCoverage(int left, int top, int width, int height, const uint8_t* coverage,
                     ptrdiff_t rowStride, int pixelStride, Color color);

  // The picture; the canvas is empty afterwards.
  TextImage Take();

 private:
  TextImage image_;
};

}  // namespace quadrille
