// Decorations: the bee that flies off the menu, and the faint tile of ghost blocks that scrolls
// slowly behind the menu and the game. The bee is drawn in the raised, glossy style of the icons
// and faces left; the game mirrors it to fly right.
#include <cmath>
#include <vector>

#include "Drawings.h"
#include "Shapes.h"

namespace quadrille::art {

namespace {

constexpr int kBeeWidth = 200;
constexpr int kBeeHeight = 160;
// The tile: 256 pixels at the interface's 100 a unit, 2.56 world units square.
constexpr int kTilePixels = 256;

// The bee's stripes and head: a warm near-black, softer than the outline.
constexpr Rgb kBeeDark = Hex(0x2A2238);
constexpr Rgb kWing = Hex(0xDDF4FF);
constexpr Rgb kCheek = Hex(0xFF8FA0);

SymbolStyle RaisedStyle(const Tint& tint) {
  SymbolStyle style;
  style.fillTop = tint.light;
  style.fillMiddle = tint.base;
  style.fillBottom = Mix(tint.base, tint.dark, 0.5);
  style.outline = palette::kOutline;
  style.outlineWidth = 3;
  style.shadowOffset = 3;
  style.shadowAlpha = 0.3;
  style.bevel = 1.5;
  style.gloss = 0.3;
  return style;
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double degrees) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, Radians(degrees));
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// A wing: a pale, see-through leaf with a white rim and one vein.
void PaintWing(cairo_t* cr, double cx, double cy, double rx, double ry, double degrees,
               double alpha) {
  EllipsePath(cr, cx, cy, rx, ry, degrees);
  SetColor(cr, kWing, alpha);
  cairo_fill_preserve(cr);
  SetColor(cr, palette::kWhite, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, Radians(degrees));
  cairo_move_to(cr, -rx * 0.7, 0);
  cairo_curve_to(cr, -rx * 0.2, -ry * 0.25, rx * 0.3, -ry * 0.2, rx * 0.7, 0);
  cairo_restore(cr);
  SetColor(cr, palette::kWhite, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void PaintBee(cairo_t* cr) {
  const double bodyX = 112;
  const double bodyY = 100;
  const double bodyRx = 58;
  const double bodyRy = 40;
  // The far wing behind the body.
  PaintWing(cr, 124, 50, 30, 20, -35, 0.55);

  // The sting, then the body over its root.
  RoundedPolygon(cr, {{166, 92}, {192, 104}, {166, 114}}, 3);
  SetColor(cr, kBeeDark);
  cairo_fill(cr);
  PaintSymbol(
      cr, [&](cairo_t* c) { EllipsePath(c, bodyX, bodyY, bodyRx, bodyRy, 4); },
      RaisedStyle(palette::kYellow));
  // Stripes across the body, clipped to it, curved with its roundness.
  cairo_save(cr);
  EllipsePath(cr, bodyX, bodyY, bodyRx - 1.5, bodyRy - 1.5, 4);
  cairo_clip(cr);
  for (double x : {96.0, 128.0, 158.0}) {
    cairo_move_to(cr, x - 7, bodyY - bodyRy - 4);
    cairo_curve_to(cr, x + 3, bodyY - 12, x + 3, bodyY + 12, x - 7, bodyY + bodyRy + 4);
    cairo_line_to(cr, x + 8, bodyY + bodyRy + 4);
    cairo_curve_to(cr, x + 18, bodyY + 12, x + 18, bodyY - 12, x + 8, bodyY - bodyRy - 4);
    cairo_close_path(cr);
  }
  SetColor(cr, kBeeDark, 0.92);
  cairo_fill(cr);
  // The gloss again over the stripes, so they sit on the round body.
  EllipsePath(cr, bodyX - 6, bodyY - 20, bodyRx * 0.7, bodyRy * 0.32, 4);
  SetColor(cr, palette::kWhite, 0.28);
  cairo_fill(cr);
  cairo_restore(cr);
  EllipsePath(cr, bodyX, bodyY, bodyRx, bodyRy, 4);
  SetColor(cr, palette::kOutline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);

  // Antennae, curling forward from the head.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 4);
  SetColor(cr, kBeeDark);
  cairo_move_to(cr, 48, 64);
  cairo_curve_to(cr, 42, 44, 30, 34, 20, 36);
  cairo_move_to(cr, 60, 62);
  cairo_curve_to(cr, 60, 40, 52, 26, 42, 22);
  cairo_stroke(cr);
  for (const Point tip : {Point{20, 36}, Point{42, 22}}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, tip.x, tip.y, 6, 0, 2 * kPi);
  }
  SetColor(cr, kBeeDark);
  cairo_fill(cr);

  // The head, dark and glossy, with a big eye looking ahead and a rosy cheek.
  const Tint head{Mix(kBeeDark, palette::kWhite, 0.35), kBeeDark,
                  Mix(kBeeDark, palette::kOutline, 0.5)};
  PaintSymbol(
      cr,
      [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 56, 96, 32, 0, 2 * kPi);
      },
      RaisedStyle(head));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 46, 88, 12, 0, 2 * kPi);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 42, 89, 7, 0, 2 * kPi);
  SetColor(cr, palette::kOutline);
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 40, 86, 2.5, 0, 2 * kPi);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
  EllipsePath(cr, 58, 110, 7, 5, 0);
  SetColor(cr, kCheek, 0.8);
  cairo_fill(cr);
  // A small smile.
  cairo_arc(cr, 40, 106, 8, Radians(30), Radians(120));
  SetColor(cr, palette::kWhite, 0.85);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);

  // The near wing over everything, lighter still.
  PaintWing(cr, 100, 46, 34, 22, -20, 0.6);
}

// A ghost of a block, turned a little: a rounded square outline with a faint face.
void GhostBlock(cairo_t* cr, double cx, double cy, double size, double degrees, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, Radians(degrees));
  RoundedRect(cr, -size / 2, -size / 2, size, size, size * 0.18);
  cairo_restore(cr);
  SetColor(cr, palette::kSlotEdge, alpha * 0.45);
  cairo_fill_preserve(cr);
  SetColor(cr, palette::kSlotEdge, alpha);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Sparse and faint, so the board and pieces keep the eye. The blocks are turned and the tile's
// repeat is not the board's cell pitch, so through the board's see-through slots the pattern
// never reads as cells. Every motif lies inside the tile, so the tiles meet without seams.
void PaintBackgroundTile(cairo_t* cr) {
  GhostBlock(cr, 66, 70, 70, 14, 0.10);
  GhostBlock(cr, 178, 178, 50, -20, 0.08);
  GhostBlock(cr, 190, 62, 30, 28, 0.07);
  GhostBlock(cr, 58, 196, 36, -9, 0.07);
  for (const Point dot : {Point{132, 108}, Point{222, 226}, Point{104, 232}}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, dot.x, dot.y, 3, 0, 2 * kPi);
  }
  SetColor(cr, palette::kWhite, 0.12);
  cairo_fill(cr);
}

}  // namespace

bool DrawDecorations(SpriteSheetWriter& writer) {
  bool ok = writer.Add({"bee", kBeeWidth, kBeeHeight, kInterfacePixelsPerUnit}, PaintBee);
  ok &= writer.Add({"background_tile", kTilePixels, kTilePixels, kInterfacePixelsPerUnit},
                   PaintBackgroundTile);
  return ok;
}

}  // namespace quadrille::art
