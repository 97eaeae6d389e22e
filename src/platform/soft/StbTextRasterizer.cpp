// Text through stb_truetype; what it implements and what not: StbTextRasterizer.h.

#include "platform/soft/StbTextRasterizer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/Log.h"
#include "platform/soft/TextCanvas.h"
#include "platform/soft/TextFontMetrics.h"
#include "platform/soft/TextLayout.h"
#include "platform/soft/TextUtf8.h"

// The font reader's code, compiled here alone and kept to this file (its functions static), so
// that it cannot clash with another copy linked into the same program.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace quadrille {

namespace {

// FreeType's fixed-point steps, which SDL_ttf's sizes come from: scales in 16.16, distances in
// 26.6 (1/64 pixel), products rounded to nearest.
int64_t DivFix(int64_t a, int64_t b) {
  return b > 0 ? ((a << 16) + b / 2) / b : 0;
}
int64_t MulFix(int64_t a, int64_t b) {
  const int64_t ab = a * b;
  return (ab + 0x8000 - (ab < 0 ? 1 : 0)) >> 16;  // arithmetic shift, as FreeType's
}
int Ceil26(int64_t x) {
  return static_cast<int>(((x + 63) & -64) / 64);
}
int Round26(int64_t x) {
  return static_cast<int>(((x + 32) & -64) / 64);
}

uint32_t ReadU32(const std::vector<unsigned char>& data, size_t at) {
  return (uint32_t{data[at]} << 24) | (uint32_t{data[at + 1]} << 16) |
         (uint32_t{data[at + 2]} << 8) | uint32_t{data[at + 3]};
}

// Whether the file's table directory and every table it names lie within the file. The reader
// trusts the offsets in a font, so a file cut short must not reach it.
bool TablesWithinFile(const std::vector<unsigned char>& data) {
  if (data.size() < 12) return false;
  const size_t tables = (size_t{data[4]} << 8) | data[5];
  if (data.size() < 12 + tables * 16) return false;
  for (size_t i = 0; i < tables; ++i) {
    const size_t entry = 12 + i * 16;
    const uint64_t offset = ReadU32(data, entry + 8);
    const uint64_t length = ReadU32(data, entry + 12);
    if (offset + length > data.size()) return false;
  }
  return true;
}

}  // namespace

struct StbTextRasterizer::Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int unitsPerEm = 0;
  int ascender = 0;  // font units, from the horizontal header, as FreeType reads them
  int descender = 0;
  int lineGap = 0;
  int weight = 0;  // 0 regular, 1 bold: part of the glyph keys
};

// One face at one pixel size, measured as SDL_ttf measures it: a piece's width covers both its
// advances and its ink, from the leftmost of the pen's start and the first ink.
class StbTextRasterizer::Metrics final : public TextFontMetrics {
 public:
  Metrics(StbTextRasterizer& owner, Face& face, int pixelSize)
      : owner_(owner), face_(face), pixelSize_(pixelSize) {
    const int64_t scale = DivFix(int64_t{pixelSize} * 64, face.unitsPerEm);
    ascent_ = Ceil26(MulFix(face.ascender, scale));
    // Rounded up from the whole span, not as the sum of the rounded ascent and descent.
    height_ = Ceil26(MulFix(int64_t{face.ascender} - face.descender, scale));
    lineSkip_ = Ceil26(MulFix(int64_t{face.ascender} - face.descender + face.lineGap, scale));
  }

  // Where a piece's ink and advances reach, from the pen's start.
  struct Extent {
    int left = 0;  // 0 or less: ink left of the pen's start
    int right = 0;
  };

  Extent Measure(std::string_view utf8) {
    Extent extent;
    int pen = 0;
    for (size_t at = 0; at < utf8.size();) {
      const Glyph& glyph = owner_.GlyphFor(face_, pixelSize_, TextUtf8::Next(utf8, at));
      if (glyph.width > 0) {
        extent.left = std::min(extent.left, pen + glyph.left);
        extent.right = std::max(extent.right, pen + glyph.left + glyph.width);
      }
      pen += glyph.advance;
    }
    extent.right = std::max(extent.right, pen);
    return extent;
  }

  int Width(std::string_view utf8) override {
    const Extent extent = Measure(utf8);
    return extent.right - extent.left;
  }
  int LineSkip() const override { return lineSkip_; }
  int Height() const override { return height_; }
  int Ascent() const override { return ascent_; }

 private:
  StbTextRasterizer& owner_;
  Face& face_;
  int pixelSize_;
  int ascent_ = 0;
  int height_ = 0;
  int lineSkip_ = 0;
};

StbTextRasterizer::StbTextRasterizer(std::string fontFolder, size_t glyphBudgetBytes)
    : fontFolder_(std::move(fontFolder)), glyphBudgetBytes_(glyphBudgetBytes) {}

StbTextRasterizer::~StbTextRasterizer() = default;

