// Turns a short UTF-8 text into pixels; the engine uploads the result as a texture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace quadrille {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A stretch of text in one colour (rich colour tags split a text into runs).
struct TextRun {
  std::string utf8;
  Color color = Color::White();
};

struct TextRasterRequest {
  std::vector<TextRun> runs;
  int pixelSize = 16;  // font size in output pixels
  int wrapWidth = 0;   // wrap lines at this many pixels; 0 = no wrapping
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;  // only the horizontal part matters here
  float lineSpacing = 1.0f;
};

// Straight-alpha RGBA8 pixels, rows top to bottom; empty when there is nothing to draw.
struct TextImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// The size a request's picture would have, and whether wrapping had to break a word between
// letters because the word alone is wider than a line.
struct TextExtent {
  int width = 0;
  int height = 0;
  bool brokeWord = false;
};

class ITextRasterizer {
 public:
  virtual ~ITextRasterizer() = default;
  virtual TextImage Rasterize(const TextRasterRequest& request) = 0;
  // Lays the text out without drawing it. A backend without a layout of its own answers with
  // the size of the drawn picture.
  virtual TextExtent Measure(const TextRasterRequest& request) {
    const TextImage image = Rasterize(request);
    return {image.width, image.height, false};
  }
};

}  // namespace quadrille
