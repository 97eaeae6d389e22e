// Interface icons. Those that sit on buttons (restart, home, settings, pause, sound, music, close,
// rotate) are white symbols with a dark outline, so they read on any button colour; the others
// (crown, trophy, hammer, calendar, lock, star, new pieces) are small coloured pictures in the
// same raised, glossy style as the blocks and the coin.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Drawings.h"
#include "Shapes.h"

namespace quadrille::art {

namespace {

// Every icon is drawn on a 100-pixel square: one world unit at the interface scale.
constexpr int kIconPixels = 100;

Point OnCircle(double cx, double cy, double radius, double degrees) {
  return {cx + radius * std::cos(Radians(degrees)), cy + radius * std::sin(Radians(degrees))};
}

// A bar with round ends from a to b.
void Bar(cairo_t* cr, Point a, Point b, double thickness) {
  const double angle = std::atan2(b.y - a.y, b.x - a.x);
  const double half = thickness / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x, b.y, half, angle - kPi / 2, angle + kPi / 2);
  cairo_arc(cr, a.x, a.y, half, angle + kPi / 2, angle + 3 * kPi / 2);
  cairo_close_path(cr);
}

// A band along a circle from angle a0 to a1 (degrees, clockwise on screen), with round ends.
void ArcBand(cairo_t* cr, double cx, double cy, double radius, double width, double a0, double a1) {
  const double half = width / 2;
  const Point end = OnCircle(cx, cy, radius, a1);
  const Point start = OnCircle(cx, cy, radius, a0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius + half, Radians(a0), Radians(a1));
  cairo_arc(cr, end.x, end.y, half, Radians(a1), Radians(a1) + kPi);
  cairo_arc_negative(cr, cx, cy, radius - half, Radians(a1), Radians(a0));
  cairo_arc(cr, start.x, start.y, half, Radians(a0) + kPi, Radians(a0) + 2 * kPi);
  cairo_close_path(cr);
}

// A curved arrow running clockwise round a circle from a0 to a1 (degrees), its head at a1.
void ArrowArc(cairo_t* cr, double cx, double cy, double radius, double width, double a0, double a1,
              double head) {
  const double half = width / 2;
  const Point start = OnCircle(cx, cy, radius, a0);
  // The head's length along the circle, as an angle.
  const double reach = head * 1.1 / radius * 180 / kPi;
  const Point outerWing = OnCircle(cx, cy, radius + half + head * 0.55, a1);
  const Point tip = OnCircle(cx, cy, radius, a1 + reach);
  const Point innerWing = OnCircle(cx, cy, radius - half - head * 0.55, a1);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius + half, Radians(a0), Radians(a1));
  cairo_line_to(cr, outerWing.x, outerWing.y);
  cairo_line_to(cr, tip.x, tip.y);
  cairo_line_to(cr, innerWing.x, innerWing.y);
  cairo_arc_negative(cr, cx, cy, radius - half, Radians(a1), Radians(a0));
  cairo_arc(cr, start.x, start.y, half, Radians(a0) + kPi, Radians(a0) + 2 * kPi);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double degrees) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, Radians(degrees));
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
}

// A hole: a circle traced the other way round, so the shape it lies in is cut through.
void Hole(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, radius, 2 * kPi, 0);
}

// --- Button symbols ---

void PaintRestart(cairo_t* cr) {
  PaintSymbol(
      cr, [](cairo_t* c) { ArrowArc(c, 50, 51, 27, 13, -60, 205, 13); }, GlyphStyle());
}

void PaintRotate(cairo_t* cr) {
  PaintSymbol(
      cr,
      [](cairo_t* c) {
        ArrowArc(c, 50, 50, 29, 11, -150, -20, 12);
        ArrowArc(c, 50, 50, 29, 11, 30, 160, 12);
      },
      GlyphStyle());
}

void PaintHome(cairo_t* cr) {
  const std::vector<Point> house = {{50, 14}, {90, 50}, {79, 50}, {79, 86}, {59, 86}, {59, 64},
                                    {41, 64}, {41, 86}, {21, 86}, {21, 50}, {10, 50}};
  PaintSymbol(
      cr,
      [&](cairo_t* c) {
        RoundedPolygon(c, house, 4);
        RoundedRect(c, 64, 18, 12, 22, 3);
      },
      GlyphStyle());
}

