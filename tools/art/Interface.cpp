// Interface pictures: buttons and panels that stretch by 9-slice, the coin, the gift box, the
// tutorial hand, the plain white pixel (tinted by the game, also black for dimming the screen)
// and the game's background.
#include <cmath>
#include <numbers>

#include "Drawings.h"
#include "Shapes.h"

namespace quadrille::art {

namespace {

// Button: a raised pill whose lower lip shows its thickness. Every gradient stays inside the
// top and bottom borders so the stretched middle is one flat colour and the slices meet cleanly.
constexpr int kButtonWidth = 180;
constexpr int kButtonHeight = 110;
constexpr int kButtonRadius = 36;
constexpr int kButtonLip = 10;
constexpr int kButtonSide = 44;
constexpr int kButtonTop = 40;
constexpr int kButtonBottom = 52;

void PaintButton(cairo_t* cr, const Tint& tint) {
  const double w = kButtonWidth;
  const double h = kButtonHeight;
  const double faceHeight = h - kButtonLip;

  RoundedRect(cr, 1, 1, w - 2, h - 2, kButtonRadius);
  SetColor(cr, tint.dark);
  cairo_fill_preserve(cr);
  SetColor(cr, Mix(tint.dark, palette::kOutline, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  RoundedRect(cr, 3, 3, w - 6, faceHeight - 4, kButtonRadius - 2);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, h);
  AddStop(face, 0, Mix(tint.base, tint.light, 0.6));
  AddStop(face, (kButtonTop - 4) / h, tint.base);
  AddStop(face, (h - kButtonBottom) / h, tint.base);
  AddStop(face, faceHeight / h, Mix(tint.base, tint.dark, 0.2));
  cairo_set_source(cr, face);
  cairo_fill(cr);
  cairo_pattern_destroy(face);

  // Gloss band across the top, inside the top border.
  RoundedRect(cr, 16, 8, w - 32, 20, 10);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 8, 0, 28);
  AddStop(gloss, 0, palette::kWhite, 0.6);
  AddStop(gloss, 1, palette::kWhite, 0.1);
  cairo_set_source(cr, gloss);
  cairo_fill(cr);
  cairo_pattern_destroy(gloss);
}

// Panel: a light card with a deep rim and a soft shadow under its lower edge.
constexpr int kPanelSize = 220;
constexpr int kPanelRadius = 44;
constexpr int kPanelShadow = 8;
constexpr int kPanelBorder = 56;
constexpr int kPanelBottomBorder = 64;

void PaintPanel(cairo_t* cr) {
  const double w = kPanelSize;
  const double h = kPanelSize;
  const double body = h - kPanelShadow;
  const Tint& tint = palette::kPanel;

  RoundedRect(cr, 0, kPanelShadow, w, body, kPanelRadius);
  SetColor(cr, palette::kOutline, 0.35);
  cairo_fill(cr);

  RoundedRect(cr, 0, 0, w, body, kPanelRadius);
  SetColor(cr, palette::kPanelRim);
  cairo_fill(cr);

  RoundedRect(cr, 6, 6, w - 12, body - 12, kPanelRadius - 6);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, h);
  AddStop(face, 0, tint.light);
  AddStop(face, (kPanelBorder - 10) / h, tint.base);
  AddStop(face, (h - kPanelBottomBorder) / h, tint.base);
  AddStop(face, (body - 6) / h, Mix(tint.base, tint.dark, 0.7));
  cairo_set_source(cr, face);
  cairo_fill(cr);
  cairo_pattern_destroy(face);

