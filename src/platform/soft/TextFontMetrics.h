// What text layout needs to know of a font at one size and weight, in whole output pixels; each
// text backend answers it from its own font library.
#pragma once

#include <string_view>

namespace quadrille {

class TextFontMetrics {
 public:
  virtual ~TextFontMetrics() = default;

  // The width of a piece of UTF-8 text in one colour as the backend draws it on its own (an
  // empty piece is 0 wide). Pieces are measured apart, so nothing joins across two of them.
  virtual int Width(std::string_view utf8) = 0;
  // From one line's top to the next line's at a line spacing of 1.
  virtual int LineSkip() const = 0;
  // The height of one line as drawn: ascent plus descent.
  virtual int Height() const = 0;
  // From a line's top to its baseline.
  virtual int Ascent() const = 0;
};

}  // namespace quadrille
