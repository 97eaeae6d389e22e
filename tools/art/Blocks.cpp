// The normal blocks: one bevelled tile per colour, square for the square boards and hexagonal
// for the hexagonal board, all in the same style so a board full of them reads as one set; the
// flatter, brighter look a block has while its piece is held; and the soft shadow under a piece.
#include <numbers>
#include <string>

#include "Drawings.h"
#include "Shapes.h"

namespace quadrille::art {

namespace {

struct NamedTint {
  const char* name;
  Tint tint;
};

constexpr NamedTint kBlockColors[] = {
    {"red", palette::kRed},       {"orange", palette::kOrange}, {"yellow", palette::kYellow},
    {"green", palette::kGreen},   {"cyan", palette::kCyan},     {"blue", palette::kBlue},
    {"purple", palette::kPurple},
};

// A held block is lifted towards the player: it loses most of its bevel and catches more light.
void PaintFlatTile(cairo_t* cr, const TileShape& shape, const Tint& tint) {
  const double edge = 1.5;
  SymbolStyle style;
  style.fillTop = Mix(tint.base, tint.light, 0.6);
  style.fillMiddle = Mix(tint.base, tint.light, 0.25);
  style.fillBottom = Mix(tint.base, tint.light, 0.1);
  style.outline = Mix(tint.dark, palette::kOutline, 0.4);
  style.outlineWidth = edge;
  style.shadowAlpha = 0;
  style.bevel = 4;
  style.gloss = 0.3;
  PaintSymbol(
      cr, [&](cairo_t* c) { shape.path(c, edge); }, style);
  // The same glint as the raised block, so the two looks read as one block.
  SetColor(cr, palette::kWhite, 0.85);
  RoundedRect(cr, 22, 18, 22, 7, 3.5);
  cairo_fill(cr);
  cairo_arc(cr, 51, 21.5, 3.5, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
}

// The shadow a piece casts on the board: a dark rounded square that fades out towards its edges,
// built from nested squares that each add a little darkness.
void PaintBlockShadow(cairo_t* cr) {
  constexpr int kSteps = 16;
  constexpr double kOuter = 4;
  for (int step = 0; step < kSteps; ++step) {
    const double inset = kOuter + step;
    RoundedRect(cr, inset, inset, kCellPixels - 2 * inset, kCellPixels - 2 * inset,
                kTileRadius + 4 - step * 0.5);
    SetColor(cr, palette::kOutline, 0.04);
    cairo_fill(cr);
  }
}

}  // namespace

bool DrawBlocks(SpriteSheetWriter& writer) {
  bool ok = true;
  const TileShape square = RoundedSquareShape(kCellPixels, kTileMargin, kTileRadius);
  const TileShape hexagon = HexagonShape(kCellPixels, kHexCellHeight, kTileMargin, kHexRadius);
  for (const NamedTint& color : kBlockColors) {
    ok &= writer.Add({std::string("block_") + color.name, kCellPixels, kCellPixels, kCellPixels},
                     [&](cairo_t* cr) { PaintBevelledTile(cr, square, color.tint, kCellPixels); });
    ok &= writer.Add(
        {std::string("block_hex_") + color.name, kCellPixels, kHexCellHeight, kCellPixels},
        [&](cairo_t* cr) { PaintBevelledTile(cr, hexagon, color.tint, kCellPixels); });
  }
  for (const NamedTint& color : kBlockColors) {
    ok &=
        writer.Add({std::string("block_flat_") + color.name, kCellPixels, kCellPixels, kCellPixels},
                   [&](cairo_t* cr) { PaintFlatTile(cr, square, color.tint); });
  }
  ok &= writer.Add({"block_shadow", kCellPixels, kCellPixels, kCellPixels}, PaintBlockShadow);
  return ok;
}

}  // namespace quadrille::art