  RoundedRect(cr, 6.75, 6.75, w - 13.5, body - 13.5, kPanelRadius - 6.75);
  SetColor(cr, palette::kWhite, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Dark panel: a deep translucent navy plate for headers and the score bar, so the background
// shows through. Its lit rim runs all the way round at one width, and the sheen stays inside the
// top border, so the panel stretches cleanly.
constexpr int kDarkPanelSize = 160;
constexpr int kDarkPanelRadius = 30;
constexpr int kDarkPanelBorder = 40;

void PaintDarkPanel(cairo_t* cr) {
  const double size = kDarkPanelSize;
  RoundedRect(cr, 1, 1, size - 2, size - 2, kDarkPanelRadius);
  SetColor(cr, palette::kPanelDark, 0.72);
  cairo_fill(cr);

  // A sheen along the top edge.
  cairo_save(cr);
  RoundedRect(cr, 1, 1, size - 2, size - 2, kDarkPanelRadius);
  cairo_clip(cr);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, 0, kDarkPanelBorder - 4);
  AddStop(sheen, 0, palette::kPanelDarkRim, 0.22);
  AddStop(sheen, 1, palette::kPanelDarkRim, 0.0);
  cairo_set_source(cr, sheen);
  cairo_paint(cr);
  cairo_pattern_destroy(sheen);
  cairo_restore(cr);

  RoundedRect(cr, 2, 2, size - 4, size - 4, kDarkPanelRadius - 1);
  SetColor(cr, palette::kPanelDarkRim, 0.4);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundedRect(cr, 0.5, 0.5, size - 1, size - 1, kDarkPanelRadius + 0.5);
  SetColor(cr, palette::kOutline, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void PaintCoin(cairo_t* cr) {
  const Tint& gold = palette::kGold;
  constexpr double kCx = 50;
  constexpr double kCy = 47;
  constexpr double kRadius = 42;

  // The coin's edge, seen below its face.
  cairo_arc(cr, kCx, kCy + 5, kRadius, 0, 2 * kPi);
  SetColor(cr, gold.dark);
  cairo_fill_preserve(cr);
  SetColor(cr, Mix(gold.dark, palette::kOutline, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  cairo_arc(cr, kCx, kCy, kRadius, 0, 2 * kPi);
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, kCy - kRadius, 0, kCy + kRadius);
  AddStop(rim, 0, gold.light);
  AddStop(rim, 1, gold.base);
  cairo_set_source(cr, rim);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(rim);
  SetColor(cr, Mix(gold.dark, palette::kOutline, 0.3));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  // The sunken inner disc, shaded the other way round.
  cairo_arc(cr, kCx, kCy, kRadius - 9, 0, 2 * kPi);
  cairo_pattern_t* disc = cairo_pattern_create_linear(0, kCy - kRadius, 0, kCy + kRadius);
  AddStop(disc, 0, gold.base);
  AddStop(disc, 1, Mix(gold.light, gold.base, 0.3));
  cairo_set_source(cr, disc);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(disc);
  SetColor(cr, gold.dark, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  const ShapePath star = [](cairo_t* c, double inset) {
    RoundedPolygon(c, StarCorners(kCx, kCy + 1, 21 - inset * 1.6, 9.5 - inset, 5),
                   2.5 - inset * 0.5);
  };
  const Tint starTint{gold.light, Mix(gold.base, gold.light, 0.3), gold.base};
  PaintEmbossed(cr, star, starTint, kCy - 21, kCy + 18);

  // Shine.
  cairo_save(cr);
  cairo_arc(cr, kCx, kCy, kRadius - 3, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_arc(cr, kCx - 14, kCy - 22, 9, 0, 2 * kPi);
  SetColor(cr, palette::kWhite, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
}

void PaintGiftBox(cairo_t* cr) {
  const Tint& box = palette::kGift;
  const Tint& ribbon = palette::kGold;
  const Rgb outline = Mix(box.dark, palette::kOutline, 0.5);

  // Bow loops behind the lid.
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_translate(cr, 50 + side * 15, 24);
    cairo_rotate(cr, side * -0.45);
    cairo_scale(cr, 1.0, 0.62);
    cairo_arc(cr, 0, 0, 15, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, ribbon.base);
    cairo_fill_preserve(cr);
    SetColor(cr, ribbon.dark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 50 + side * 15, 24);
    cairo_rotate(cr, side * -0.45);
    cairo_scale(cr, 1.0, 0.5);
    cairo_arc(cr, side * 2, 0, 6.5, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, ribbon.dark, 0.8);
    cairo_fill(cr);
  }

  // The box.
  RoundedRect(cr, 16, 44, 68, 50, 6);
  cairo_pattern_t* body = cairo_pattern_create_linear(16, 0, 84, 0);
  AddStop(body, 0, box.base);
  AddStop(body, 1, box.dark);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  SetColor(cr, outline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_rectangle(cr, 43, 44, 14, 50);
  SetColor(cr, ribbon.base);
  cairo_fill(cr);
  cairo_rectangle(cr, 43, 44, 4, 50);
  SetColor(cr, ribbon.light);
  cairo_fill(cr);

  // The lid.
  RoundedRect(cr, 10, 32, 80, 18, 5);
  cairo_pattern_t* lid = cairo_pattern_create_linear(0, 32, 0, 50);
  AddStop(lid, 0, box.light);
  AddStop(lid, 1, box.base);
  cairo_set_source(cr, lid);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(lid);
  SetColor(cr, outline);
  cairo_stroke(cr);
  cairo_rectangle(cr, 42, 32, 16, 18);
  SetColor(cr, ribbon.base);
  cairo_fill(cr);
  cairo_rectangle(cr, 42, 32, 5, 18);
  SetColor(cr, ribbon.light);
  cairo_fill(cr);
  RoundedRect(cr, 13, 34, 74, 4, 2);
  SetColor(cr, palette::kWhite, 0.4);
  cairo_fill(cr);

  // The knot.
  RoundedRect(cr, 43, 22, 14, 13, 4);
  SetColor(cr, ribbon.base);
  cairo_fill_preserve(cr);
  SetColor(cr, ribbon.dark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The tutorial's pointing hand, index finger up.
void PaintHand(cairo_t* cr) {
  const Tint& skin = palette::kSkin;
  const Rgb outline = Mix(skin.dark, palette::kOutline, 0.45);
  const auto fill = [&](double top, double bottom) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(30, top, 100, bottom);
    AddStop(pattern, 0, skin.light);
    AddStop(pattern, 1, skin.base);
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
    SetColor(cr, outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  };

  // Sleeve.
  RoundedRect(cr, 44, 100, 50, 18, 5);
  SetColor(cr, palette::kButtonBlue.base);
  cairo_fill_preserve(cr);
  SetColor(cr, palette::kButtonBlue.dark);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Thumb, folded across the palm's left side.
  cairo_save(cr);
  cairo_translate(cr, 40, 74);
  cairo_rotate(cr, -0.7);
  RoundedRect(cr, -9, -18, 18, 36, 9);
  cairo_restore(cr);
  fill(56, 92);
  // Palm.
  RoundedRect(cr, 42, 56, 52, 48, 16);
  fill(56, 104);
  // Folded fingers.
  for (int i = 0; i < 3; ++i) {
    RoundedRect(cr, 58 + i * 12.0, 52 + i * 2.0, 14, 24 - i * 2.0, 7);
    fill(52, 76);
  }
  // Index finger.
  RoundedRect(cr, 42, 8, 18, 64, 9);
  fill(8, 72);
  RoundedRect(cr, 46, 12, 6, 14, 3);
  SetColor(cr, palette::kWhite, 0.55);
  cairo_fill(cr);
}

void PaintBackground(cairo_t* cr, double width, double height) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
  AddStop(sky, 0, palette::kBackgroundTop);
  AddStop(sky, 1, palette::kBackgroundBottom);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // A soft glow behind where the board sits.
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(width / 2, height * 0.45, 0, width / 2, height * 0.45, width);
  AddStop(glow, 0, palette::kSlotEdge, 0.18);
  AddStop(glow, 1, palette::kSlotEdge, 0.0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
}

}  // namespace

bool DrawInterface(SpriteSheetWriter& writer) {
  constexpr int kPpu = kInterfacePixelsPerUnit;
  // The background is two smooth gradients, stretched over the whole screen and filtered: a
  // quarter of a phone's pixels loses nothing to the eye, and decoding it is a quarter of the
  // work before the first frame (the picture at 540 x 960 was the slowest of all to decode).
  constexpr int kBackgroundWidth = 270;
  constexpr int kBackgroundHeight = 480;
  bool ok = true;
  ok &= writer.Add({"pixel", 8, 8, kPpu}, [](cairo_t* cr) {
    SetColor(cr, palette::kWhite);
    cairo_paint(cr);
  });
  const std::array<int, 4> buttonBorder{kButtonSide, kButtonBottom, kButtonSide, kButtonTop};
  ok &= writer.Add({"button", kButtonWidth, kButtonHeight, kPpu, 0.5, 0.5, buttonBorder},
                   [](cairo_t* cr) { PaintButton(cr, palette::kButton); });
  ok &= writer.Add({"button_blue", kButtonWidth, kButtonHeight, kPpu, 0.5, 0.5, buttonBorder},
                   [](cairo_t* cr) { PaintButton(cr, palette::kButtonBlue); });
  ok &= writer.Add({"panel",
                    kPanelSize,
                    kPanelSize,
                    kPpu,
                    0.5,
                    0.5,
                    {kPanelBorder, kPanelBottomBorder, kPanelBorder, kPanelBorder}},
                   PaintPanel);
  ok &= writer.Add({"panel_dark",
                    kDarkPanelSize,
                    kDarkPanelSize,
                    kPpu,
                    0.5,
                    0.5,
                    {kDarkPanelBorder, kDarkPanelBorder, kDarkPanelBorder, kDarkPanelBorder}},
                   PaintDarkPanel);
  ok &= writer.Add({"coin", 100, 100, kPpu}, PaintCoin);
  ok &= writer.Add({"gift_box", 100, 100, kPpu}, PaintGiftBox);
  ok &= writer.Add({"hand", 120, 120, kPpu}, PaintHand);
  ok &= writer.Add({"background", kBackgroundWidth, kBackgroundHeight, kPpu},
                   [](cairo_t* cr) { PaintBackground(cr, kBackgroundWidth, kBackgroundHeight); });
  return ok;
}

}  // namespace quadrille::art
