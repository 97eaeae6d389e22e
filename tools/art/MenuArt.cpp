// The menu's and the settings' pictures: round raised buttons in the button colours, the white
// symbols that sit on them (play, challenge, levels, ranking, language, rate) and the on/off
// switch in its two looks. They share the glossy, outlined style of the other icons.
#include <cmath>
#include <string>
#include <vector>

#include "Drawings.h"
#include "Shapes.h"

namespace quadrille::art {

namespace {

constexpr int kIconPixels = 100;
// A round button: a disc whose lower lip shows its thickness, a little taller than wide.
constexpr int kRoundWidth = 160;
constexpr int kRoundHeight = 170;
constexpr double kRoundLip = 10;
// The switch: a pill track with a knob at one end.
constexpr int kSwitchWidth = 180;
constexpr int kSwitchHeight = 100;

void Disc(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
}

void PaintRoundButton(cairo_t* cr, const Tint& tint) {
  const double w = kRoundWidth;
  const double r = w / 2 - 2;
  const double cx = w / 2;
  const double faceY = r + 2;
  // The lip, then the outline round face and lip together.
  Disc(cr, cx, faceY + kRoundLip, r);
  SetColor(cr, tint.dark);
  cairo_fill_preserve(cr);
  SetColor(cr, Mix(tint.dark, palette::kOutline, 0.5));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  Disc(cr, cx, faceY, r);
  SetColor(cr, Mix(tint.dark, palette::kOutline, 0.5));
  cairo_fill(cr);

  Disc(cr, cx, faceY, r - 3);
  cairo_pattern_t* face = cairo_pattern_create_radial(cx, faceY - r * 0.45, r * 0.1, cx, faceY, r);
  AddStop(face, 0, Mix(tint.base, tint.light, 0.75));
  AddStop(face, 0.55, tint.base);
  AddStop(face, 1, Mix(tint.base, tint.dark, 0.35));
  cairo_set_source(cr, face);
  cairo_fill(cr);
  cairo_pattern_destroy(face);

  // Gloss: a soft crescent over the upper part of the face.
  cairo_save(cr);
  cairo_translate(cr, cx, faceY - r * 0.52);
  cairo_scale(cr, r * 0.62, r * 0.28);
  Disc(cr, 0, 0, 1);
  cairo_restore(cr);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, faceY - r * 0.8, 0, faceY - r * 0.24);
  AddStop(gloss, 0, palette::kWhite, 0.6);
  AddStop(gloss, 1, palette::kWhite, 0.05);
  cairo_set_source(cr, gloss);
  cairo_fill(cr);
  cairo_pattern_destroy(gloss);
}

void PaintPlay(cairo_t* cr) {
  const std::vector<Point> triangle = {{30, 16}, {86, 50}, {30, 84}};
  PaintSymbol(
      cr, [&](cairo_t* c) { RoundedPolygon(c, triangle, 8); }, GlyphStyle());
}

// A lightning bolt: the challenge never ends, it only gets faster.
void PaintChallenge(cairo_t* cr) {
  const std::vector<Point> bolt = {{60, 8},  {22, 56}, {46, 56}, {36, 92},
                                   {80, 40}, {54, 40}, {66, 8}};
  PaintSymbol(
      cr, [&](cairo_t* c) { RoundedPolygon(c, bolt, 3); }, GlyphStyle());
}

// Three by three level tiles.
void PaintLevels(cairo_t* cr) {
  PaintSymbol(
      cr,
      [](cairo_t* c) {
        for (int row = 0; row < 3; ++row) {
          for (int column = 0; column < 3; ++column) {
            RoundedRect(c, 14 + column * 26.0, 14 + row * 26.0, 20, 20, 5);
          }
        }
      },
      GlyphStyle());
}

// A podium of three steps, the winner's in the middle.
void PaintRanking(cairo_t* cr) {
  PaintSymbol(
      cr,
      [](cairo_t* c) {
        RoundedRect(c, 10, 52, 26, 36, 4);
        RoundedRect(c, 37, 30, 26, 58, 4);
        RoundedRect(c, 64, 62, 26, 26, 4);
        const std::vector<Point> star = StarCorners(50, 16, 12, 5.5, 5);
        RoundedPolygon(c, star, 1.5);
      },
      GlyphStyle());
}

// A globe: the disc with its meridians and parallels cut through.
void PaintLanguage(cairo_t* cr) {
  PaintSymbol(
      cr, [](cairo_t* c) { Disc(c, 50, 50, 38); }, GlyphStyle());
  SetColor(cr, Mix(palette::kButtonBlue.dark, palette::kOutline, 0.4));
  cairo_set_line_width(cr, 4.5);
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_scale(cr, 0.42, 1.0);
  Disc(cr, 0, 0, 36);
  cairo_restore(cr);
  cairo_stroke(cr);
  cairo_move_to(cr, 50, 13);
  cairo_line_to(cr, 50, 87);
  cairo_move_to(cr, 13, 50);
  cairo_line_to(cr, 87, 50);
  cairo_move_to(cr, 20, 31);
  cairo_line_to(cr, 80, 31);
  cairo_move_to(cr, 20, 69);
  cairo_line_to(cr, 80, 69);
  cairo_stroke(cr);
}

void PaintRate(cairo_t* cr) {
  PaintSymbol(
      cr, [](cairo_t* c) { RoundedPolygon(c, StarCorners(50, 53, 44, 19, 5), 5); }, GlyphStyle());
}

void PaintSwitch(cairo_t* cr, bool on) {
  const double w = kSwitchWidth;
  const double h = kSwitchHeight;
  const double radius = h / 2 - 6;
  const Tint& track = on ? palette::kButton : palette::kMagnetTile;
  // The sunken track.
  RoundedRect(cr, 4, 8, w - 8, h - 12, radius);
  SetColor(cr, Mix(track.dark, palette::kOutline, 0.45));
  cairo_fill(cr);
  RoundedRect(cr, 7, 11, w - 14, h - 18, radius - 3);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, 11, 0, h - 7);
  AddStop(face, 0, track.dark);
  AddStop(face, 0.45, track.base);
  AddStop(face, 1, Mix(track.base, track.light, 0.4));
  cairo_set_source(cr, face);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
  // The knob, raised, at the end the state names.
  const double knobRadius = h / 2 - 4;
  const double kx = on ? w - knobRadius - 4 : knobRadius + 4;
  const double ky = h / 2 - 1;
  Disc(cr, kx, ky + 4, knobRadius);
  SetColor(cr, palette::kOutline, 0.35);
  cairo_fill(cr);
  Disc(cr, kx, ky, knobRadius);
  SetColor(cr, palette::kOutline);
  cairo_fill(cr);
  Disc(cr, kx, ky, knobRadius - 3);
  cairo_pattern_t* knob =
      cairo_pattern_create_radial(kx, ky - knobRadius * 0.4, 2, kx, ky, knobRadius);
  AddStop(knob, 0, palette::kWhite);
  AddStop(knob, 1, palette::kGlyph.dark);
  cairo_set_source(cr, knob);
  cairo_fill(cr);
  cairo_pattern_destroy(knob);
}

}  // namespace

