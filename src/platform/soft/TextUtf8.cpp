// UTF-8 reading; what it accepts: TextUtf8.h.

#include "platform/soft/TextUtf8.h"

namespace quadrille {

char32_t TextUtf8::Next(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;

  int length = 0;
  char32_t code = 0;
  // The allowed range of the second byte: narrower after E0, ED, F0 and F4, which is what rules
  // out overlong forms, surrogates and code points past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kReplacement;  // a continuation byte, or a lead byte that no code point has
  }

  for (int i = 1; i < length; ++i) {
    if (at >= text.size()) return kReplacement;
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < low || byte > high) return kReplacement;  // left unread: it may start the next one
    low = 0x80;
    high = 0xBF;
    code = (code << 6) | (byte & 0x3Fu);
    ++at;
  }
  return code;
}

}  // namespace quadrille