StbTextRasterizer::Face* StbTextRasterizer::FaceFor(bool bold) {
  const int weight = bold ? 1 : 0;
  if (tried_[weight]) return faces_[weight].get();
  tried_[weight] = true;  // a font that cannot be read is reported once, not on every text

  const std::string path = fontFolder_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
  auto face = std::make_unique<Face>();
  face->weight = weight;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error("could not open font " + path);
    return nullptr;
  }
  face->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (!TablesWithinFile(face->data)) {
    Log::Error("font " + path + " is not a font file, or is cut short");
    return nullptr;
  }
  const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
  if (offset < 0 || stbtt_InitFont(&face->info, face->data.data(), offset) == 0) {
    Log::Error("font " + path + " cannot be read");
    return nullptr;
  }
  const float emScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
  face->unitsPerEm = emScale > 0.0f ? static_cast<int>(1.0f / emScale + 0.5f) : 0;
  if (face->unitsPerEm <= 0) {
    Log::Error("font " + path + " has no size");
    return nullptr;
  }
  stbtt_GetFontVMetrics(&face->info, &face->ascender, &face->descender, &face->lineGap);
  faces_[weight] = std::move(face);
  return faces_[weight].get();
}

const StbTextRasterizer::Glyph& StbTextRasterizer::GlyphFor(Face& face, int pixelSize,
                                                            char32_t code) {
  const uint64_t key = (uint64_t{static_cast<uint32_t>(pixelSize)} << 22) |
                       (uint64_t{static_cast<uint32_t>(face.weight)} << 21) | code;
  auto [slot, added] = glyphs_.try_emplace(key);
  Glyph& glyph = slot->second;
  if (!added) return glyph;

  // A code point the font lacks is its glyph 0, the missing-glyph box.
  const int index = stbtt_FindGlyphIndex(&face.info, static_cast<int>(code));
  const int64_t scale = DivFix(int64_t{pixelSize} * 64, face.unitsPerEm);
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(&face.info, index, &advance, &bearing);
  glyph.advance = Round26(MulFix(advance, scale));  // hinted advances are whole pixels

  const float pixels = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(pixelSize));
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&face.info, index, pixels, pixels, &x0, &y0, &x1, &y1);
  if (x1 > x0 && y1 > y0) {
    glyph.left = x0;
    glyph.top = y0;
    glyph.width = x1 - x0;
    glyph.height = y1 - y0;
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
    stbtt_MakeGlyphBitmap(&face.info, glyph.coverage.data(), glyph.width, glyph.height, glyph.width,
                          pixels, pixels, index);
  }
  glyphBytes_ += sizeof(Glyph) + glyph.coverage.size();
  return glyph;
}

TextExtent StbTextRasterizer::Measure(const TextRasterRequest& request) {
  Face* face = FaceFor(request.bold);
  if (!face) return {};
  Metrics metrics(*this, *face, TextLayout::PixelSize(request));
  const TextLayout layout(request, metrics);
  return {layout.width(), layout.height(), layout.brokeWord()};
}

TextImage StbTextRasterizer::Rasterize(const TextRasterRequest& request) {
  Face* face = FaceFor(request.bold);
  if (!face) return {};
  // Dropped here, between texts, so that no glyph in use goes.
  if (glyphBytes_ > glyphBudgetBytes_) {
    glyphs_.clear();
    glyphBytes_ = 0;
  }

  const int pixelSize = TextLayout::PixelSize(request);
  Metrics metrics(*this, *face, pixelSize);
  const TextLayout layout(request, metrics);
  if (layout.empty()) return {};

  TextCanvas canvas(layout.width(), layout.height());
  const int ascent = metrics.Ascent();
  for (const TextLayout::Piece& at : layout.pieces()) {
    const std::string_view text = layout.Text(at);
    const Metrics::Extent extent = metrics.Measure(text);
    const int width = extent.right - extent.left;
    if (width <= 0) continue;

    // The piece's coverage is gathered first and laid over the canvas once, so that where
    // glyphs touch a half-transparent run is no more opaque than elsewhere.
    int top = 0;
    int bottom = metrics.Height();
    std::vector<const Glyph*>& glyphs = pieceGlyphs_;
    glyphs.clear();
    for (size_t i = 0; i < text.size();) {
      const Glyph& glyph = GlyphFor(*face, pixelSize, TextUtf8::Next(text, i));
      glyphs.push_back(&glyph);
      if (glyph.width > 0) {
        top = std::min(top, ascent + glyph.top);
        bottom = std::max(bottom, ascent + glyph.top + glyph.height);
      }
    }
    const int rows = bottom - top;
    pieceCoverage_.assign(static_cast<size_t>(width) * static_cast<size_t>(rows), 0);
    int pen = -extent.left;
    for (const Glyph* glyph : glyphs) {
      for (int y = 0; y < glyph->height; ++y) {
        const uint8_t* from = &glyph->coverage[static_cast<size_t>(y) * glyph->width];
        uint8_t* to = &pieceCoverage_[static_cast<size_t>(ascent + glyph->top + y - top) * width +
                                      static_cast<size_t>(pen + glyph->left)];
        for (int x = 0; x < glyph->width; ++x) {
          to[x] = static_cast<uint8_t>(std::min(255, to[x] + from[x]));
        }
      }
      pen += glyph->advance;
    }
    canvas.BlendCoverage(at.x, at.y + top, width, rows, pieceCoverage_.data(), width, 1,
                         request.runs[at.run].color);
  }
  return canvas.Take();
}

}  // namespace quadrille