bool DrawMenuArt(SpriteSheetWriter& writer) {
  constexpr int kPpu = kInterfacePixelsPerUnit;
  bool ok = true;
  const struct {
    const char* name;
    const Tint* tint;
  } rounds[] = {
      {"button_round_green", &palette::kButton},  {"button_round_blue", &palette::kButtonBlue},
      {"button_round_orange", &palette::kOrange}, {"button_round_purple", &palette::kPurple},
      {"button_round_pink", &palette::kStarTile},
  };
  for (const auto& round : rounds) {
    const Tint tint = *round.tint;
    ok &= writer.Add({round.name, kRoundWidth, kRoundHeight, kPpu},
                     [tint](cairo_t* cr) { PaintRoundButton(cr, tint); });
  }
  const struct {
    const char* name;
    void (*paint)(cairo_t*);
  } icons[] = {
      {"icon_play", PaintPlay},         {"icon_challenge", PaintChallenge},
      {"icon_levels", PaintLevels},     {"icon_ranking", PaintRanking},
      {"icon_language", PaintLanguage}, {"icon_rate", PaintRate},
  };
  for (const auto& icon : icons) {
    ok &= writer.Add({icon.name, kIconPixels, kIconPixels, kPpu}, icon.paint);
  }
  ok &= writer.Add({"switch_on", kSwitchWidth, kSwitchHeight, kPpu},
                   [](cairo_t* cr) { PaintSwitch(cr, true); });
  ok &= writer.Add({"switch_off", kSwitchWidth, kSwitchHeight, kPpu},
                   [](cairo_t* cr) { PaintSwitch(cr, false); });
  return ok;
}

}  // namespace quadrille::art
