#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quadrille::art {

namespace {

// Bezier handle length, as a share of the rounding distance, that makes a quarter turn look round.
constexpr double kRoundHandle = 0.552;

Point Lerp(Point a, Point b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

double Distance(Point a, Point b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetColor(cairo_t* cr, Rgb color, double alpha) {
  cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
}

void AddStop(cairo_pattern_t* pattern, double offset, Rgb color, double alpha) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, color.r, color.g, color.b, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius) {
  radius = std::clamp(radius, 0.0, std::min(width, height) / 2.0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + width - radius, y + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
  cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void RoundedPolygon(cairo_t* cr, const std::vector<Point>& corners, double radius) {
  const size_t count = corners.size();
  if (count < 3) return;
  cairo_new_sub_path(cr);
  for (size_t i = 0; i <= count; ++i) {
    const Point prev = corners[(i + count - 1) % count];
    const Point corner = corners[i % count];
    const Point next = corners[(i + 1) % count];
    const double inLength = Distance(prev, corner);
    const double outLength = Distance(corner, next);
    const double round = std::min({radius, inLength / 2, outLength / 2});
    const Point enter = Lerp(corner, prev, round / inLength);
    const Point leave = Lerp(corner, next, round / outLength);
    if (i == 0) {
      cairo_move_to(cr, leave.x, leave.y);
      continue;
    }
    cairo_line_to(cr, enter.x, enter.y);
    const Point c1 = Lerp(enter, corner, kRoundHandle);
    const Point c2 = Lerp(leave, corner, kRoundHandle);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, leave.x, leave.y);
  }
  cairo_close_path(cr);
}

std::vector<Point> HexagonCorners(double cx, double cy, double radius) {
  std::vector<Point> corners;
  for (int i = 0; i < 6; ++i) {
    const double angle = Radians(-90.0 + 60.0 * i);
    corners.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
  return corners;
}

std::vector<Point> StarCorners(double cx, double cy, double outer, double inner, int tips) {
  std::vector<Point> corners;
  for (int i = 0; i < tips * 2; ++i) {
    const double angle = Radians(-90.0 + 180.0 * i / tips);
    const double r = (i % 2 == 0) ? outer : inner;
    corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  return corners;
}

TileShape RoundedSquareShape(double size, double margin, double radius) {
  TileShape shape;
  shape.path = [size, margin, radius](cairo_t* cr, double inset) {
    const double edge = margin + inset;
    RoundedRect(cr, edge, edge, size - 2 * edge, size - 2 * edge, std::max(radius - inset, 1.0));
  };
  shape.center = {size / 2, size / 2};
  shape.cornerAngles = {-135, -45, 45, 135};
  return shape;
}

TileShape HexagonShape(double width, double height, double margin, double radius) {
  TileShape shape;
  // A hexagon with a vertex at the top is sqrt(3)/2 as wide as it is tall, so the width is what
  // limits it inside a tile whose height leaves room for the top and bottom vertices.
  const double circumradius = std::min(width / std::sqrt(3.0), height / 2.0);
  shape.path = [width, height, circumradius, margin, radius](cairo_t* cr, double inset) {
    // Moving every edge in by d moves the corners in by d / cos(30 degrees).
    const double shrink = (margin + inset) / std::cos(Radians(30));
    RoundedPolygon(cr, HexagonCorners(width / 2, height / 2, circumradius - shrink),
                   std::max(radius - inset, 1.0));
  };
  shape.center = {width / 2, height / 2};
  shape.cornerAngles = {-90, -30, 30, 90, 150, 210};
  return shape;
}

void PaintBevelledTile(cairo_t* cr, const TileShape& shape, const Tint& tint, double size,
                       bool glint) {
  const double unit = size / 128.0;
  const double bevel = 11 * unit;
  const double lift = 3 * unit;

  // Facets: each side of the rim is shaded by how much it faces a light from the upper left.
  cairo_save(cr);
  shape.path(cr, 0);
  cairo_clip(cr);
  const double reach = size * 2;
  const size_t count = shape.cornerAngles.size();
  for (size_t i = 0; i < count; ++i) {
    const double a0 = shape.cornerAngles[i];
    const double a1 = (i + 1 < count) ? shape.cornerAngles[i + 1] : shape.cornerAngles[0] + 360;
    const double mid = Radians((a0 + a1) / 2);
    const double lightX = -0.45;
    const double lightY = -0.89;
    const double facing = std::cos(mid) * lightX + std::sin(mid) * lightY;
    const Rgb shade = facing >= 0 ? Mix(tint.base, tint.light, facing)
                                  : Mix(tint.base, tint.dark, std::min(1.0, -facing * 1.15));
    cairo_move_to(cr, shape.center.x, shape.center.y);
    cairo_line_to(cr, shape.center.x + reach * std::cos(Radians(a0)),
                  shape.center.y + reach * std::sin(Radians(a0)));
    cairo_line_to(cr, shape.center.x + reach * std::cos(Radians(a1)),
                  shape.center.y + reach * std::sin(Radians(a1)));
    cairo_close_path(cr);
    SetColor(cr, shade);
    cairo_fill(cr);
  }
  cairo_restore(cr);

  // The face, lifted a little so the lower bevel shows thicker than the upper one.
  cairo_save(cr);
  cairo_translate(cr, 0, -lift);
  shape.path(cr, bevel);
  cairo_restore(cr);
  double x0 = 0;
  double y0 = 0;
  double x1 = 0;
  double y1 = 0;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(face, 0, Mix(tint.base, tint.light, 0.55));
  AddStop(face, 0.55, tint.base);
  AddStop(face, 1, Mix(tint.base, tint.dark, 0.25));
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  SetColor(cr, tint.dark, 0.35);
  cairo_set_line_width(cr, 1.5 * unit);
  cairo_stroke_preserve(cr);

  // Gloss over the upper part of the face.
  cairo_save(cr);
  cairo_clip(cr);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y0, 0, y0 + (y1 - y0) * 0.55);
  AddStop(gloss, 0, palette::kWhite, 0.42);
  AddStop(gloss, 0.6, palette::kWhite, 0.12);
  AddStop(gloss, 1, palette::kWhite, 0.0);
  cairo_rectangle(cr, x0, y0, x1 - x0, (y1 - y0) * 0.55);
  cairo_set_source(cr, gloss);
  cairo_fill(cr);
  cairo_pattern_destroy(gloss);
  cairo_restore(cr);

  // A specular glint in the upper-left of the face.
  if (glint) {
    const double glintX = x0 + (x1 - x0) * 0.16;
    const double glintY = y0 + (y1 - y0) * 0.14;
    SetColor(cr, palette::kWhite, 0.85);
    RoundedRect(cr, glintX, glintY, 22 * unit, 7 * unit, 3.5 * unit);
    cairo_fill(cr);
    cairo_arc(cr, glintX + 29 * unit, glintY + 3.5 * unit, 3.5 * unit, 0, 2 * kPi);
    cairo_fill(cr);
  }

  // A crisp dark outline holds the tile together against any background.
  shape.path(cr, 0.75 * unit);
  SetColor(cr, Mix(tint.dark, palette::kOutline, 0.5), 0.75);
  cairo_set_line_width(cr, 1.5 * unit);
  cairo_stroke(cr);
}

void PaintEmbossed(cairo_t* cr, const ShapePath& shape, const Tint& tint, double top,
                   double bottom) {
  const double height = bottom - top;
  const double unit = height / 64.0;

  cairo_save(cr);
  cairo_translate(cr, 0, 3 * unit);
  shape(cr, 0);
  SetColor(cr, palette::kOutline, 0.3);
  cairo_fill(cr);
  cairo_restore(cr);

  shape(cr, 0);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, bottom);
  AddStop(fill, 0, tint.light);
  AddStop(fill, 0.5, tint.base);
  AddStop(fill, 1, Mix(tint.base, tint.dark, 0.6));
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  SetColor(cr, tint.dark);
  cairo_set_line_width(cr, 2 * unit);
  cairo_stroke(cr);

  cairo_save(cr);
  shape(cr, 0);
  cairo_clip(cr);
  shape(cr, 2.2 * unit);
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, top, 0, top + height * 0.6);
  AddStop(rim, 0, palette::kWhite, 0.8);
  AddStop(rim, 1, palette::kWhite, 0.0);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, 2 * unit);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);
  cairo_restore(cr);
}

