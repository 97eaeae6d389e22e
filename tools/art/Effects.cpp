// The pieces of the block-breaking effect: a shard thrown out of a breaking block and a sparkle
// that flashes where it was. Both are white so the game can tint them to the block's colour.
#include <cmath>
#include <numbers>
#include <vector>

#include "Drawings.h"
#include "Shapes.h"

namespace quadrille::art {

namespace {

constexpr int kShardPixels = 32;
constexpr int kSparklePixels = 48;

// A chip broken off a block: an uneven five-sided fragment with rounded corners, lit from the
// upper left like the blocks, its lower facet in a pale grey that the tint turns into shade.
void PaintShard(cairo_t* cr) {
  const std::vector<Point> corners = {{5, 10}, {19, 3}, {29, 13}, {25, 28}, {8, 26}};
  const Point middle{16, 15};
  RoundedPolygon(cr, corners, 3);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);

  cairo_save(cr);
  RoundedPolygon(cr, corners, 3);
  cairo_clip(cr);
  // The facets facing away from the light.
  cairo_move_to(cr, middle.x, middle.y);
  cairo_line_to(cr, 40, 10);
  cairo_line_to(cr, 25, 40);
  cairo_line_to(cr, 0, 32);
  cairo_close_path(cr);
  SetColor(cr, palette::kShard.base);
  cairo_fill(cr);
  cairo_move_to(cr, middle.x, middle.y);
  cairo_line_to(cr, 40, 10);
  cairo_line_to(cr, 40, 40);
  cairo_line_to(cr, 25, 40);
  cairo_close_path(cr);
  SetColor(cr, palette::kShard.dark);
  cairo_fill(cr);
  // A face on top of the facets, lifted towards the light.
  const std::vector<Point> face = {{9, 11}, {19, 7}, {24, 14}, {21, 22}, {11, 21}};
  RoundedPolygon(cr, face, 2);
  cairo_pattern_t* shine = cairo_pattern_create_linear(0, 7, 0, 22);
  AddStop(shine, 0, palette::kWhite);
  AddStop(shine, 1, palette::kShard.light);
  cairo_set_source(cr, shine);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
  cairo_restore(cr);

  RoundedPolygon(cr, corners, 3);
  SetColor(cr, palette::kShardEdge, 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  SetColor(cr, palette::kWhite);
  cairo_arc(cr, 13, 12, 1.8, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
}

// A flash of light: a four-pointed star with a smaller one across it and a soft glow.
void PaintSparkle(cairo_t* cr) {
  constexpr double kSparkleMid = kSparklePixels / 2.0;
  PaintTwinkle(cr, kSparkleMid, kSparkleMid, kSparkleMid - 1, 0.7);
  cairo_save(cr);
  cairo_translate(cr, kSparkleMid, kSparkleMid);
  cairo_rotate(cr, std::numbers::pi / 4);
  cairo_push_group(cr);
  PaintTwinkle(cr, 0, 0, kSparkleMid * 0.5, 0);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.75);
  cairo_restore(cr);
  cairo_pattern_t* core =
      cairo_pattern_create_radial(kSparkleMid, kSparkleMid, 0, kSparkleMid, kSparkleMid, 6);
  AddStop(core, 0, palette::kWhite);
  AddStop(core, 1, palette::kWhite, 0);
  cairo_set_source(cr, core);
  cairo_arc(cr, kSparkleMid, kSparkleMid, 6, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  cairo_pattern_destroy(core);
}

}  // namespace

bool DrawEffects(SpriteSheetWriter& writer) {
  bool ok = true;
  ok &= writer.Add({"shard", kShardPixels, kShardPixels, kCellPixels}, PaintShard);
  ok &= writer.Add({"sparkle", kSparklePixels, kSparklePixels, kCellPixels}, PaintSparkle);
  return ok;
}

}  // namespace quadrille::art
