// Draws text with SDL_ttf in DejaVu Sans into straight-alpha RGBA pixels, laid out by the rules
// every text backend shares (TextLayout): coloured runs, word wrapping, line alignment and
// spacing. Needs no display.
//
// Implements: DejaVu Sans regular and bold at any pixel size (each font opened once and kept),
// measured and drawn by SDL_ttf (hinted by FreeType) for the shared layout.
// Does not: other fonts or fallback fonts for missing glyphs, italics, shaping of complex scripts,
// right-to-left text, outlines or shadows; vertical placement is the engine's.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/ITextRasterizer.h"

namespace quadrille {

class SdlTextRasterizer final : public ITextRasterizer {
 public:
  explicit SdlTextRasterizer(std::string fontFolder = "/usr/share/fonts/truetype/dejavu");
  ~SdlTextRasterizer() override;
  SdlTextRasterizer(const SdlTextRasterizer&) = delete;
  SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

  TextImage Rasterize(const TextRasterRequest& request) override;
  TextExtent Measure(const TextRasterRequest& request) override;

 private:
  struct Font;
  // Opened on first use and kept, one per size and weight; nullptr when the file cannot be read.
  Font* FontFor(int pixelSize, bool bold);

  std::string fontFolder_;
  bool ready_ = false;
  std::map<std::pair<int, bool>, std::unique_ptr<Font>> fonts_;
};

}  // namespace quadrille