void PaintSettings(cairo_t* cr) {
  constexpr int kTeeth = 8;
  constexpr double kOuter = 41;
  constexpr double kRoot = 31;
  std::vector<Point> gear;
  for (int i = 0; i < kTeeth; ++i) {
    const double middle = 360.0 * i / kTeeth - 90;
    const double step = 360.0 / kTeeth;
    gear.push_back(OnCircle(50, 50, kRoot, middle - step * 0.36));
    gear.push_back(OnCircle(50, 50, kOuter, middle - step * 0.17));
    gear.push_back(OnCircle(50, 50, kOuter, middle + step * 0.17));
    gear.push_back(OnCircle(50, 50, kRoot, middle + step * 0.36));
  }
  PaintSymbol(
      cr,
      [&](cairo_t* c) {
        RoundedPolygon(c, gear, 3);
        Hole(c, 50, 50, 13);
      },
      GlyphStyle());
}

void PaintPause(cairo_t* cr) {
  PaintSymbol(
      cr,
      [](cairo_t* c) {
        RoundedRect(c, 27, 20, 17, 60, 6);
        RoundedRect(c, 56, 20, 17, 60, 6);
      },
      GlyphStyle());
}

void PaintClose(cairo_t* cr) {
  PaintSymbol(
      cr,
      [](cairo_t* c) {
        Bar(c, {24, 24}, {76, 76}, 17);
        Bar(c, {76, 24}, {24, 76}, 17);
      },
      GlyphStyle());
}

void Speaker(cairo_t* cr) {
  const std::vector<Point> cone = {{12, 37}, {30, 37}, {50, 18}, {50, 82}, {30, 63}, {12, 63}};
  RoundedPolygon(cr, cone, 4);
}

void SpeakerWaves(cairo_t* cr) {
  ArcBand(cr, 50, 50, 17, 7.5, -42, 42);
  ArcBand(cr, 50, 50, 32, 7.5, -45, 45);
}

void Notes(cairo_t* cr) {
  Ellipse(cr, 31, 72, 12, 9, -20);
  Ellipse(cr, 69, 64, 12, 9, -20);
  RoundedRect(cr, 35, 24, 8, 50, 2);
  RoundedRect(cr, 73, 16, 8, 50, 2);
  const std::vector<Point> beam = {{35, 22}, {81, 12}, {81, 28}, {35, 38}};
  RoundedPolygon(cr, beam, 3);
}

// "Off": the symbol with a red bar struck through it, a gap cut round the bar so it stands clear.
void PaintStruckThrough(cairo_t* cr, const SymbolPath& symbol) {
  const Point from{18, 16};
  const Point to{84, 84};
  cairo_push_group(cr);
  PaintSymbol(cr, symbol, GlyphStyle());
  Bar(cr, from, to, 11 + 2 * 3 + 6);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  PaintSymbol(
      cr, [&](cairo_t* c) { Bar(c, from, to, 11); }, TintStyle(palette::kRed));
}

void PaintSoundOn(cairo_t* cr) {
  PaintSymbol(
      cr,
      [](cairo_t* c) {
        Speaker(c);
        SpeakerWaves(c);
      },
      GlyphStyle());
}

void PaintSoundOff(cairo_t* cr) {
  PaintStruckThrough(cr, [](cairo_t* c) {
    Speaker(c);
    SpeakerWaves(c);
  });
}

void PaintMusicOn(cairo_t* cr) {
  PaintSymbol(cr, Notes, GlyphStyle());
}

void PaintMusicOff(cairo_t* cr) {
  PaintStruckThrough(cr, Notes);
}

// --- Pictures ---

void PaintCrown(cairo_t* cr) {
  const Tint& gold = palette::kGold;
  const std::vector<Point> crown = {{18, 74}, {10, 32}, {32, 50}, {50, 20},
                                    {68, 50}, {90, 32}, {82, 74}};
  PaintSymbol(
      cr,
      [&](cairo_t* c) {
        RoundedPolygon(c, crown, 3);
        Circle(c, 10, 30, 6);
        Circle(c, 50, 18, 6.5);
        Circle(c, 90, 30, 6);
      },
      TintStyle(gold));
  // The band across the bottom, a shade deeper, set with gems.
  const Tint band{gold.base, Mix(gold.base, gold.dark, 0.35), gold.dark};
  PaintSymbol(
      cr, [](cairo_t* c) { RoundedRect(c, 15, 66, 70, 18, 5); }, TintStyle(band));
  SymbolStyle gem = TintStyle(palette::kRed);
  gem.outlineWidth = 2;
  gem.shadowAlpha = 0;
  PaintSymbol(
      cr, [](cairo_t* c) { Circle(c, 50, 75, 5.5); }, gem);
  gem = TintStyle(palette::kCyan);
  gem.outlineWidth = 2;
  gem.shadowAlpha = 0;
  PaintSymbol(
      cr,
      [](cairo_t* c) {
        Circle(c, 30, 75, 4);
        Circle(c, 70, 75, 4);
      },
      gem);
}

