// How long a typical label takes to rasterize, with SDL_ttf (the desktop) and with stb_truetype
// (the browser), through the layout both share:
//  - Label: "Level 12" at 60 pixels, bold, one line, as a header or button says it.
//  - Message: a popup's two-colour sentence at 40 pixels wrapped within 600 pixels (three lines).
// "StbColdGlyphs" draws each time with its glyphs dropped first, as the first frame of a screen
// does; the others keep what they have made, as the game does from then on.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/soft/StbTextRasterizer.h"

namespace quadrille {
namespace {

const char* const kSystemFonts = "/usr/share/fonts/truetype/dejavu";
const std::string kSubsetFonts = std::string(QUADRILLE_BENCH_RESOURCES) + "/Fonts";

TextRasterRequest Label() {
  TextRasterRequest request;
  request.runs = {{"Level 12", Color::White()}};
  request.pixelSize = 60;
  request.bold = true;
  return request;
}

TextRasterRequest Message() {
  TextRasterRequest request;
  request.runs = {{"Clear ", Color::White()},
                  {"three lines", Color(1.0f, 0.8f, 0.2f, 1.0f)},
                  {" at once to earn a gift box, and open it from the menu.", Color::White()}};
  request.pixelSize = 40;
  request.wrapWidth = 600;
  return request;
}

template <typename Rasterizer>
void Run(benchmark::State& state, Rasterizer& text, const TextRasterRequest& request) {
  int64_t pixels = 0;
  for (auto _ : state) {
    const TextImage image = text.Rasterize(request);
    benchmark::DoNotOptimize(image.rgba.data());
    pixels += static_cast<int64_t>(image.width) * image.height;
  }
  state.counters["pixels"] =
      benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}

void BM_Sdl(benchmark::State& state, TextRasterRequest (*request)()) {
  SdlTextRasterizer text(kSystemFonts);
  Run(state, text, request());
}

void BM_Stb(benchmark::State& state, TextRasterRequest (*request)()) {
  StbTextRasterizer text(kSubsetFonts);
  Run(state, text, request());
}

void BM_StbColdGlyphs(benchmark::State& state, TextRasterRequest (*request)()) {
  StbTextRasterizer text(kSubsetFonts, 0);  // every glyph made again on each text
  Run(state, text, request());
}

BENCHMARK_CAPTURE(BM_Sdl, Label, Label);
BENCHMARK_CAPTURE(BM_Stb, Label, Label);
BENCHMARK_CAPTURE(BM_StbColdGlyphs, Label, Label);
BENCHMARK_CAPTURE(BM_Sdl, Message, Message);
BENCHMARK_CAPTURE(BM_Stb, Message, Message);
BENCHMARK_CAPTURE(BM_StbColdGlyphs, Message, Message);

}  // namespace
}  // namespace quadrille

BENCHMARK_MAIN();
