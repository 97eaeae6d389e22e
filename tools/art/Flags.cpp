// The flags of the language menu: each language's flag on a rounded card with a soft shadow, a
// thin dark rim and a gloss across its top, so the row of flags matches the bevelled buttons.
// The flags are simplified to what reads at the size of a menu row.
#include <cmath>
#include <functional>
#include <vector>

#include "Drawings.h"
#include "Palette.h"
#include "Shapes.h"

namespace quadrille::art {

namespace {

// A flag card is 3:2, drawn at 120 × 80 pixels with room for its shadow.
constexpr int kFlagWidth = 132;
constexpr int kFlagHeight = 92;
constexpr double kCardX = 6;
constexpr double kCardY = 4;
constexpr double kCardWidth = 120;
constexpr double kCardHeight = 80;
constexpr double kCardRadius = 12;
constexpr double kShadowDrop = 5;

using FlagPainter = std::function<void(cairo_t* cr, double w, double h)>;

void Fill(cairo_t* cr, Rgb color, double x, double y, double w, double h) {
  SetColor(cr, color);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// Stripes across (horizontal) or down (vertical), of the given relative widths.
FlagPainter Stripes(std::vector<Rgb> colors, std::vector<double> weights, bool vertical) {
  return [colors, weights, vertical](cairo_t* cr, double w, double h) {
    double total = 0;
    for (double weight : weights)
      total += weight;
    double at = 0;
    for (size_t i = 0; i < colors.size(); ++i) {
      const double part = weights[i] / total;
      if (vertical) {
        Fill(cr, colors[i], at * w, 0, part * w + 0.5, h);
      } else {
        Fill(cr, colors[i], 0, at * h, w, part * h + 0.5);
      }
      at += part;
    }
  };
}

// A band of the given width along the line from a to b.
void Band(cairo_t* cr, Rgb color, double ax, double ay, double bx, double by, double width) {
  SetColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, ax, ay);
  cairo_line_to(cr, bx, by);
  cairo_stroke(cr);
}

void UnitedKingdom(cairo_t* cr, double w, double h) {
  const Rgb blue = Hex(0x012169), red = Hex(0xC8102E), white = Hex(0xFFFFFF);
  Fill(cr, blue, 0, 0, w, h);
  Band(cr, white, 0, 0, w, h, h * 0.2);
  Band(cr, white, w, 0, 0, h, h * 0.2);
  Band(cr, red, 0, 0, w, h, h * 0.07);
  Band(cr, red, w, 0, 0, h, h * 0.07);
  Band(cr, white, w / 2, 0, w / 2, h, h * 0.33);
  Band(cr, white, 0, h / 2, w, h / 2, h * 0.33);
  Band(cr, red, w / 2, 0, w / 2, h, h * 0.2);
  Band(cr, red, 0, h / 2, w, h / 2, h * 0.2);
}

void Brazil(cairo_t* cr, double w, double h) {
  Fill(cr, Hex(0x009C3B), 0, 0, w, h);
  SetColor(cr, Hex(0xFFDF00));
  cairo_move_to(cr, w * 0.5, h * 0.1);
  cairo_line_to(cr, w * 0.92, h * 0.5);
  cairo_line_to(cr, w * 0.5, h * 0.9);
  cairo_line_to(cr, w * 0.08, h * 0.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetColor(cr, Hex(0x002776));
  cairo_arc(cr, w * 0.5, h * 0.5, h * 0.25, 0, 2 * kPi);
  cairo_fill(cr);
  // The band across the globe, curving up like the motto's ribbon.
  SetColor(cr, Hex(0xFFFFFF));
  cairo_save(cr);
  cairo_arc(cr, w * 0.5, h * 0.5, h * 0.25, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_set_line_width(cr, h * 0.055);
  cairo_move_to(cr, w * 0.5 - h * 0.3, h * 0.47);
  cairo_curve_to(cr, w * 0.5 - h * 0.1, h * 0.38, w * 0.5 + h * 0.12, h * 0.42, w * 0.5 + h * 0.3,
                 h * 0.58);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Turkey(cairo_t* cr, double w, double h) {
  const Rgb red = Hex(0xE30A17), white = Hex(0xFFFFFF);
  Fill(cr, red, 0, 0, w, h);
  const double cx = w * 0.4, cy = h * 0.5;
  SetColor(cr, white);
  cairo_arc(cr, cx, cy, h * 0.25, 0, 2 * kPi);
  cairo_fill(cr);
  SetColor(cr, red);
  cairo_arc(cr, cx + h * 0.0625, cy, h * 0.2, 0, 2 * kPi);
  cairo_fill(cr);
  SetColor(cr, white);
  const std::vector<Point> star = StarCorners(cx + h * 0.33, cy, h * 0.125, h * 0.05, 5);
  cairo_move_to(cr, star[0].x, star[0].y);
  for (size_t i = 1; i < star.size(); ++i)
    cairo_line_to(cr, star[i].x, star[i].y);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The card: shadow, the flag clipped to the rounded shape, gloss, rim.
void PaintCard(cairo_t* cr, const FlagPainter& flag) {
  SetColor(cr, palette::kOutline, 0.35);
  RoundedRect(cr, kCardX, kCardY + kShadowDrop, kCardWidth, kCardHeight, kCardRadius);
  cairo_fill(cr);

  cairo_save(cr);
  RoundedRect(cr, kCardX, kCardY, kCardWidth, kCardHeight, kCardRadius);
  cairo_clip(cr);
  cairo_translate(cr, kCardX, kCardY);
  flag(cr, kCardWidth, kCardHeight);
  // Light falls from above: a gloss over the upper half, a little shade along the bottom.
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 0, 0, kCardHeight);
  AddStop(gloss, 0.0, Hex(0xFFFFFF), 0.38);
  AddStop(gloss, 0.45, Hex(0xFFFFFF), 0.06);
  AddStop(gloss, 0.5, Hex(0xFFFFFF), 0.0);
  AddStop(gloss, 1.0, Hex(0x000000), 0.18);
  cairo_set_source(cr, gloss);
  cairo_paint(cr);
  cairo_pattern_destroy(gloss);
  cairo_restore(cr);

  RoundedRect(cr, kCardX + 1, kCardY + 1, kCardWidth - 2, kCardHeight - 2, kCardRadius - 1);
  SetColor(cr, palette::kOutline, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

}  // namespace

bool DrawFlags(SpriteSheetWriter& writer) {
  const struct {
    const char* name;
    FlagPainter paint;
  } flags[] = {
      {"flag_en", UnitedKingdom},
      {"flag_es", Stripes({Hex(0xC60B1E), Hex(0xFFC400), Hex(0xC60B1E)}, {1, 2, 1}, false)},
      {"flag_fr", Stripes({Hex(0x0055A4), Hex(0xFFFFFF), Hex(0xEF4135)}, {1, 1, 1}, true)},
      {"flag_de", Stripes({Hex(0x111111), Hex(0xDD0000), Hex(0xFFCE00)}, {1, 1, 1}, false)},
      {"flag_it", Stripes({Hex(0x009246), Hex(0xFFFFFF), Hex(0xCE2B37)}, {1, 1, 1}, true)},
      {"flag_pt", Brazil},
      {"flag_nl", Stripes({Hex(0xAE1C28), Hex(0xFFFFFF), Hex(0x21468B)}, {1, 1, 1}, false)},
      {"flag_pl", Stripes({Hex(0xFFFFFF), Hex(0xDC143C)}, {1, 1}, false)},
      {"flag_tr", Turkey},
      {"flag_ru", Stripes({Hex(0xFFFFFF), Hex(0x0039A6), Hex(0xD52B1E)}, {1, 1, 1}, false)},
  };
  bool ok = true;
  for (const auto& flag : flags) {
    const FlagPainter paint = flag.paint;
    ok &= writer.Add({flag.name, kFlagWidth, kFlagHeight, kInterfacePixelsPerUnit},
                     [paint](cairo_t* cr) { PaintCard(cr, paint); });
  }
  return ok;
}

}  // namespace quadrille::art
