// The special blocks and block states: star, colour and magnet blocks, the wooden obstacle, and
// the two strengths of ice laid over a frozen block. Each special has a symbol of its own shape
// as well as a tile colour of its own, so it reads even to a player who cannot tell colours: a
// colour block in its goal colour carries a round badge with a tick, in the wrong colour it is
// dimmed, hatched and carries a diamond badge with a cross; one layer of ice shows one snowflake,
// two layers two.
#include <cmath>
#include <numbers>

#include "Drawings.h"
#include "Shapes.h"

namespace quadrille::art {

namespace {

constexpr double kMid = kCellPixels / 2.0;
// Symbols sit a little above the middle because the tile's face is lifted.
constexpr double kSymbolY = kMid - 3;

TileShape BlockShape() {
  return RoundedSquareShape(kCellPixels, kTileMargin, kTileRadius);
}

void PaintStarBlock(cairo_t* cr) {
  PaintBevelledTile(cr, BlockShape(), palette::kStarTile, kCellPixels, false);
  const ShapePath star = [](cairo_t* c, double inset) {
    RoundedPolygon(c, StarCorners(kMid, kSymbolY + 2, 42 - inset * 1.6, 19 - inset, 5),
                   4 - inset * 0.5);
  };
  PaintEmbossed(cr, star, palette::kGold, kSymbolY - 40, kSymbolY + 36);
}

void PaintColorBlock(cairo_t* cr) {
  PaintBevelledTile(cr, BlockShape(), palette::kColorTile, kCellPixels, false);
  const Tint wedges[] = {palette::kRed,  palette::kOrange, palette::kYellow, palette::kGreen,
                         palette::kCyan, palette::kBlue,   palette::kPurple};
  constexpr int kWedges = 7;
  constexpr double kRadius = 36;
  const double cy = kSymbolY;

  cairo_arc(cr, kMid, cy + 3, kRadius + 3, 0, 2 * kPi);
  SetColor(cr, palette::kOutline, 0.3);
  cairo_fill(cr);
  for (int i = 0; i < kWedges; ++i) {
    const double a0 = -kPi / 2 + 2 * kPi * i / kWedges;
    const double a1 = -kPi / 2 + 2 * kPi * (i + 1) / kWedges;
    cairo_move_to(cr, kMid, cy);
    cairo_arc(cr, kMid, cy, kRadius, a0, a1);
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_radial(kMid, cy, 6, kMid, cy, kRadius);
    AddStop(fill, 0, wedges[i].light);
    AddStop(fill, 1, wedges[i].base);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
  }
  // Gloss across the upper half of the wheel.
  cairo_save(cr);
  cairo_arc(cr, kMid, cy, kRadius, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, cy - kRadius, 0, cy + 4);
  AddStop(gloss, 0, palette::kWhite, 0.55);
  AddStop(gloss, 1, palette::kWhite, 0.0);
  cairo_set_source(cr, gloss);
  cairo_paint(cr);
  cairo_pattern_destroy(gloss);
  cairo_restore(cr);
  cairo_arc(cr, kMid, cy, kRadius, 0, 2 * kPi);
  SetColor(cr, palette::kWhite);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  SetColor(cr, palette::kColorTile.dark);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_arc(cr, kMid, cy, 10, 0, 2 * kPi);
  SetColor(cr, palette::kWhite);
  cairo_fill_preserve(cr);
  SetColor(cr, palette::kColorTile.dark);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A horseshoe magnet opening upward; its legs end at `top`.
ShapePath Horseshoe(double cx, double cy, double outer, double inner, double top) {
  return [=](cairo_t* cr, double inset) {
    const double r0 = outer - inset;
    const double r1 = inner + inset;
    const double legTop = top + inset;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx + r0, legTop);
    cairo_line_to(cr, cx + r0, cy);
    cairo_arc(cr, cx, cy, r0, 0, kPi);
    cairo_line_to(cr, cx - r0, legTop);
    cairo_line_to(cr, cx - r1, legTop);
    cairo_line_to(cr, cx - r1, cy);
    cairo_arc_negative(cr, cx, cy, r1, kPi, 0);
    cairo_line_to(cr, cx + r1, legTop);
    cairo_close_path(cr);
  };
}

void PaintMagnetBlock(cairo_t* cr) {
  PaintBevelledTile(cr, BlockShape(), palette::kMagnetTile, kCellPixels, false);
  constexpr double kOuter = 36;
  constexpr double kInner = 15;
  constexpr double kTop = 26;
  constexpr double kTipDepth = 15;
  const double cy = kSymbolY + 6;
  const ShapePath magnet = Horseshoe(kMid, cy, kOuter, kInner, kTop);
  PaintEmbossed(cr, magnet, palette::kMagnetRed, kTop, cy + kOuter);

  // Steel pole tips on both legs.
  for (int side = -1; side <= 1; side += 2) {
    const double x0 = side < 0 ? kMid - kOuter : kMid + kInner;
    const double width = kOuter - kInner;
    RoundedRect(cr, x0, kTop, width, kTipDepth, 2);
    cairo_pattern_t* steel = cairo_pattern_create_linear(x0, 0, x0 + width, 0);
    AddStop(steel, 0, palette::kSteel.base);
    AddStop(steel, 0.35, palette::kSteel.light);
    AddStop(steel, 1, palette::kSteel.dark);
    cairo_set_source(cr, steel);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(steel);
    SetColor(cr, palette::kMagnetRed.dark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// Wavy grain lines along one plank; the waves are fixed so every run draws the same wood.
void PaintGrain(cairo_t* cr, double x0, double x1, double y, double height, int plank) {
  SetColor(cr, palette::kWoodGrain, 0.55);
  cairo_set_line_width(cr, 1.4);
  for (int line = 0; line < 3; ++line) {
    const double base = y + height * (0.25 + 0.25 * line);
    const double phase = plank * 1.7 + line * 2.3;
    cairo_move_to(cr, x0, base);
    for (double x = x0; x <= x1; x += 4) {
      cairo_line_to(cr, x, base + 1.6 * std::sin(x * 0.09 + phase));
    }
    cairo_stroke(cr);
  }
  // A knot in the middle plank.
  if (plank == 1) {
    cairo_save(cr);
    cairo_translate(cr, x0 + (x1 - x0) * 0.68, y + height * 0.5);
    cairo_scale(cr, 1.0, 0.55);
    cairo_arc(cr, 0, 0, 6, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, palette::kWoodGrain, 0.8);
    cairo_fill(cr);
  }
}

void PaintWoodBlock(cairo_t* cr) {
  constexpr double kFrame = 14;
  const Tint& wood = palette::kWood;
  const double inner0 = kTileMargin + kFrame;
  const double innerSize = kCellPixels - 2 * inner0;

  // The crate's frame: a squarer outline than the rounded blocks, lit from the top.
  RoundedRect(cr, kTileMargin, kTileMargin, kCellPixels - 2 * kTileMargin,
              kCellPixels - 2 * kTileMargin, 12);
  cairo_pattern_t* frame = cairo_pattern_create_linear(0, kTileMargin, 0, kCellPixels);
  AddStop(frame, 0, wood.light);
  AddStop(frame, 0.5, wood.base);
  AddStop(frame, 1, wood.dark);
  cairo_set_source(cr, frame);
  cairo_fill(cr);
  cairo_pattern_destroy(frame);

  // Three planks behind the frame.
  constexpr int kPlanks = 3;
  const double plankHeight = innerSize / kPlanks;
  for (int i = 0; i < kPlanks; ++i) {
    const double y = inner0 + i * plankHeight;
    cairo_rectangle(cr, inner0, y, innerSize, plankHeight);
    SetColor(cr, Mix(wood.base, i % 2 == 0 ? wood.light : wood.dark, 0.18));
    cairo_fill(cr);
    PaintGrain(cr, inner0, inner0 + innerSize, y, plankHeight, i);
    cairo_rectangle(cr, inner0, y + plankHeight - 1.5, innerSize, 1.5);
    SetColor(cr, wood.dark, 0.8);
    cairo_fill(cr);
  }
  // Shadow that the frame casts on the planks.
  cairo_rectangle(cr, inner0, inner0, innerSize, innerSize);
  SetColor(cr, wood.dark);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);

  // A diagonal brace from the lower left to the upper right.
  cairo_save(cr);
  cairo_rectangle(cr, inner0, inner0, innerSize, innerSize);
  cairo_clip(cr);
  cairo_translate(cr, kMid, kMid);
  cairo_rotate(cr, -kPi / 4);
  const double braceLength = innerSize * 1.5;
  cairo_rectangle(cr, -braceLength / 2, -9, braceLength, 18);
  cairo_pattern_t* brace = cairo_pattern_create_linear(0, -9, 0, 9);
  AddStop(brace, 0, wood.light);
  AddStop(brace, 1, wood.base);
  cairo_set_source(cr, brace);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(brace);
  SetColor(cr, wood.dark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);

  // Frame edges: a lit inner bevel and a dark outline.
  RoundedRect(cr, kTileMargin + 1, kTileMargin + 1, kCellPixels - 2 * kTileMargin - 2,
              kCellPixels - 2 * kTileMargin - 2, 11);
  SetColor(cr, Mix(wood.dark, palette::kOutline, 0.4));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundedRect(cr, kTileMargin + 4, kTileMargin + 4, kCellPixels - 2 * kTileMargin - 8, 8, 4);
  SetColor(cr, palette::kWhite, 0.22);
  cairo_fill(cr);

  // Nails in the frame's corners.
  const double nail = kTileMargin + kFrame / 2;
  const double corners[][2] = {{nail, nail},
                               {kCellPixels - nail, nail},
                               {nail, kCellPixels - nail},
                               {kCellPixels - nail, kCellPixels - nail}};
  for (const auto& corner : corners) {
    cairo_arc(cr, corner[0], corner[1], 3.6, 0, 2 * kPi);
    SetColor(cr, palette::kNail);
    cairo_fill(cr);
    cairo_arc(cr, corner[0] - 1, corner[1] - 1, 1.4, 0, 2 * kPi);
    SetColor(cr, palette::kWhite, 0.7);
    cairo_fill(cr);
  }
}

// A six-armed snowflake, the count of ice layers.
void PaintSnowflake(cairo_t* cr, double cx, double cy, double radius) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    // A dark outline under the white arms, so the flake reads on pale ice and pale blocks.
    SetColor(cr, pass == 0 ? Mix(palette::kIce, palette::kBlue.dark, 0.7) : palette::kFrost);
    cairo_set_line_width(cr, pass == 0 ? 7 : 3.5);
    for (int arm = 0; arm < 6; ++arm) {
      const double a = kPi / 3 * arm;
      const double ex = cx + radius * std::cos(a);
      const double ey = cy + radius * std::sin(a);
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, ex, ey);
      // Two barbs on each arm.
      const double bx = cx + radius * 0.6 * std::cos(a);
      const double by = cy + radius * 0.6 * std::sin(a);
      for (int side = -1; side <= 1; side += 2) {
        const double b = a + side * kPi / 4;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + radius * 0.35 * std::cos(b), by + radius * 0.35 * std::sin(b));
      }
    }
    cairo_stroke(cr);
  }
}

