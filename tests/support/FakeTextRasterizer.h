// A text rasterizer with simple, predictable metrics: every code point is half the pixel size
// wide, a line is the pixel size times the line spacing high, and a text wider than the wrap
// width breaks into as many lines as it needs. It keeps every request it was given.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ITextRasterizer.h"

namespace quadrille::testing {

class FakeTextRasterizer : public ITextRasterizer {
 public:
  TextImage Rasterize(const TextRasterRequest& request) override {
    requests.push_back(request);
    const TextExtent extent = Measure(request);
    TextImage image;
    if (extent.width <= 0) return image;
    image.width = extent.width;
    image.height = extent.height;
    image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4,
                      255);
    return image;
  }

  // Every code point half the font size wide, one line per wrap width filled; measuring is not
  // counted among the requests.
  TextExtent Measure(const TextRasterRequest& request) override {
    int codePoints = 0;
    for (const TextRun& run : request.runs) {
      for (unsigned char c : run.utf8) {
        if ((c & 0xC0) != 0x80) ++codePoints;  // not a UTF-8 continuation byte
      }
    }
    if (codePoints == 0 || request.pixelSize <= 0) return {};
    int width = codePoints * std::max(1, request.pixelSize / 2);
    int lines = 1;
    if (request.wrapWidth > 0 && width > request.wrapWidth) {
      lines = (width + request.wrapWidth - 1) / request.wrapWidth;
      width = request.wrapWidth;
    }
    const int height =
        std::max(1, static_cast<int>(std::lround(lines * request.pixelSize * request.lineSpacing)));
    return {width, height, false};
  }

  std::vector<TextRasterRequest> requests;
};

}  // namespace quadrille::testing
