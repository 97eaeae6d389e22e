// Draws text with stb_truetype in DejaVu Sans into straight-alpha RGBA pixels, laid out by the
// rules every text backend shares (TextLayout), for platforms without SDL_ttf such as the
// browser. Sizes follow SDL_ttf's: a font size is the pixels per em, and line heights, ascents
// and advances are rounded to whole pixels as FreeType's hinted metrics are, so a text comes out
// within a few pixels of the desktop's picture of it.
//
// Implements: DejaVuSans.ttf and DejaVuSans-Bold.ttf read from one folder (each once, on first
// use), any pixel size, coloured runs, wrapping, alignment and spacing by the shared layout,
// glyph coverage kept per size, weight and code point within a memory budget, ill-formed UTF-8
// drawn as U+FFFD, a code point the font lacks drawn as its missing-glyph box.
// Does not: kern (the desktop's SDL_ttf does not kern these fonts either, and the two must agree
// on sizes), hint, shape or reorder text, fall back to other fonts, or check a font file beyond
// its table directory (the fonts are the game's own; one cut short is refused).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ITextRasterizer.h"

namespace quadrille {

class StbTextRasterizer final : public ITextRasterizer {
 public:
  // Coverage of some thousands of glyphs at the game's sizes; dropped whole when it grows past.
  static constexpr size_t kDefaultGlyphBudgetBytes = size_t{4} << 20;

  explicit StbTextRasterizer(std::string fontFolder,
                             size_t glyphBudgetBytes = kDefaultGlyphBudgetBytes);
  ~StbTextRasterizer() override;
  StbTextRasterizer(const StbTextRasterizer&) = delete;
  StbTextRasterizer& operator=(const StbTextRasterizer&) = delete;

  TextImage Rasterize(const TextRasterRequest& request) override;
  TextExtent Measure(const TextRasterRequest& request) override;

  // The bytes of glyph coverage kept now.
  size_t glyphBytes() const { return glyphBytes_; }

 private:
  struct Face;
  class Metrics;

  // A glyph at one size: where its coverage sits from the pen on the baseline, and how far it
  // moves the pen.
  struct Glyph {
    int advance = 0;
    int left = 0;  // from the pen to the coverage's left column
    int top = 0;   // from the baseline to its top row, negative upwards
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // width × height bytes
  };

  // The font of that weight, read on first use; nullptr when it cannot be (logged once).
  Face* FaceFor(bool bold);
  const Glyph& GlyphFor(Face& face, int pixelSize, char32_t code);

  std::string fontFolder_;
  size_t glyphBudgetBytes_;
  std::unique_ptr<Face> faces_[2];
  bool tried_[2] = {false, false};
  std::unordered_map<uint64_t, Glyph> glyphs_;
  size_t glyphBytes_ = 0;
  // Reused from piece to piece.
  std::vector<const Glyph*> pieceGlyphs_;
  std::vector<uint8_t> pieceCoverage_;
};

}  // namespace quadrille
