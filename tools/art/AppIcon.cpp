// The game's icon for desktops and menus: a board of 3 x 3 slots on the game's night-blue
// background, five of them filled with the game's own blocks in the shape of a piece about to
// complete a line, so it reads as this game at any size from 32 pixels up.
#include <cairo.h>

#include <iostream>
#include <memory>

#include "Drawings.h"
#include "Shapes.h"

namespace quadrille::art {
namespace {

constexpr int kSlots = 3;

void PaintAppIcon(cairo_t* cr, int size) {
  const double s = size;
  // The background: a rounded square with the game's vertical gradient and a light rim.
  const double corner = s * 0.18;
  RoundedRect(cr, s * 0.02, s * 0.02, s * 0.96, s * 0.96, corner);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, s);
  AddStop(sky, 0, palette::kBackgroundTop);
  AddStop(sky, 1, palette::kBackgroundBottom);
  cairo_set_source(cr, sky);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  SetColor(cr, palette::kSlotEdge, 0.55);
  cairo_set_line_width(cr, s * 0.015);
  cairo_stroke(cr);

  // The board: slots, and the blocks in them drawn at their own 128-pixel size, scaled.
  const double board = s * 0.72;
  const double cell = board / kSlots;
  const double left = (s - board) / 2;
  const double top = (s - board) / 2;
  const TileShape square = RoundedSquareShape(kCellPixels, kTileMargin, kTileRadius);
  struct Filled {
    int column, row;
    Tint tint;
  };
  // A full bottom row in two colours and an orange piece stepping onto it.
  const Filled filled[] = {{0, 2, palette::kBlue},   {1, 2, palette::kBlue},
                           {2, 2, palette::kBlue},   {1, 1, palette::kOrange},
                           {1, 0, palette::kOrange}, {2, 1, palette::kOrange}};
  for (int row = 0; row < kSlots; ++row) {
    for (int column = 0; column < kSlots; ++column) {
      RoundedRect(cr, left + column * cell + cell * 0.04, top + row * cell + cell * 0.04,
                  cell * 0.92, cell * 0.92, cell * 0.16);
      SetColor(cr, palette::kSlot, 0.85);
      cairo_fill(cr);
    }
  }
  for (const Filled& block : filled) {
    cairo_save(cr);
    cairo_translate(cr, left + block.column * cell, top + block.row * cell);
    cairo_scale(cr, cell / kCellPixels, cell / kCellPixels);
    PaintBevelledTile(cr, square, block.tint, kCellPixels);
    cairo_restore(cr);
  }
}

}  // namespace

bool WriteAppIcon(const std::filesystem::path& png, int size) {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
  PaintAppIcon(cr.get(), size);
  cairo_surface_flush(surface.get());
  if (cairo_surface_write_to_png(surface.get(), png.string().c_str()) != CAIRO_STATUS_SUCCESS) {
    std::cerr << "quadrille_art: cannot write the icon " << png << "\n";
    return false;
  }
  return true;
}

}  // namespace quadrille::art
