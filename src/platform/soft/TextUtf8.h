// Reads UTF-8 one code point at a time, for the text backends that draw glyph by glyph. Bytes
// that are not well-formed UTF-8 read as U+FFFD, so any text can be drawn.
//
// Implements: well-formed UTF-8 (RFC 3629: no overlong forms, no surrogates, nothing past
// U+10FFFF); each ill-formed stretch gives one U+FFFD per maximal part, as the Unicode standard
// recommends.
// Does not: normalise, or join combining marks and letters into one unit.
#pragma once

#include <cstddef>
#include <string_view>

namespace quadrille {

class TextUtf8 {
 public:
  static constexpr char32_t kReplacement = U'\uFFFD';

  // The code point that starts at text[at], and at moved past it (at least one byte on).
  // at must be below text.size().
  static char32_t Next(std::string_view text, size_t& at);
};

}  // namespace quadrille
