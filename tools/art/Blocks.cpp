// The normal blocks: one bevelled tile per colour, square for the square boards and hexagonal
// for the hexagonal board, all in the same style so a board full of them reads as one set.
#include <string>

#include "Drawings.h"
#include "Shapes.h"

namespace quadrille::art {

namespace {

struct NamedTint {
  const char* name;
  Tint tint;
};

constexpr NamedTint kBlockColors[] = {
    {"red", palette::kRed},       {"orange", palette::kOrange}, {"yellow", palette::kYellow},
    {"green", palette::kGreen},   {"cyan", palette::kCyan},     {"blue", palette::kBlue},
    {"purple", palette::kPurple},
};

}  // namespace

bool DrawBlocks(SpriteSheetWriter& writer) {
  bool ok = true;
  const TileShape square = RoundedSquareShape(kCellPixels, kTileMargin, kTileRadius);
  const TileShape hexagon = HexagonShape(kCellPixels, kHexCellHeight, kTileMargin, kHexRadius);
  for (const NamedTint& color : kBlockColors) {
    ok &= writer.Add({std::string("block_") + color.name, kCellPixels, kCellPixels, kCellPixels},
                     [&](cairo_t* cr) { PaintBevelledTile(cr, square, color.tint, kCellPixels); });
    ok &= writer.Add(
        {std::string("block_hex_") + color.name, kCellPixels, kHexCellHeight, kCellPixels},
        [&](cairo_t* cr) { PaintBevelledTile(cr, hexagon, color.tint, kCellPixels); });
  }
  return ok;
}

}  // namespace quadrille::art
