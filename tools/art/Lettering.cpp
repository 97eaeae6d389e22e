// Lettering drawn as pictures: the digits of the score number that flies up from cleared lines,
// the combo words shown when one move clears several lines, and the game's title logo. All of it
// is DejaVu Sans Bold turned into paths, so it can be outlined, bent and glossed like the blocks.
#include <cairo-ft.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Drawings.h"
#include "Shapes.h"

namespace quadrille::art {

namespace {

constexpr const char* kFamily = "DejaVu Sans";

void SelectFont(cairo_t* cr, double size) {
  cairo_select_font_face(cr, kFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  // Unhinted outlines: the shapes depend on the font file alone, not on the machine's settings.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Cairo finds fonts by name through fontconfig, which quietly substitutes another font when the
// one asked for is missing. A substitute would change every picture, so it is refused instead.
bool LetteringFontIsThere() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  SelectFont(cr, 64);
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  std::string family;
  std::string style;
  if (cairo_scaled_font_get_type(font) == CAIRO_FONT_TYPE_FT) {
    FT_Face face = cairo_ft_scaled_font_lock_face(font);
    if (face != nullptr) {
      family = face->family_name != nullptr ? face->family_name : "";
      style = face->style_name != nullptr ? face->style_name : "";
    }
    cairo_ft_scaled_font_unlock_face(font);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  if (family == kFamily && style == "Bold") return true;
  const std::string found = family.empty() ? "no font" : "'" + family + " " + style + "'";
  std::cerr << "quadrille_art: lettering needs the font DejaVu Sans Bold (Debian package "
               "fonts-dejavu-core), but "
            << found << " was found instead\n";
  return false;
}

struct PathDeleter {
  void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};
using SharedPath = std::shared_ptr<cairo_path_t>;

struct TextBox {
  double width = 0;   // ink width
  double height = 0;  // ink height
};

TextBox MeasureInk(cairo_t* cr, const std::string& text, double size) {
  SelectFont(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return {extents.width, extents.height};
}

// A gentle arch: how far a word is lifted at x, most in its middle and not at all at its ends.
struct Arch {
  double cx = 0;
  double halfWidth = 1;
  double height = 0;
  double operator()(double x) const {
    const double t = std::clamp((x - cx) / halfWidth, -1.0, 1.0);
    return height * (1 - t * t);
  }
};

// The outline of `text` with its ink centred on (cx, cy), bent up into an arch `arch` pixels high
// in its middle. Flattened to lines first, so bending moves every point of every curve.
SharedPath TextOutline(cairo_t* cr, const std::string& text, double size, double cx, double cy,
                       double arch = 0) {
  cairo_save(cr);
  SelectFont(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - extents.x_bearing - extents.width / 2,
                cy - extents.y_bearing - extents.height / 2);
  cairo_text_path(cr, text.c_str());
  cairo_set_tolerance(cr, 0.02);
  cairo_path_t* path = cairo_copy_path_flat(cr);
  cairo_new_path(cr);
  cairo_restore(cr);
  const Arch bend{cx, std::max(extents.width / 2, 1.0), arch};
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    cairo_path_data_t* element = &path->data[i];
    for (int point = 1; point < element->header.length; ++point)
      element[point].point.y -= bend(element[point].point.x);
  }
  return SharedPath(path, PathDeleter{});
}

SymbolPath Draw(SharedPath path) {
  return [path](cairo_t* cr) { cairo_append_path(cr, path.get()); };
}

// Score digits: white with a dark outline, all the same size so a number can be laid out at a
// fixed step, their ink sharing one baseline and centred on the picture.
constexpr int kDigitWidth = 64;
constexpr int kDigitHeight = 90;
constexpr double kDigitOutline = 5;
constexpr double kDigitShadow = 4;

SymbolStyle DigitStyle() {
  SymbolStyle style;
  style.fillTop = palette::kGlyph.light;
  style.fillMiddle = palette::kGlyph.base;
  style.fillBottom = palette::kGlyph.dark;
  style.outline = palette::kOutline;
  style.outlineWidth = kDigitOutline;
  style.shadowOffset = kDigitShadow;
  style.shadowAlpha = 0.5;
  style.bevel = 1.5;
  style.gloss = 0;
  return style;
}

// The font size at which the widest and the tallest digit fit inside the picture with their
// outline and shadow.
double DigitFontSize(cairo_t* cr) {
  double widest = 0;
  double tallest = 0;
  for (char digit = '0'; digit <= '9'; ++digit) {
    const TextBox box = MeasureInk(cr, std::string(1, digit), 100);
    widest = std::max(widest, box.width);
    tallest = std::max(tallest, box.height);
  }
  const double room = 2 * kDigitOutline + 4;
  return 100 * std::min((kDigitWidth - room) / widest,
                        (kDigitHeight - room - 2 * kDigitShadow) / tallest);
}

// The digits share the ink box of "0" so that they stand on one baseline.
void PaintDigit(cairo_t* cr, char digit, double size) {
  const TextBox zero = MeasureInk(cr, "0", size);
  const std::string text(1, digit);
  const TextBox ink = MeasureInk(cr, text, size);
  const double cy = kDigitHeight / 2.0 - kDigitShadow / 2;
  // Centre this digit's ink across, but keep the bottom of "0" as the baseline.
  SharedPath path =
      TextOutline(cr, text, size, kDigitWidth / 2.0, cy + (zero.height - ink.height) / 2);
  PaintSymbol(cr, Draw(path), DigitStyle());
}

void PaintPlus(cairo_t* cr, double size) {
  const TextBox zero = MeasureInk(cr, "0", size);
  const double cx = kDigitWidth / 2.0;
  const double cy = kDigitHeight / 2.0 - kDigitShadow / 2;
  const double arm = std::min(zero.width, zero.height) / 2;
  const double half = arm * 0.3;
  const std::vector<Point> cross = {
      {cx - half, cy - arm}, {cx + half, cy - arm}, {cx + half, cy - half},
      {cx + arm, cy - half}, {cx + arm, cy + half}, {cx + half, cy + half},
      {cx + half, cy + arm}, {cx - half, cy + arm}, {cx - half, cy + half},
      {cx - arm, cy + half}, {cx - arm, cy - half}, {cx - half, cy - half},
  };
  PaintSymbol(
      cr, [cross](cairo_t* c) { RoundedPolygon(c, cross, 2.5); }, DigitStyle());
}

// Combo words: one colour per level, rising from green to gold as more lines go at once.
constexpr int kComboWidth = 512;
constexpr int kComboHeight = 192;
constexpr double kComboMaxFont = 104;
constexpr double kComboOutline = 5;
constexpr double kComboOuterOutline = 4;

struct Combo {
  const char* word;
  Tint tint;
};

constexpr Combo kCombos[] = {
    {"Good", palette::kGreen},
    {"Great", palette::kCyan},
    {"Excellent", palette::kBlue},
    {"Amazing", palette::kPurple},
    {"Unbelievable", palette::kGoldLettering},
};

void PaintCombo(cairo_t* cr, const Combo& combo, int level) {
  const Tint& tint = combo.tint;
  const double rim = kComboOutline + kComboOuterOutline;
  const double room = kComboWidth - 2 * rim - 24;
  const TextBox natural = MeasureInk(cr, combo.word, 100);
  const double size = std::min(kComboMaxFont, 100 * room / natural.width);
  const TextBox ink = MeasureInk(cr, combo.word, size);
  // Longer words bend more, so each reads as a banner rather than a line of type.
  const double arch = ink.width * 0.06;
  const double cy = kComboHeight / 2.0 + arch / 2 - 2;
  SharedPath path = TextOutline(cr, combo.word, size, kComboWidth / 2.0, cy, arch);

  SymbolStyle style;
  style.fillTop = Mix(tint.light, palette::kWhite, 0.2);
  style.fillMiddle = tint.base;
  style.fillBottom = Mix(tint.base, tint.dark, 0.6);
  style.outline = palette::kWhite;
  style.outlineWidth = kComboOutline;
  style.outerOutline = Mix(tint.dark, palette::kOutline, 0.55);
  style.outerOutlineWidth = kComboOuterOutline;
  style.shadowOffset = 6;
  style.shadowAlpha = 0.5;
  style.bevel = 1.5;
  style.gloss = 0.4;
  style.lift = Arch{kComboWidth / 2.0, ink.width / 2, arch};
  PaintSymbol(cr, Draw(path), style);

  // The bigger the combo, the more it twinkles.
  struct Spot {
    double x;
    double y;
    double radius;
  };
  const double left = kComboWidth / 2.0 - ink.width / 2;
  const double right = kComboWidth / 2.0 + ink.width / 2;
  const double top = cy - ink.height / 2 - arch;
  const Spot spots[] = {{right - 6, top + 4, 20},
                        {left + 10, cy + ink.height / 2 - 6, 14},
                        {right - ink.width * 0.3, top - 6, 12},
                        {left + ink.width * 0.22, top + 2, 11}};
  for (int i = 0; i < std::min(level, 4); ++i)
    PaintTwinkle(cr, spots[i].x, spots[i].y, spots[i].radius);
}

// The title: each letter on a bevelled tile of its own block colour, the tiles tilted and bobbing
// as if they had just been dropped into a row.
constexpr int kTitleWidth = 900;
constexpr int kTitleHeight = 220;

void PaintTitle(cairo_t* cr) {
  const std::string letters = "QUADRILLE";
  const Tint tints[] = {palette::kRed,    palette::kOrange, palette::kYellow,
                        palette::kGreen,  palette::kCyan,   palette::kBlue,
                        palette::kPurple, palette::kRed,    palette::kOrange};
  constexpr double kBigTile = 132;
  constexpr double kLetterTile = 88;
  constexpr double kGap = 4;
  const double total = kBigTile + 8 * kLetterTile + 8 * kGap;
  double x = (kTitleWidth - total) / 2;
  const double baseY = kTitleHeight / 2.0 + 6;
  for (size_t i = 0; i < letters.size(); ++i) {
    const double size = i == 0 ? kBigTile : kLetterTile;
    const double bob = i == 0 ? 0 : 10 * std::sin(static_cast<double>(i) * 1.9);
    const double tilt = (i % 2 == 0 ? -1 : 1) * (i == 0 ? 6.0 : 4.5) * kPi / 180;
    const double cx = x + size / 2;
    const double cy = baseY + bob + (i == 0 ? -8 : 10);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_translate(cr, -size / 2, -size / 2);
    // Shadow under the tile.
    RoundedRect(cr, 4, 8, size - 4, size - 2, size * 0.18);
    SetColor(cr, palette::kOutline, 0.35);
    cairo_fill(cr);
    PaintBevelledTile(cr, RoundedSquareShape(size, kTileMargin, size * 0.17), tints[i], size,
                      false);
    const Tint& tint = tints[i];
    const double letterSize = size * 0.86;
    SharedPath path =
        TextOutline(cr, std::string(1, letters[i]), letterSize, size / 2, size / 2 - size * 0.03);
    SymbolStyle style;
    style.fillTop = palette::kWhite;
    style.fillMiddle = palette::kGlyph.base;
    style.fillBottom = Mix(palette::kGlyph.dark, tint.light, 0.4);
    style.outline = Mix(tint.dark, palette::kOutline, 0.35);
    style.outlineWidth = size * 0.035;
    style.shadowOffset = size * 0.035;
    style.shadowAlpha = 0.4;
    style.bevel = 0;
    style.gloss = 0;
    PaintSymbol(cr, Draw(path), style);
    cairo_restore(cr);
    x += size + kGap;
  }
}

}  // namespace

bool DrawLettering(SpriteSheetWriter& writer) {
  if (!LetteringFontIsThere()) return false;
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* measure = cairo_create(scratch);
  const double digitSize = DigitFontSize(measure);
  cairo_destroy(measure);
  cairo_surface_destroy(scratch);

  bool ok = true;
  const SpriteSpec digitSpec{"", kDigitWidth, kDigitHeight, kCellPixels};
  for (char digit = '0'; digit <= '9'; ++digit) {
    SpriteSpec spec = digitSpec;
    spec.name = std::string("digit_") + digit;
    ok &= writer.Add(spec, [&](cairo_t* cr) { PaintDigit(cr, digit, digitSize); });
  }
  SpriteSpec plus = digitSpec;
  plus.name = "digit_plus";
  ok &= writer.Add(plus, [&](cairo_t* cr) { PaintPlus(cr, digitSize); });

  int level = 0;
  for (const Combo& combo : kCombos) {
    ++level;
    ok &= writer.Add({"combo_" + std::to_string(level), kComboWidth, kComboHeight, kCellPixels},
                     [&](cairo_t* cr) { PaintCombo(cr, combo, level - 1); });
  }
  ok &= writer.Add({"title", kTitleWidth, kTitleHeight, kInterfacePixelsPerUnit}, PaintTitle);
  return ok;
}

}  // namespace quadrille::art