void PaintTrophy(cairo_t* cr) {
  const Tint& gold = palette::kGold;
  // The plinth, in wood, under the cup.
  PaintSymbol(
      cr, [](cairo_t* c) { RoundedRect(c, 24, 80, 52, 12, 4); }, TintStyle(palette::kWood));
  PaintSymbol(
      cr,
      [](cairo_t* c) {
        // Handles, the bowl, the stem and the foot, as one gold piece.
        ArcBand(c, 25, 32, 12, 6.5, 80, 280);
        ArcBand(c, 75, 32, 12, 6.5, -100, 100);
        cairo_new_sub_path(c);
        cairo_move_to(c, 22, 14);
        cairo_line_to(c, 78, 14);
        cairo_curve_to(c, 78, 44, 68, 60, 50, 61);
        cairo_curve_to(c, 32, 60, 22, 44, 22, 14);
        cairo_close_path(c);
        RoundedRect(c, 44, 56, 12, 18, 2);
        RoundedRect(c, 32, 70, 36, 11, 4);
      },
      TintStyle(gold));
  const ShapePath star = [](cairo_t* c, double inset) {
    RoundedPolygon(c, StarCorners(50, 36, 13 - inset * 1.6, 6 - inset, 5), 1.5);
  };
  const Tint starTint{palette::kWhite, gold.light, gold.base};
  PaintEmbossed(cr, star, starTint, 23, 47);
}

void PaintHammer(cairo_t* cr) {
  cairo_save(cr);
  // Tilted about a point right of the middle, which centres the top-heavy hammer in the square.
  cairo_translate(cr, 58, 52);
  cairo_rotate(cr, Radians(-38));
  cairo_translate(cr, -50, -50);
  PaintSymbol(
      cr, [](cairo_t* c) { RoundedRect(c, 44, 34, 12, 60, 5); }, TintStyle(palette::kWood));
  PaintSymbol(
      cr,
      [](cairo_t* c) {
        RoundedRect(c, 18, 12, 64, 26, 6);
        RoundedRect(c, 40, 8, 20, 34, 4);
      },
      TintStyle(palette::kSteel));
  // The two striking faces, a shade darker than the head's sides.
  cairo_save(cr);
  RoundedRect(cr, 18, 12, 64, 26, 6);
  cairo_clip(cr);
  for (double x : {18.0, 72.0}) {
    cairo_rectangle(cr, x, 12, 10, 26);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 12, 0, 38);
    AddStop(face, 0, palette::kSteel.base);
    AddStop(face, 1, palette::kSteel.dark);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
  }
  cairo_restore(cr);
  for (double x : {28.0, 72.0}) {
    cairo_move_to(cr, x, 14);
    cairo_line_to(cr, x, 36);
  }
  SetColor(cr, Mix(palette::kSteel.dark, palette::kOutline, 0.5), 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PaintCalendar(cairo_t* cr) {
  const Tint& page = palette::kPanel;
  PaintSymbol(
      cr, [](cairo_t* c) { RoundedRect(c, 12, 20, 76, 70, 10); }, TintStyle(page));
  // The red top of the page.
  cairo_save(cr);
  RoundedRect(cr, 12, 20, 76, 70, 10);
  cairo_clip(cr);
  cairo_rectangle(cr, 12, 20, 76, 21);
  cairo_pattern_t* header = cairo_pattern_create_linear(0, 20, 0, 41);
  AddStop(header, 0, palette::kRed.light);
  AddStop(header, 1, palette::kRed.base);
  cairo_set_source(cr, header);
  cairo_fill(cr);
  cairo_pattern_destroy(header);
  cairo_rectangle(cr, 12, 41, 76, 2);
  SetColor(cr, palette::kRed.dark);
  cairo_fill(cr);
  cairo_restore(cr);
  RoundedRect(cr, 12, 20, 76, 70, 10);
  SetColor(cr, Mix(page.dark, palette::kOutline, 0.5));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Days: a small grid with today picked out.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      const double x = 20 + col * 16.0;
      const double y = 49 + row * 13.0;
      RoundedRect(cr, x, y, 12, 9, 2.5);
      const bool today = row == 1 && col == 2;
      SetColor(cr, today ? palette::kGold.base : page.dark, today ? 1.0 : 0.9);
      cairo_fill(cr);
    }
  }
  // Binder rings over the top edge.
  SymbolStyle ring = TintStyle(palette::kSteel);
  ring.outlineWidth = 2.5;
  PaintSymbol(
      cr,
      [](cairo_t* c) {
        RoundedRect(c, 28, 10, 9, 20, 4.5);
        RoundedRect(c, 63, 10, 9, 20, 4.5);
      },
      ring);
}