// A crack: a jagged line from a point, with one short branch.
void PaintCrack(cairo_t* cr, const Point* points, int count, double width, double alpha) {
  SetColor(cr, palette::kFrost, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (int i = 1; i < count; ++i)
    cairo_line_to(cr, points[i].x, points[i].y);
  cairo_stroke(cr);
}

// Ice over a frozen block; `strength` 1 lets most of the block show, 2 nearly hides it.
void PaintIce(cairo_t* cr, int strength) {
  const TileShape shape = BlockShape();
  const bool full = strength >= 2;

  shape.path(cr, 0);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, kCellPixels, kCellPixels);
  AddStop(body, 0, palette::kFrost, full ? 0.78 : 0.45);
  AddStop(body, 0.5, palette::kIce, full ? 0.62 : 0.28);
  AddStop(body, 1, palette::kIce, full ? 0.75 : 0.4);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);

  cairo_save(cr);
  shape.path(cr, 0);
  cairo_clip(cr);
  // Diagonal gleams.
  cairo_save(cr);
  cairo_translate(cr, kMid, kMid);
  cairo_rotate(cr, -kPi / 4);
  SetColor(cr, palette::kWhite, full ? 0.5 : 0.38);
  cairo_rectangle(cr, -90, -40, 180, 12);
  cairo_fill(cr);
  cairo_rectangle(cr, -90, -22, 180, 5);
  cairo_fill(cr);
  cairo_restore(cr);
  // Frosty rim.
  shape.path(cr, 0);
  SetColor(cr, palette::kFrost, full ? 0.95 : 0.75);
  cairo_set_line_width(cr, full ? 14 : 8);
  cairo_stroke(cr);
  if (full) {
    // Frost heaped along the top edge.
    for (int i = 0; i < 6; ++i) {
      cairo_arc(cr, 14 + i * 20.0, 6, 9 + (i % 2) * 3, 0, 2 * kPi);
      SetColor(cr, palette::kFrost, 0.9);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);

  const Point crackA[] = {{kTileMargin + 6, 86}, {30, 80}, {42, 90}, {56, 84}, {70, 100}};
  const Point branchA[] = {{42, 90}, {46, 106}};
  PaintCrack(cr, crackA, 5, full ? 2.6 : 2, 0.9);
  PaintCrack(cr, branchA, 2, full ? 2.2 : 1.6, 0.8);
  if (full) {
    const Point crackB[] = {{122, 34}, {104, 44}, {98, 60}, {84, 66}};
    const Point branchB[] = {{98, 60}, {110, 72}, {108, 84}};
    PaintCrack(cr, crackB, 4, 2.6, 0.9);
    PaintCrack(cr, branchB, 3, 2.2, 0.8);
  }

  // A cold blue edge so the ice keeps its outline on a pale block.
  shape.path(cr, 0.75);
  SetColor(cr, Mix(palette::kIce, palette::kBlue.dark, 0.5), full ? 0.9 : 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);

  // One snowflake per layer along the top, so the layers are counted, not told by shade.
  PaintSnowflake(cr, full ? 30 : kMid, 28, 13);
  if (full) PaintSnowflake(cr, kCellPixels - 30, 28, 13);
}

