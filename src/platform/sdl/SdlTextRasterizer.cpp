// Text through SDL_ttf; what it implements and what not: SdlTextRasterizer.h.

#include "platform/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string_view>

#include "engine/Log.h"
#include "platform/soft/TextCanvas.h"
#include "platform/soft/TextFontMetrics.h"
#include "platform/soft/TextLayout.h"

namespace quadrille {

struct SdlTextRasterizer::Font {
  TTF_Font* ttf = nullptr;
  ~Font() {
    if (ttf) TTF_CloseFont(ttf);
  }
};

namespace {

// The layout's measures, as SDL_ttf draws: a piece is as wide as the surface it renders into.
class SdlFontMetrics final : public TextFontMetrics {
 public:
  explicit SdlFontMetrics(TTF_Font* font) : font_(font) {}

  int Width(std::string_view utf8) override {
    piece_.assign(utf8);  // SDL_ttf reads up to a terminating zero
    int width = 0;
    return TTF_SizeUTF8(font_, piece_.c_str(), &width, nullptr) == 0 ? width : 0;
  }
  int LineSkip() const override { return TTF_FontLineSkip(font_); }
  int Height() const override { return TTF_FontHeight(font_); }
  int Ascent() const override { return TTF_FontAscent(font_); }

 private:
  TTF_Font* font_;
  std::string piece_;
};

// Lays the coverage of a rendered piece (its pixels' alpha) over the canvas at (left, top).
void Composite(SDL_Surface* glyphs, Color color, int left, int top, TextCanvas& canvas) {
  const SDL_PixelFormat* format = glyphs->format;
  if (format->BytesPerPixel != 4 || format->Amask == 0) {
    Log::Warning(std::string("text came in an unexpected pixel format: ") +
                 SDL_GetPixelFormatName(format->format));
    return;
  }
  if (SDL_MUSTLOCK(glyphs)) SDL_LockSurface(glyphs);
  // The byte of each 32-bit pixel that holds its alpha.
  const int alphaByte =
      SDL_BYTEORDER == SDL_LIL_ENDIAN ? format->Ashift / 8 : 3 - format->Ashift / 8;
  canvas.BlendCoverage(left, top, glyphs->w, glyphs->h,
                       static_cast<const uint8_t*>(glyphs->pixels) + alphaByte, glyphs->pitch, 4,
                       color);
  if (SDL_MUSTLOCK(glyphs)) SDL_UnlockSurface(glyphs);
}

}  // namespace

SdlTextRasterizer::SdlTextRasterizer(std::string fontFolder) : fontFolder_(std::move(fontFolder)) {
  ready_ = TTF_Init() == 0;
  if (!ready_) Log::Error(std::string("text cannot be drawn: ") + TTF_GetError());
}

SdlTextRasterizer::~SdlTextRasterizer() {
  fonts_.clear();  // the fonts close before the library does
  if (ready_) TTF_Quit();
}

SdlTextRasterizer::Font* SdlTextRasterizer::FontFor(int pixelSize, bool bold) {
  auto [slot, added] = fonts_.try_emplace({pixelSize, bold});
  if (added) {
    const std::string path = fontFolder_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    auto font = std::make_unique<Font>();
    font->ttf = TTF_OpenFont(path.c_str(), pixelSize);
    if (font->ttf) {
      slot->second = std::move(font);
    } else {
      // Remembered as missing, so the error is logged once and not on every text.
      Log::Error("could not open font " + path + ": " + TTF_GetError());
    }
  }
  return slot->second.get();
}

TextExtent SdlTextRasterizer::Measure(const TextRasterRequest& request) {
  if (!ready_) return {};
  Font* font = FontFor(TextLayout::PixelSize(request), request.bold);
  if (!font) return {};
  SdlFontMetrics metrics(font->ttf);
  const TextLayout layout(request, metrics);
  return {layout.width(), layout.height(), layout.brokeWord()};
}

TextImage SdlTextRasterizer::Rasterize(const TextRasterRequest& request) {
  if (!ready_) return {};
  Font* font = FontFor(TextLayout::PixelSize(request), request.bold);
  if (!font) return {};

  SdlFontMetrics metrics(font->ttf);
  const TextLayout layout(request, metrics);
  if (layout.empty()) return {};

  TextCanvas canvas(layout.width(), layout.height());
  std::string piece;
  for (const TextLayout::Piece& at : layout.pieces()) {
    piece.assign(layout.Text(at));
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font->ttf, piece.c_str(), {255, 255, 255, 255});
    if (!glyphs) {
      Log::Warning("could not draw text \"" + piece + "\": " + TTF_GetError());
      continue;
    }
    Composite(glyphs, request.runs[at.run].color, at.x, at.y, canvas);
    SDL_FreeSurface(glyphs);
  }
  return canvas.Take();
}

}  // namespace quadrille
