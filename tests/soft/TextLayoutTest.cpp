// The layout every text backend shares, over a font whose every code point is 10 pixels wide:
// lines wrap at spaces and break long words between letters, line up left, centre or right,
// stand a spaced line skip apart, split where the colour changes, and give the picture's size.
#include "platform/soft/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace quadrille {
namespace {

// Every code point 10 pixels wide; a line 12 apart, 10 high.
class FixedMetrics final : public TextFontMetrics {
 public:
  int Width(std::string_view utf8) override {
    int codePoints = 0;
    for (unsigned char c : utf8) {
      if ((c & 0xC0) != 0x80) ++codePoints;
    }
    return 10 * codePoints;
  }
  int LineSkip() const override { return 12; }
  int Height() const override { return 10; }
  int Ascent() const override { return 8; }
};

TextRasterRequest LayoutRequest(std::string text, int wrapWidth = 0) {
  TextRasterRequest request;
  request.runs = {{std::move(text), Color::White()}};
  request.wrapWidth = wrapWidth;
  return request;
}

// The text of each line, in order (a line is the pieces that share a top).
std::vector<std::string> Lines(const TextLayout& layout, int lineHeight = 12) {
  std::vector<std::string> lines;
  for (const TextLayout::Piece& piece : layout.pieces()) {
    const size_t line = static_cast<size_t>(piece.y / lineHeight);
    if (lines.size() <= line) lines.resize(line + 1);
    lines[line] += layout.Text(piece);
  }
  return lines;
}

TEST(TextLayoutTest, LinesBreakAtNewlinesAndWrapAtSpaces) {
  struct Case {
    const char* text;
    int wrapWidth;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"aa bb cc", 0, {"aa bb cc"}},
      {"aa bb cc", 50, {"aa bb", "cc"}},  // a line exactly as wide as the wrap width fits
      {"aa bb cc", 49, {"aa", "bb", "cc"}},
      {"aa   bb", 30, {"aa", "bb"}},    // the spaces where a line wraps are not drawn
      {"  aa bb", 40, {"  aa", "bb"}},  // a paragraph's leading spaces are
      {"aa bb   ", 50, {"aa bb"}},      // trailing spaces end the line unseen
      {"aa\nbb cc", 50, {"aa", "bb cc"}},
      {"a\r\nb\tc", 0, {"a", "b c"}},      // carriage returns dropped, tabs read as spaces
      {"abcdef", 25, {"ab", "cd", "ef"}},  // a word longer than the line breaks between letters
      {"abc", 1, {"a", "b", "c"}},         // at least one letter a line, so the text moves on
      {"aa abcdef", 30, {"aa", "abc", "def"}},
      {"\xD0\x96\xD0\xB6\xD0\x96", 15, {"\xD0\x96", "\xD0\xB6", "\xD0\x96"}},  // not inside UTF-8
      // A combining accent stays with its letter: "e" + U+0301 is never split.
      {"ae\xCC\x81"
       "b",
       20,
       {"a", "e\xCC\x81", "b"}},
  };
  FixedMetrics metrics;
  for (const Case& c : cases) {
    const TextLayout layout(LayoutRequest(c.text, c.wrapWidth), metrics);
    EXPECT_EQ(Lines(layout), c.lines) << c.text << " within " << c.wrapWidth;
    int widest = 0;
    for (const std::string& line : c.lines)
      widest = std::max(widest, metrics.Width(line));
    EXPECT_EQ(layout.width(), widest) << c.text;
    EXPECT_EQ(layout.height(), static_cast<int>(c.lines.size() - 1) * 12 + 10) << c.text;
  }
}

