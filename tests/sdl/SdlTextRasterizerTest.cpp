// Text comes out as pixels the engine can place: sizes that follow the text and its wrapping,
// letters of every shipped language, colours per run, and lines aligned as asked.
#include "platform/sdl/SdlTextRasterizer.h"

#include <gtest/gtest.h>

#include <string>

namespace quadrille {
namespace {

TextRasterRequest Request(std::string text, int wrapWidth = 0) {
  TextRasterRequest request;
  request.runs = {{std::move(text), Color::White()}};
  request.pixelSize = 20;
  request.wrapWidth = wrapWidth;
  return request;
}

// The columns of the image where any pixel of row band [top, bottom) is visible.
struct Ink {
  int left = -1;
  int right = -1;  // one past the last
};

Ink InkIn(const TextImage& image, int top, int bottom) {
  Ink ink;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3] == 0) continue;
      if (ink.left < 0 || x < ink.left) ink.left = x;
      if (x + 1 > ink.right) ink.right = x + 1;
    }
  }
  return ink;
}

class SdlTextRasterizerTest : public ::testing::Test {
 protected:
  SdlTextRasterizer text_;
};

TEST_F(SdlTextRasterizerTest, SizeFollowsTheText) {
  const TextImage word = text_.Rasterize(Request("Quadrille"));
  ASSERT_GT(word.width, 0);
  ASSERT_GT(word.height, 0);
  EXPECT_EQ(word.rgba.size(), static_cast<size_t>(word.width) * word.height * 4);
  EXPECT_GE(InkIn(word, 0, word.height).left, 0) << "something is drawn";

  const TextImage longer = text_.Rasterize(Request("Quadrille Quadrille"));
  EXPECT_GT(longer.width, word.width);
  EXPECT_EQ(longer.height, word.height);

  const TextImage wrapped = text_.Rasterize(Request("Quadrille Quadrille Quadrille", 150));
  EXPECT_LE(wrapped.width, 150);
  EXPECT_GE(wrapped.height, 3 * word.height * 9 / 10) << "one word a line";

  const TextImage broken = text_.Rasterize(Request("\n"));
  EXPECT_EQ(broken.width, 0) << "line breaks alone draw nothing";

  TextRasterRequest spaced = Request("one\ntwo");
  const TextImage single = text_.Rasterize(spaced);
  spaced.lineSpacing = 2.0f;
  EXPECT_GT(text_.Rasterize(spaced).height, single.height);
}

TEST_F(SdlTextRasterizerTest, NothingToDrawGivesAnEmptyImage) {
  for (const TextRasterRequest& request : {Request(""), TextRasterRequest{}}) {
    const TextImage image = text_.Rasterize(request);
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
    EXPECT_TRUE(image.rgba.empty());
  }
}

TEST_F(SdlTextRasterizerTest, DrawsEveryShippedAlphabet) {
  for (const char* text : {"Ελληνικά", "Русский", "Tiếng Việt", "Ελληνικά Русский Tiếng Việt"}) {
    const TextImage image = text_.Rasterize(Request(text));
    EXPECT_GT(image.width, 0) << text;
    EXPECT_GE(InkIn(image, 0, image.height).left, 0) << text;
  }
}

TEST_F(SdlTextRasterizerTest, WordLongerThanTheLineIsBroken) {
  const std::string word = "Ελληνικάελληνικάελληνικάελληνικά";
  const TextImage image = text_.Rasterize(Request(word, 60));
  const TextImage oneLine = text_.Rasterize(Request(word));
  EXPECT_LE(image.width, 60);
  EXPECT_GE(image.height, 3 * oneLine.height) << "split over several lines";

  // A line too narrow for even one letter still shows every letter, one a line.
  const TextImage narrow = text_.Rasterize(Request("abc", 1));
  EXPECT_GE(narrow.height, 3 * oneLine.height * 9 / 10);
}

TEST_F(SdlTextRasterizerTest, LinesAreAlignedWithinTheWidestLine) {
  struct Case {
    TextAnchor anchor;
    const char* name;
  };
  for (const Case& c :
       {Case{TextAnchor::UpperLeft, "left"}, Case{TextAnchor::MiddleCenter, "centre"},
        Case{TextAnchor::LowerRight, "right"}}) {
    TextRasterRequest request = Request("WWWWWWWWWW\nii");
    request.alignment = c.anchor;
    const TextImage image = text_.Rasterize(request);
    const Ink shortLine = InkIn(image, image.height / 2 + 2, image.height);
    ASSERT_GE(shortLine.left, 0) << c.name;
    const int leftGap = shortLine.left;
    const int rightGap = image.width - shortLine.right;
    switch (c.anchor) {
      case TextAnchor::UpperLeft:
        EXPECT_LT(leftGap, 5) << c.name;
        break;
      case TextAnchor::LowerRight:
        EXPECT_LT(rightGap, 5) << c.name;
        break;
      default:
        EXPECT_NEAR(leftGap, rightGap, 4) << c.name;
    }
  }
}

// Each run keeps its colour, and the glyph edges keep it too: the image is straight alpha, so a
// half-covered pixel of red text is red at half alpha, not dark red.
TEST_F(SdlTextRasterizerTest, RunsKeepTheirColoursWithStraightAlpha) {
  TextRasterRequest request;
  request.pixelSize = 24;
  request.runs = {{"HH", Color(1, 0, 0, 1)}, {"HH", Color(0, 0, 1, 0.5f)}};
  const TextImage image = text_.Rasterize(request);
  ASSERT_GT(image.width, 0);
  int redInk = 0, blueInk = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
      if (p[3] == 0) continue;
      const bool leftHalf = x < image.width / 2;
      if (leftHalf) {
        EXPECT_EQ(p[0], 255);
        EXPECT_EQ(p[2], 0);
        ++redInk;
      } else {
        EXPECT_EQ(p[2], 255);
        EXPECT_LE(p[3], 128) << "the run's own alpha";
        ++blueInk;
      }
    }
  }
  EXPECT_GT(redInk, 0);
  EXPECT_GT(blueInk, 0);
}

TEST(SdlTextRasterizerFonts, MissingFontsGiveEmptyImages) {
  SdlTextRasterizer text("/no/such/fonts");
  EXPECT_EQ(text.Rasterize(Request("Quadrille")).width, 0);
}

}  // namespace
}  // namespace quadrille
