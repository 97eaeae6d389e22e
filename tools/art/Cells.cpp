// The board's own pictures: the empty slot a block sits in (square and hexagonal), the overlay
// that marks cells about to be cleared, and the overlay that dims cells when the game is over.
#include "Drawings.h"
#include "Shapes.h"

namespace quadrille::art {

namespace {

// A slot sunk into the board: dark and translucent so the background shows through, with a
// shadow along its upper edge and a faint lit rim along its lower edge.
void PaintSlot(cairo_t* cr, const TileShape& shape, double height) {
  shape.path(cr, 0);
  SetColor(cr, palette::kSlot, 0.5);
  cairo_fill(cr);

  cairo_save(cr);
  shape.path(cr, 0);
  cairo_clip(cr);
  shape.path(cr, 0);
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 0, height);
  AddStop(rim, 0, palette::kSlot, 0.65);
  AddStop(rim, 0.45, palette::kSlot, 0.1);
  AddStop(rim, 0.7, palette::kSlotEdge, 0.0);
  AddStop(rim, 1, palette::kSlotEdge, 0.28);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);
  cairo_restore(cr);

  shape.path(cr, 0.75);
  SetColor(cr, palette::kSlotEdge, 0.14);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A glow that brightens whatever it lies on; white, so the game can tint it.
void PaintHighlight(cairo_t* cr, const TileShape& shape) {
  shape.path(cr, 0);
  SetColor(cr, palette::kHighlight, 0.3);
  cairo_fill(cr);
  cairo_save(cr);
  shape.path(cr, 0);
  cairo_clip(cr);
  for (int ring = 0; ring < 8; ++ring) {
    shape.path(cr, 1 + ring * 2.0);
    SetColor(cr, palette::kHighlight, 0.5 * (1.0 - ring / 8.0));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  shape.path(cr, 1.5);
  SetColor(cr, palette::kHighlight, 0.95);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void PaintFade(cairo_t* cr, const TileShape& shape) {
  shape.path(cr, 0);
  SetColor(cr, palette::kFade, 0.72);
  cairo_fill(cr);
}

}  // namespace

bool DrawCells(SpriteSheetWriter& writer) {
  const TileShape square = RoundedSquareShape(kCellPixels, kTileMargin, kTileRadius);
  const TileShape hexagon = HexagonShape(kCellPixels, kHexCellHeight, kTileMargin, kHexRadius);
  const SpriteSpec squareSpec{"", kCellPixels, kCellPixels, kCellPixels};
  const SpriteSpec hexSpec{"", kCellPixels, kHexCellHeight, kCellPixels};
  auto named = [](SpriteSpec spec, const char* name) {
    spec.name = name;
    return spec;
  };
  bool ok = true;
  ok &= writer.Add(named(squareSpec, "cell_empty"),
                   [&](cairo_t* cr) { PaintSlot(cr, square, kCellPixels); });
  ok &= writer.Add(named(hexSpec, "cell_hex_empty"),
                   [&](cairo_t* cr) { PaintSlot(cr, hexagon, kHexCellHeight); });
  ok &= writer.Add(named(squareSpec, "cell_highlight"),
                   [&](cairo_t* cr) { PaintHighlight(cr, square); });
  ok &= writer.Add(named(hexSpec, "cell_hex_highlight"),
                   [&](cairo_t* cr) { PaintHighlight(cr, hexagon); });
  ok &= writer.Add(named(squareSpec, "cell_fade"), [&](cairo_t* cr) { PaintFade(cr, square); });
  ok &= writer.Add(named(hexSpec, "cell_hex_fade"), [&](cairo_t* cr) { PaintFade(cr, hexagon); });
  return ok;
}

}  // namespace quadrille::art