// The badge of a colour block's state: a circle with a tick when right, a diamond with a cross
// when wrong, in the lower right corner.
void PaintStateBadge(cairo_t* cr, bool right) {
  constexpr double kCx = kCellPixels - 30;
  constexpr double kCy = kCellPixels - 30;
  constexpr double kRadius = 22;
  const Tint& tint = right ? palette::kGreen : palette::kRed;
  if (right) {
    cairo_arc(cr, kCx, kCy, kRadius, 0, 2 * kPi);
  } else {
    RoundedPolygon(cr,
                   {{kCx, kCy - kRadius - 4},
                    {kCx + kRadius + 4, kCy},
                    {kCx, kCy + kRadius + 4},
                    {kCx - kRadius - 4, kCy}},
                   4);
  }
  SetColor(cr, tint.base);
  cairo_fill_preserve(cr);
  SetColor(cr, palette::kWhite);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  SetColor(cr, palette::kOutline, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);

  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, palette::kWhite);
  cairo_set_line_width(cr, 6);
  if (right) {
    cairo_move_to(cr, kCx - 11, kCy + 1);
    cairo_line_to(cr, kCx - 3, kCy + 9);
    cairo_line_to(cr, kCx + 12, kCy - 9);
  } else {
    cairo_move_to(cr, kCx - 9, kCy - 9);
    cairo_line_to(cr, kCx + 9, kCy + 9);
    cairo_move_to(cr, kCx + 9, kCy - 9);
    cairo_line_to(cr, kCx - 9, kCy + 9);
  }
  cairo_stroke(cr);
}