namespace {

// Paints what the path covers, less what it covers once moved by (dx, dy): a crescent along the
// edges that face away from the move.
void PaintCrescent(cairo_t* cr, const SymbolPath& path, double dx, double dy, Rgb color,
                   double alpha) {
  cairo_push_group(cr);
  cairo_new_path(cr);
  path(cr);
  SetColor(cr, color);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  path(cr);
  cairo_restore(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

}  // namespace

// Fills the symbol's path with a vertical gradient from y0 to y1. When the symbol is bent, the
// gradient is laid in narrow whole-pixel columns (which meet without seams), each moved up by the
// lift at its middle. The columns go into a group that the path is then filled from once, which
// is much quicker than clipping every column to the path.
void FillWithVerticalGradient(cairo_t* cr, const SymbolPath& path, const SymbolStyle& style,
                              double y0, double y1,
                              const std::function<void(cairo_pattern_t*)>& stops) {
  path(cr);
  double x0 = 0;
  double top = 0;
  double x1 = 0;
  double bottom = 0;
  cairo_path_extents(cr, &x0, &top, &x1, &bottom);
  cairo_new_path(cr);
  if (!style.lift) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    stops(pattern);
    path(cr);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    return;
  }
  constexpr double kColumn = 2;
  cairo_push_group(cr);
  for (double x = std::floor(x0) - 1; x < x1 + 1; x += kColumn) {
    const double lift = style.lift(x + kColumn / 2);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0 - lift, 0, y1 - lift);
    stops(pattern);
    cairo_set_source(cr, pattern);
    cairo_rectangle(cr, x, std::floor(top) - 1, kColumn, std::ceil(bottom - top) + 2);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
  }
  cairo_pop_group_to_source(cr);
  path(cr);
  cairo_fill(cr);
}

