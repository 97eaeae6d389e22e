// Text drawn with stb_truetype, from the fonts the build cuts down and from the system's: every
// letter of the game's languages has its own glyph, bold is wider, text that is not UTF-8 still
// draws, runs keep their colours in straight alpha, and fonts that cannot be read give empty
// pictures with a message.
#include "platform/soft/StbTextRasterizer.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/soft/TextUtf8.h"

namespace quadrille {
namespace {

namespace fs = std::filesystem;

// Both folders are parameters of the suite below, and this one also supplies the real font that
// the last test cuts short.
const std::string kSubsetFonts = std::string(QUADRILLE_TEST_RESOURCES) + "/Fonts";
const std::string kSystemFonts = "/usr/share/fonts/truetype/dejavu";

TextRasterRequest StbRequest(std::string text, int pixelSize = 20, int wrapWidth = 0) {
  TextRasterRequest request;
  request.runs = {{std::move(text), Color::White()}};
  request.pixelSize = pixelSize;
  request.wrapWidth = wrapWidth;
  return request;
}

// Starts at byte 3 and steps by 4, so it looks at the alpha of each RGBA pixel. Alpha 1 counts as
// much as 255: the result is the area touched, not how dark it is. An empty image gives 0.
int InkPixels(const TextImage& image) {
  int ink = 0;
  for (size_t i = 3; i < image.rgba.size(); i += 4)
    ink += image.rgba[i] > 0 ? 1 : 0;
  return ink;
}

// Each test runs once for each font folder, with a rasterizer of its own, so no glyphs are carried
// from one test to the next.
class StbTextRasterizerTest : public ::testing::TestWithParam<std::string> {
 protected:
  StbTextRasterizer text_{GetParam()};
};

// Test names may not contain the slashes of a path, so each folder gets a plain word instead.
std::string FontsName(const ::testing::TestParamInfo<std::string>& fonts) {
  return fonts.param == kSubsetFonts ? "Subset" : "System";
}

INSTANTIATE_TEST_SUITE_P(Fonts, StbTextRasterizerTest,
                         ::testing::Values(kSubsetFonts, kSystemFonts), FontsName);

// A letter the font lacks would come out as the missing-glyph box, as a private-use code
// point does.
TEST_P(StbTextRasterizerTest, EveryLetterOfTheGamesLanguagesHasItsOwnGlyph) {
  struct Sample {
    const char* language;
    const char* text;
  };
  const Sample samples[] = {
      {"English",
       "The quick brown fox jumps over the lazy dog 0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"},
      {"Spanish", "¿Qué? ¡Sí! Ñandú pingüino añejo"},
      {"French", "Où ça? Garçon, l'œuvre naïve à l'été «Ÿ»"},
      {"German", "Größe, Übermaß, Äpfel, Öl, ß"},
      {"Italian", "Perché è così? Più città"},
      {"Portuguese", "Ação, coração, avô, têm, à"},
      {"Dutch", "IJsland, één, ĳ, zeeën"},
      {"Polish", "Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ"},
      {"Turkish", "Işık, ğüşöç İĞÜŞÖÇ ı"},
      {"Russian", "Съешь же ещё этих мягких французских булок ЁЖЩЪЭЮЯ ёщъэюя"},
      {"Punctuation", "– — ‘ ’ ‚ “ ” „ • … ‰ ‹ ›"},
      {"Signs", "€ ₺ ₽ № ™ ← ↑ → ↓ − × ★ ☆ ✓ ✗ \xEF\xBF\xBD"},
  };

  const TextImage missing = text_.Rasterize(StbRequest("\xEE\x80\x80"));  // U+E000, private use
  // Were the box blank, every glyph with ink would differ from it and the comparison below would
  // prove nothing.
  ASSERT_GT(InkPixels(missing), 0) << "the missing-glyph box is drawn";
  for (const Sample& sample : samples) {
    const std::string_view text = sample.text;
    // The loop has no step of its own: Next moves `at` past one code point, so the bytes from
    // `begin` to `at` are that letter alone, two of them for "é".
    for (size_t at = 0; at < text.size();) {
      const size_t begin = at;
      const char32_t code = TextUtf8::Next(text, at);
      // A space has no ink and would fail the ink check below.
      if (code == U' ') continue;
      const TextImage glyph =
          text_.Rasterize(StbRequest(std::string(text.substr(begin, at - begin))));
      EXPECT_TRUE(glyph.width != missing.width || glyph.rgba != missing.rgba)
          << "U+" << std::hex << static_cast<uint32_t>(code) << " in " << sample.language;
      // A blank picture also differs from the box, so the check above would let it through.
      EXPECT_GT(InkPixels(glyph), 0) << "U+" << std::hex << static_cast<uint32_t>(code);
    }
  }
}

TEST_P(StbTextRasterizerTest, SizesFollowTheTextAndTheWeight) {
  const TextImage word = text_.Rasterize(StbRequest("Quadrille"));
  ASSERT_GT(word.width, 0);
  EXPECT_EQ(word.rgba.size(), static_cast<size_t>(word.width) * word.height * 4);

  TextRasterRequest bold = StbRequest("Quadrille");
  bold.bold = true;
  const TextImage heavy = text_.Rasterize(bold);
  EXPECT_GT(heavy.width, word.width);
  EXPECT_GT(InkPixels(heavy), InkPixels(word));

  const TextImage larger = text_.Rasterize(StbRequest("Quadrille", 40));
  // The margins leave room for rounding to whole pixels: for a word 90 wide, 176 to 184 passes.
  EXPECT_NEAR(larger.width, 2 * word.width, 4);
  EXPECT_NEAR(larger.height, 2 * word.height, 2);

  const TextImage wrapped = text_.Rasterize(StbRequest("Quadrille Quadrille Quadrille", 20, 150));
  EXPECT_LE(wrapped.width, 150);
  // Equal to the single word, so no two words share a line and the space at a break adds no width.
  EXPECT_EQ(wrapped.width, word.width);
  EXPECT_GT(wrapped.height, 2 * word.height) << "one word a line";
}

TEST_P(StbTextRasterizerTest, TextThatIsNotUtf8StillDraws) {
  // In order: a byte that never occurs in UTF-8; a lead byte with nothing after it; a three-byte
  // sequence cut off by a space, then the surrogate U+D800; and U+110000, just past the last code
  // point, followed by an overlong "/".
  for (const char* text : {"\xFF", "ab\xC3", "\xE2\x82 \xED\xA0\x80", "\xF4\x90\x80\x80\xC0\xAF"}) {
    // The narrow wrap width takes the bad bytes through line breaking as well.
    const TextImage image = text_.Rasterize(StbRequest(text, 24, 30));
    EXPECT_GT(InkPixels(image), 0) << testing::PrintToString(std::string(text));
  }
  // Each ill-formed byte is one U+FFFD.
  EXPECT_EQ(text_.Rasterize(StbRequest("\xFF\xFF")).width,
            text_.Rasterize(StbRequest("\xEF\xBF\xBD\xEF\xBF\xBD")).width);
}

// Straight alpha: a half-covered pixel of red text is red at part alpha, not dark red, and a
// half-transparent run is no more opaque where its glyphs touch.
TEST_P(StbTextRasterizerTest, RunsKeepTheirColoursWithStraightAlpha) {
  TextRasterRequest request;
  request.pixelSize = 24;
  request.runs = {{"HH", Color(1, 0, 0, 1)}, {"ffff", Color(0, 0, 1, 0.5f)}};
  const TextImage image = text_.Rasterize(request);
  // The first run drawn alone gives the column where red ends and blue begins in the picture of
  // both.
  const TextImage red = text_.Rasterize([&] {
    TextRasterRequest first = request;
    first.runs.pop_back();
    return first;
  }());
  ASSERT_GT(image.width, red.width);
  int redInk = 0, blueInk = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
      // A pixel with no coverage has no colour to check.
      if (p[3] == 0) continue;
      if (x < red.width) {
        // With premultiplied alpha a half-covered pixel would hold about 128 here.
        EXPECT_EQ(p[0], 255);
        EXPECT_EQ(p[2], 0);
        ++redInk;
      } else {
        EXPECT_EQ(p[2], 255);
        // Half of 255 is 127.5, so 128 allows for rounding up. Two touching glyphs blended over
        // each other would reach about 192 and fail.
        EXPECT_LE(p[3], 128) << "the run's own alpha, at (" << x << ", " << y << ")";
        ++blueInk;
      }
    }
  }
  // Without ink on both sides the loop would have passed without checking one of the colours.
  EXPECT_GT(redInk, 0);
  EXPECT_GT(blueInk, 0);
}