void PaintLock(cairo_t* cr) {
  PaintSymbol(
      cr,
      [](cairo_t* c) {
        ArcBand(c, 50, 36, 19, 10, 180, 360);
        RoundedRect(c, 26, 34, 10, 20, 3);
        RoundedRect(c, 64, 34, 10, 20, 3);
      },
      TintStyle(palette::kSteel));
  PaintSymbol(
      cr, [](cairo_t* c) { RoundedRect(c, 18, 44, 64, 46, 10); }, TintStyle(palette::kGold));
  // The keyhole.
  const std::vector<Point> slot = {{46, 64}, {54, 64}, {57, 80}, {43, 80}};
  RoundedPolygon(cr, slot, 2);
  Circle(cr, 50, 62, 7);
  SetColor(cr, Mix(palette::kGold.dark, palette::kOutline, 0.55));
  cairo_fill(cr);
}

void PaintSmallStar(cairo_t* cr) {
  PaintSymbol(
      cr, [](cairo_t* c) { RoundedPolygon(c, StarCorners(50, 53, 45, 20, 5), 5); },
      TintStyle(palette::kGold));
}

// Three small blocks, as a piece waiting in the tray, and a refresh badge over their corner.
void PaintNewPieces(cairo_t* cr) {
  constexpr double kBlock = 32;
  const TileShape tile = RoundedSquareShape(kBlock, 1, 6);
  const struct {
    double x;
    double y;
    Tint tint;
  } blocks[] = {{10, 10, palette::kRed}, {42, 10, palette::kBlue}, {10, 42, palette::kGreen}};
  for (const auto& block : blocks) {
    cairo_save(cr);
    cairo_translate(cr, block.x, block.y + 2);
    RoundedRect(cr, 1, 1, kBlock - 2, kBlock - 2, 6);
    SetColor(cr, palette::kOutline, 0.35);
    cairo_fill(cr);
    cairo_translate(cr, 0, -2);
    PaintBevelledTile(cr, tile, block.tint, kBlock, false);
    cairo_restore(cr);
  }
  PaintSymbol(
      cr, [](cairo_t* c) { Circle(c, 69, 69, 25); }, TintStyle(palette::kButton));
  SymbolStyle arrow = GlyphStyle();
  arrow.outlineWidth = 2.5;
  arrow.shadowOffset = 2;
  PaintSymbol(
      cr, [](cairo_t* c) { ArrowArc(c, 69, 70, 13, 7, -60, 200, 8); }, arrow);
}

}  // namespace

bool DrawIcons(SpriteSheetWriter& writer) {
  const struct {
    const char* name;
    void (*paint)(cairo_t*);
  } icons[] = {
      {"icon_crown", PaintCrown},
      {"icon_restart", PaintRestart},
      {"icon_home", PaintHome},
      {"icon_settings", PaintSettings},
      {"icon_pause", PaintPause},
      {"icon_sound_on", PaintSoundOn},
      {"icon_sound_off", PaintSoundOff},
      {"icon_music_on", PaintMusicOn},
      {"icon_music_off", PaintMusicOff},
      {"icon_close", PaintClose},
      {"icon_rotate", PaintRotate},
      {"icon_hammer", PaintHammer},
      {"icon_new_pieces", PaintNewPieces},
      {"icon_calendar", PaintCalendar},
      {"icon_trophy", PaintTrophy},
      {"icon_lock", PaintLock},
      {"icon_star_small", PaintSmallStar},
  };
  bool ok = true;
  for (const auto& icon : icons) {
    ok &= writer.Add({icon.name, kIconPixels, kIconPixels, kInterfacePixelsPerUnit}, icon.paint);
  }
  return ok;
}

}  // namespace quadrille::art