TEST(TextLayoutTest, LinesAlignWithinTheWidestAndStandASpacedSkipApart) {
  struct Case {
    TextAnchor alignment;
    float lineSpacing;
    int shortLineX;  // "aa" under "aaaa"
    int lineHeight;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {TextAnchor::UpperLeft, 1.0f, 0, 12},    {TextAnchor::MiddleLeft, 1.0f, 0, 12},
      {TextAnchor::UpperCenter, 1.0f, 10, 12}, {TextAnchor::LowerCenter, 1.0f, 10, 12},
      {TextAnchor::MiddleRight, 1.0f, 20, 12}, {TextAnchor::LowerRight, 1.5f, 20, 18},
      {TextAnchor::UpperLeft, 0.1f, 0, 1},  // at least a pixel a line
      {TextAnchor::UpperLeft, 0.0f, 0, 12},    {TextAnchor::UpperLeft, -2.0f, 0, 12},
      {TextAnchor::UpperLeft, nan, 0, 12},
  };
  FixedMetrics metrics;
  for (const Case& c : cases) {
    TextRasterRequest request = LayoutRequest("aaaa\naa\n");
    request.alignment = c.alignment;
    request.lineSpacing = c.lineSpacing;
    const TextLayout layout(request, metrics);
    ASSERT_EQ(layout.pieces().size(), 2u);
    EXPECT_EQ(layout.pieces()[0].x, 0);
    EXPECT_EQ(layout.pieces()[1].x, c.shortLineX) << static_cast<int>(c.alignment);
    EXPECT_EQ(layout.pieces()[1].y, c.lineHeight) << c.lineSpacing;
    // The empty third line still takes its place.
    EXPECT_EQ(layout.width(), 40);
    EXPECT_EQ(layout.height(), 2 * c.lineHeight + 10) << c.lineSpacing;
  }
}

TEST(TextLayoutTest, NothingToDrawLaysOutNothing) {
  TextRasterRequest tooTall = LayoutRequest("a\nb");
  tooTall.lineSpacing = 1e30f;
  FixedMetrics metrics;
  for (const TextRasterRequest& request :
       {LayoutRequest(""), LayoutRequest("\n\n"), TextRasterRequest{}, tooTall}) {
    const TextLayout layout(request, metrics);
    EXPECT_TRUE(layout.empty());
    EXPECT_EQ(layout.width(), 0);
    EXPECT_EQ(layout.height(), 0);
    EXPECT_TRUE(layout.pieces().empty());
  }
}

// A word may change colour halfway: it wraps as one word, and is drawn as two pieces, each
// measured apart and placed where the one before it ends.
TEST(TextLayoutTest, RunsSplitIntoPiecesWhereTheColourChanges) {
  TextRasterRequest request;
  request.runs = {
      {"aa b", Color(1, 0, 0, 1)}, {"", Color(0, 1, 0, 1)}, {"b cc", Color(0, 0, 1, 1)}};
  request.wrapWidth = 50;
  request.alignment = TextAnchor::UpperRight;
  FixedMetrics metrics;
  const TextLayout layout(request, metrics);
  ASSERT_EQ(layout.pieces().size(), 3u);
  const TextLayout::Piece& red = layout.pieces()[0];
  const TextLayout::Piece& blue = layout.pieces()[1];
  const TextLayout::Piece& nextLine = layout.pieces()[2];
  EXPECT_EQ(layout.Text(red), "aa b");
  EXPECT_EQ(red.run, 0u);
  EXPECT_EQ(red.x, 0);
  EXPECT_EQ(layout.Text(blue), "b");
  EXPECT_EQ(blue.run, 2u);
  EXPECT_EQ(blue.x, 40);
  EXPECT_EQ(blue.y, 0);
  EXPECT_EQ(layout.Text(nextLine), "cc");
  EXPECT_EQ(nextLine.run, 2u);
  EXPECT_EQ(nextLine.x, 30);  // right-aligned in the 50 pixels of the first line
  EXPECT_EQ(nextLine.y, 12);
}

TEST(TextLayoutTest, PixelSizeIsKeptWithinReach) {
  for (auto [asked, drawn] :
       {std::pair{16, 16}, {0, 1}, {-5, 1}, {1 << 20, TextLayout::kMaxPixelSize}}) {
    TextRasterRequest request;
    request.pixelSize = asked;
    EXPECT_EQ(TextLayout::PixelSize(request), drawn) << asked;
  }
}

}  // namespace
}  // namespace quadrille
