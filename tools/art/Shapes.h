// Path and colour helpers shared by every family of drawings: rounded rectangles and polygons,
// stars, and the bevelled look that blocks, buttons and symbols have in common.
#pragma once

#include <cairo.h>

#include <functional>
#include <numbers>
#include <vector>

#include "Palette.h"

namespace quadrille::art {

inline constexpr double kPi = std::numbers::pi;

constexpr double Radians(double degrees) {
  return degrees * kPi / 180.0;
}

struct Point {
  double x = 0;
  double y = 0;
};

// Traces the outline of a shape shrunk by `inset` pixels on every side, as a new sub-path.
using ShapePath = std::function<void(cairo_t* cr, double inset)>;

// A tile outline plus what the bevel needs to cut it into facets: the centre and the directions
// (in degrees, y down) from the centre to each corner, in increasing order.
struct TileShape {
  ShapePath path;
  Point center;
  std::vector<double> cornerAngles;
};

Rgb Mix(Rgb a, Rgb b, double t);

void SetColor(cairo_t* cr, Rgb color, double alpha = 1.0);
void AddStop(cairo_pattern_t* pattern, double offset, Rgb color, double alpha = 1.0);

void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);
// A closed polygon whose corners are rounded with the given radius (clamped to half an edge).
void RoundedPolygon(cairo_t* cr, const std::vector<Point>& corners, double radius);
// Corner points of a regular hexagon with a vertex at the top, centred on (cx, cy).
std::vector<Point> HexagonCorners(double cx, double cy, double radius);
std::vector<Point> StarCorners(double cx, double cy, double outer, double inner, int tips);

// The shape of a whole tile of the given size: a rounded square, or a hexagon with a vertex at
// the top whose width fills the tile.
TileShape RoundedSquareShape(double size, double margin, double radius);
TileShape HexagonShape(double width, double height, double margin, double radius);

// A raised tile, lit from the upper left: bevelled facets (lit top, shaded lower edge), a face
// with a soft gradient and a glossy top. `size` is the tile's width, which sets every thickness.
// A tile that carries a symbol leaves out the glint, which would sit on the symbol.
void PaintBevelledTile(cairo_t* cr, const TileShape& shape, const Tint& tint, double size,
                       bool glint = true);

// A raised symbol on a tile: a drop shadow below it, a gradient fill, a lit upper rim and a dark
// outline, so it reads at a glance on any tile colour.
void PaintEmbossed(cairo_t* cr, const ShapePath& shape, const Tint& tint, double top,
                   double bottom);

// Traces a whole symbol or word as one path; its sub-paths may overlap (a cross, text).
using SymbolPath = std::function<void(cairo_t* cr)>;

// How a raised symbol or a word of lettering is painted. The outline is drawn behind the fill, so
// sub-paths that overlap merge into one shape with no seams where they cross.
struct SymbolStyle {
  Rgb fillTop;
  Rgb fillMiddle;
  Rgb fillBottom;
  Rgb outline;
  double outlineWidth = 3;  // how far the outline shows outside the shape
  // A second, outer outline (zero for none): lettering uses it for a two-tone rim.
  Rgb outerOutline;
  double outerOutlineWidth = 0;
  double shadowOffset = 3;
  double shadowAlpha = 0.35;
  // The lit crescent along upper edges and the shaded one along lower edges, in pixels.
  double bevel = 2;
  double gloss = 0.35;  // alpha of the gloss over the upper part
  // For a bent word: how far (in pixels, up) the word was lifted at each x, so the fill and the
  // gloss follow the bend instead of lying straight across it.
  std::function<double(double x)> lift;
};

void PaintSymbol(cairo_t* cr, const SymbolPath& path, const SymbolStyle& style);

// The white glyph of an icon on a coloured button, outlined and shadowed, without gloss.
SymbolStyle GlyphStyle();
// A symbol in one tint (a gem, a band of gold, a medal): its fill runs from the light tone to
// halfway to the dark one, with an outline between the dark tone and the ink.
SymbolStyle TintStyle(const Tint& tint, double bevel = 1.5, double gloss = 0.3);

// A soft white four-pointed twinkle: a glow and a star with slender, inward-curving sides.
void PaintTwinkle(cairo_t* cr, double cx, double cy, double radius, double glowAlpha = 0.8);

}  // namespace quadrille::art
