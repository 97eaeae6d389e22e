// UTF-8 is read code point by code point; what is not well-formed reads as U+FFFD, one for
// each maximal ill-formed part, and reading always moves on.
#include "platform/soft/TextUtf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quadrille {
namespace {

std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (size_t at = 0; at < text.size();) {
    const size_t before = at;
    out.push_back(TextUtf8::Next(text, at));
    EXPECT_GT(at, before);
    EXPECT_LE(at, text.size());
  }
  return out;
}

TEST(TextUtf8Test, ReadsWellFormedAndReplacesIllFormed) {
  constexpr char32_t r = TextUtf8::kReplacement;
  struct Case {
    std::string text;
    std::u32string codes;
  };
  const std::vector<Case> cases = {
      {"Aż\xD0\x96€\xF0\x9F\x99\x82", U"Aż\u0416€\U0001F642"},
      {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
      {"\x80", {r}},  // a lone continuation byte
      {"\xC3", {r}},  // cut short at the end
      {"\xC3"
       "A",
       {r, U'A'}},           // cut short: the next letter is kept
      {"\xE2\x82", {r}},     // one part, one replacement
      {"\xC0\xAF", {r, r}},  // overlong forms
      {"\xE0\x80\xAF", {r, r, r}},
      {"\xED\xA0\x80", {r, r, r}},         // a surrogate
      {"\xF4\x90\x80\x80", {r, r, r, r}},  // past U+10FFFF
      {"\xF5\xFF\xFE", {r, r, r}},         // bytes no code point uses
      {"\xF4\x8F\xBF\xBF", {U'\U0010FFFF'}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.text), c.codes) << testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace quadrille
