// The marks of the ranking and the level list: the medals of the first three places (a disc of
// gold, silver or bronze on a ribbon, with a raised star, in the glossy style of the coin and the
// trophy) and the round page dot (white, tinted by the game).
#include <cmath>
#include <numbers>

#include "Drawings.h"
#include "Shapes.h"

namespace quadrille::art {
namespace {

constexpr int kMedalPixels = 100;
constexpr Tint kBronze{Hex(0xF6C79E), Hex(0xCD7F3A), Hex(0x7A4216)};

void PaintMedal(cairo_t* cr, const Tint& metal, const Tint& ribbon) {
  // Two ribbon tails behind the disc, each a band slanting out from the top.
  for (const double side : {-1.0, 1.0}) {
    PaintSymbol(
        cr,
        [side](cairo_t* c) {
          cairo_move_to(c, 50 + side * 4, 6);
          cairo_line_to(c, 50 + side * 24, 6);
          cairo_line_to(c, 50 + side * 14, 46);
          cairo_line_to(c, 50 - side * 6, 46);
          cairo_close_path(c);
        },
        TintStyle(ribbon, 2, 0.35));
  }
  PaintSymbol(
      cr,
      [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 50, 60, 32, 0, 2 * std::numbers::pi);
      },
      TintStyle(metal, 2, 0.35));
  // An inner ring and a star, raised from the disc.
  const ShapePath ring = [](cairo_t* c, double inset) {
    cairo_new_sub_path(c);
    cairo_arc(c, 50, 60, 23 - inset, 0, 2 * std::numbers::pi);
  };
  PaintEmbossed(cr, ring, {metal.dark, metal.base, metal.light}, 37, 83);
  const ShapePath star = [](cairo_t* c, double inset) {
    RoundedPolygon(c, StarCorners(50, 61, 16 - inset * 1.6, 7 - inset, 5), 1.5);
  };
  PaintEmbossed(cr, star, {palette::kWhite, metal.light, metal.base}, 45, 77);
}

}  // namespace

bool DrawListArt(SpriteSheetWriter& writer) {
  bool ok = true;
  ok &= writer.Add({"page_dot", 48, 48, kInterfacePixelsPerUnit}, [](cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 24, 24, 18, 0, 2 * std::numbers::pi);
    SetColor(cr, palette::kOutline, 0.5);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 24, 24, 15, 0, 2 * std::numbers::pi);
    SetColor(cr, palette::kWhite);
    cairo_fill(cr);
  });
  ok &= writer.Add({"medal_1", kMedalPixels, kMedalPixels, kInterfacePixelsPerUnit},
                   [](cairo_t* cr) { PaintMedal(cr, palette::kGold, palette::kRed); });
  ok &= writer.Add({"medal_2", kMedalPixels, kMedalPixels, kInterfacePixelsPerUnit},
                   [](cairo_t* cr) { PaintMedal(cr, palette::kSteel, palette::kBlue); });
  ok &= writer.Add({"medal_3", kMedalPixels, kMedalPixels, kInterfacePixelsPerUnit},
                   [](cairo_t* cr) { PaintMedal(cr, kBronze, palette::kGreen); });
  return ok;
}

}  // namespace quadrille::art