void PaintColorBlockRight(cairo_t* cr) {
  PaintColorBlock(cr);
  PaintStateBadge(cr, true);
}

void PaintColorBlockWrong(cairo_t* cr) {
  PaintColorBlock(cr);
  // Dimmed and hatched across: the wrong state reads by its texture too.
  const TileShape shape = BlockShape();
  cairo_save(cr);
  shape.path(cr, 0);
  cairo_clip(cr);
  shape.path(cr, 0);
  SetColor(cr, palette::kOutline, 0.45);
  cairo_fill(cr);
  SetColor(cr, palette::kWhite, 0.35);
  cairo_set_line_width(cr, 5);
  for (double d = -kCellPixels; d < kCellPixels; d += 22) {
    cairo_move_to(cr, d, kCellPixels);
    cairo_line_to(cr, d + kCellPixels, 0);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  PaintStateBadge(cr, false);
}

// The band that sweeps over a colour block while it changes: the seven colours side by side,
// fading out at both ends.
void PaintRainbow(cairo_t* cr, int width, int height) {
  const Tint bands[] = {palette::kRed,  palette::kOrange, palette::kYellow, palette::kGreen,
                        palette::kCyan, palette::kBlue,   palette::kPurple};
  constexpr int kBands = 7;
  const double bandHeight = static_cast<double>(height) / kBands;
  for (int i = 0; i < kBands; ++i) {
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, width, 0);
    AddStop(fade, 0, bands[i].base, 0);
    AddStop(fade, 0.2, bands[i].base, 0.9);
    AddStop(fade, 0.8, bands[i].base, 0.9);
    AddStop(fade, 1, bands[i].base, 0);
    cairo_set_source(cr, fade);
    cairo_rectangle(cr, 0, i * bandHeight, width, bandHeight + 0.5);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
  }
}