// Glyphs dropped past the budget are made again the same.
TEST_P(StbTextRasterizerTest, GlyphsKeptOrMadeAgainDrawTheSame) {
  // With a budget of 0, glyphs stay only until another text is drawn: the count is above zero
  // right after the first request, and drawing "x" pushes those glyphs out. The second picture
  // therefore needs them made anew, while text_ draws the same request under its default budget.
  StbTextRasterizer unkept(GetParam(), 0);
  const TextRasterRequest request = StbRequest("Quadrille Ёж ĳ", 30, 100);
  const TextImage first = unkept.Rasterize(request);
  EXPECT_GT(unkept.glyphBytes(), 0u);
  const TextImage again = unkept.Rasterize(StbRequest("x"));
  EXPECT_LT(unkept.glyphBytes(), 1000u) << "the glyphs of the text before went";
  (void)again;
  const TextImage second = unkept.Rasterize(request);
  EXPECT_EQ(first.rgba, second.rgba);
  EXPECT_EQ(first.rgba, text_.Rasterize(request).rgba);
}

// A folder that lacks the fonts, or holds one cut short, draws nothing and says why, once.
TEST(StbTextRasterizerFonts, FontsThatCannotBeReadGiveEmptyImages) {
  // mkdtemp writes the folder's final name over the X's, so this has to be a writable array.
  char folderTemplate[] = "/tmp/quadrille-fonts-XXXXXX";
  ASSERT_NE(mkdtemp(folderTemplate), nullptr);
  const fs::path folder = folderTemplate;
  fs::copy_file(kSubsetFonts + "/DejaVuSans.ttf", folder / "DejaVuSans.ttf");
  // The regular font keeps a real beginning and loses its end, while the bold one is no font at
  // all, which gives two different ways to fail.
  fs::resize_file(folder / "DejaVuSans.ttf", 20000);
  std::ofstream(folder / "DejaVuSans-Bold.ttf") << "not a font";

  std::vector<std::string> errors;
  Log::SetEnabled(true);
  Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  for (const std::string& where : {std::string("/no/such/fonts"), folder.string()}) {
    // Cleared before the rasterizer is built, so messages from its constructor would count too.
    errors.clear();
    StbTextRasterizer text(where);
    // Each weight is asked for twice; the second round must add no message, which the count of two
    // below confirms.
    for (bool bold : {false, true, false, true}) {
      TextRasterRequest request = StbRequest("Quadrille");
      request.bold = bold;
      const TextImage image = text.Rasterize(request);
      EXPECT_EQ(image.width, 0) << where;
      EXPECT_TRUE(image.rgba.empty());
    }
    ASSERT_EQ(errors.size(), 2u) << where << ": one message a font";
    EXPECT_NE(errors[0].find(where + "/DejaVuSans.ttf"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find(where + "/DejaVuSans-Bold.ttf"), std::string::npos) << errors[1];
  }
  Log::SetSink({});
  Log::SetEnabled(false);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace quadrille