void PaintSymbol(cairo_t* cr, const SymbolPath& path, const SymbolStyle& style) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  path(cr);
  double x0 = 0;
  double y0 = 0;
  double x1 = 0;
  double y1 = 0;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_new_path(cr);
  // A bent symbol's box is taller than the symbol by the bend; the gradients span the symbol.
  double bend = 0;
  if (style.lift) {
    for (double x = x0; x <= x1; x += 1)
      bend = std::max(bend, style.lift(x));
  }
  const double top = y0 + bend;
  const double rim = style.outlineWidth + style.outerOutlineWidth;

  // A soft drop shadow: the outlined shape moved down, in passes that widen and fade.
  constexpr int kShadowPasses = 3;
  for (int pass = 0; pass < kShadowPasses && style.shadowAlpha > 0; ++pass) {
    cairo_push_group(cr);
    cairo_translate(cr, 0, style.shadowOffset);
    path(cr);
    SetColor(cr, palette::kOutline);
    cairo_set_line_width(cr, 2 * rim + pass * 2.0 * style.shadowOffset / kShadowPasses);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, style.shadowAlpha / kShadowPasses);
  }

  // Outlines behind the fill: only their outer halves show.
  if (style.outerOutlineWidth > 0) {
    path(cr);
    SetColor(cr, style.outerOutline);
    cairo_set_line_width(cr, 2 * rim);
    cairo_stroke(cr);
  }
  path(cr);
  SetColor(cr, style.outline);
  cairo_set_line_width(cr, 2 * style.outlineWidth);
  cairo_stroke(cr);

  FillWithVerticalGradient(cr, path, style, top, y1, [&](cairo_pattern_t* pattern) {
    AddStop(pattern, 0, style.fillTop);
    AddStop(pattern, 0.5, style.fillMiddle);
    AddStop(pattern, 1, style.fillBottom);
  });

  if (style.bevel > 0) {
    PaintCrescent(cr, path, 0, style.bevel, palette::kWhite, 0.75);
    PaintCrescent(cr, path, 0, -style.bevel, Mix(style.fillBottom, style.outline, 0.5), 0.45);
  }

  // Gloss: a hard-edged sheen over the upper half.
  if (style.gloss > 0) {
    const double middle = top + (y1 - top) * 0.5;
    FillWithVerticalGradient(cr, path, style, top, middle, [&](cairo_pattern_t* pattern) {
      AddStop(pattern, 0, palette::kWhite, style.gloss);
      AddStop(pattern, 0.999, palette::kWhite, style.gloss * 0.25);
      AddStop(pattern, 1, palette::kWhite, 0);
    });
  }
  cairo_restore(cr);
}

void PaintTwinkle(cairo_t* cr, double cx, double cy, double radius, double glowAlpha) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  AddStop(glow, 0, palette::kWhite, glowAlpha);
  AddStop(glow, 0.35, palette::kWhite, glowAlpha * 0.35);
  AddStop(glow, 1, palette::kWhite, 0.0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  const double waist = radius * 0.14;
  cairo_move_to(cr, cx, cy - radius);
  cairo_curve_to(cr, cx + waist, cy - waist, cx + waist, cy - waist, cx + radius, cy);
  cairo_curve_to(cr, cx + waist, cy + waist, cx + waist, cy + waist, cx, cy + radius);
  cairo_curve_to(cr, cx - waist, cy + waist, cx - waist, cy + waist, cx - radius, cy);
  cairo_curve_to(cr, cx - waist, cy - waist, cx - waist, cy - waist, cx, cy - radius);
  cairo_close_path(cr);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
}

SymbolStyle GlyphStyle() {
  SymbolStyle style;
  style.fillTop = palette::kGlyph.light;
  style.fillMiddle = palette::kGlyph.base;
  style.fillBottom = palette::kGlyph.dark;
  style.outline = palette::kOutline;
  style.outlineWidth = 3.5;
  style.shadowOffset = 3.5;
  style.shadowAlpha = 0.45;
  style.bevel = 1.5;
  style.gloss = 0;
  return style;
}

SymbolStyle TintStyle(const Tint& tint, double bevel, double gloss) {
  SymbolStyle style;
  style.fillTop = tint.light;
  style.fillMiddle = tint.base;
  style.fillBottom = Mix(tint.base, tint.dark, 0.5);
  style.outline = Mix(tint.dark, palette::kOutline, 0.5);
  style.outlineWidth = 3;
  style.shadowOffset = 3;
  style.shadowAlpha = 0.35;
  style.bevel = bevel;
  style.gloss = gloss;
  return style;
}

}  // namespace quadrille::art