// The link between two magnets: a zigzag spark along a glowing bar, one unit long.
void PaintMagnetLink(cairo_t* cr, int width, int height) {
  const double mid = height / 2.0;
  cairo_pattern_t* glow = cairo_pattern_create_linear(0, 0, 0, height);
  AddStop(glow, 0, palette::kCyan.light, 0);
  AddStop(glow, 0.5, palette::kCyan.light, 0.7);
  AddStop(glow, 1, palette::kCyan.light, 0);
  cairo_set_source(cr, glow);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    SetColor(cr, pass == 0 ? palette::kBlue.dark : palette::kWhite);
    cairo_set_line_width(cr, pass == 0 ? 6 : 3);
    cairo_move_to(cr, 0, mid);
    constexpr int kTeeth = 8;
    for (int i = 1; i <= kTeeth; ++i) {
      const double x = static_cast<double>(width) * i / kTeeth;
      cairo_line_to(cr, x, i == kTeeth ? mid : mid + (i % 2 == 0 ? -1 : 1) * height * 0.3);
    }
    cairo_stroke(cr);
  }
}

}  // namespace

bool DrawActionBlocks(SpriteSheetWriter& writer) {
  const SpriteSpec cell{"", kCellPixels, kCellPixels, kCellPixels};
  auto named = [&cell](const char* name) {
    SpriteSpec spec = cell;
    spec.name = name;
    return spec;
  };
  bool ok = true;
  ok &= writer.Add(named("block_star"), PaintStarBlock);
  ok &= writer.Add(named("block_color"), PaintColorBlock);
  ok &= writer.Add(named("block_color_right"), PaintColorBlockRight);
  ok &= writer.Add(named("block_color_wrong"), PaintColorBlockWrong);
  ok &= writer.Add(named("block_magnet"), PaintMagnetBlock);
  ok &= writer.Add(named("block_wood"), PaintWoodBlock);
  ok &= writer.Add(named("ice_half"), [](cairo_t* cr) { PaintIce(cr, 1); });
  ok &= writer.Add(named("ice_full"), [](cairo_t* cr) { PaintIce(cr, 2); });
  constexpr int kRainbowHeight = 42;
  ok &= writer.Add(SpriteSpec{"color_rainbow", kCellPixels, kRainbowHeight, kCellPixels},
                   [](cairo_t* cr) { PaintRainbow(cr, kCellPixels, kRainbowHeight); });
  constexpr int kLinkHeight = 40;
  ok &= writer.Add(SpriteSpec{"magnet_link", kCellPixels, kLinkHeight, kCellPixels},
                   [](cairo_t* cr) { PaintMagnetLink(cr, kCellPixels, kLinkHeight); });
  return ok;
}

}  // namespace quadrille::art
