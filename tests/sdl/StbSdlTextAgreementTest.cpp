// The browser's text backend (stb_truetype) and the desktop's (SDL_ttf) give a text about the
// same picture size, so screens laid out on one fit on the other: widths within a few pixels,
// and the same line heights, hence the same heights for the same lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/soft/StbTextRasterizer.h"

namespace quadrille {
namespace {

TEST(StbSdlTextAgreementTest, SameRequestsGiveAboutTheSameSizes) {
  struct Case {
    const char* text;
    int pixelSize;
    bool bold = false;
    int wrapWidth = 0;
    float lineSpacing = 1.0f;
  };
  const Case cases[] = {
      {"Quadrille", 8},
      {"Quadrille", 20},
      {"Quadrille", 20, true},
      {"Level 12", 48},
      {"Level 12", 48, true},
      {"Try again?", 64},
      {"1234567890", 100, true},
      {"AVAWAY Tomorrow", 32},
      {"Привет, мир", 24},
      {"Съешь же ещё этих мягких французских булок", 30, false, 300},
      {"Zażółć gęślą jaźń", 20, true},
      {"Işık ğüşöç İĞÜŞÖÇ", 36},
      {"Größe — «Où ça?» … €", 28, true},
      {"Quadrille \u2014 no ads, just blocks", 40, false, 400, 1.2f},
      {"Well done!\nYou cleared 12 lines", 44, true, 0, 1.5f},
      {"\u2713", 64},
  };
  SdlTextRasterizer sdl;
  StbTextRasterizer stb("/usr/share/fonts/truetype/dejavu");
  for (const Case& c : cases) {
    TextRasterRequest request;
    request.runs = {{c.text, Color::White()}};
    request.pixelSize = c.pixelSize;
    request.bold = c.bold;
    request.wrapWidth = c.wrapWidth;
    request.lineSpacing = c.lineSpacing;
    const TextImage desktop = sdl.Rasterize(request);
    const TextImage browser = stb.Rasterize(request);
    ASSERT_GT(desktop.width, 0) << c.text;
    EXPECT_LE(std::abs(browser.width - desktop.width), 3)
        << c.text << " at " << c.pixelSize << ": " << browser.width << " wide, not "
        << desktop.width;
    EXPECT_EQ(browser.height, desktop.height) << c.text << " at " << c.pixelSize;
  }
}

}  // namespace
}  // namespace quadrille
