// The shortest decimal text that reads back to the same number, as the standard library's
// to_chars writes it. Written on snprintf and strtod, because not every standard library the game
// is built with has floating-point to_chars (the browser build's libc++ 13 lacks it).
#pragma once

#include <string>

namespace quadrille {

class DecimalText {
 public:
  // The fewest significant digits that read back (as a float) to value, in fixed or scientific
  // notation, whichever is shorter (fixed on a tie): 0.1f is "0.1", 100 is "100", 1e+20f is
  // "1e+20". "inf", "-inf" or "nan" for a value that is not finite.
  static std::string Shortest(float value);
  // The same for a double.
  static std::string Shortest(double value);
};

}  // namespace quadrille
