/*
 * Draws one large PNG from sprites already held in memory, then a second PNG with the board-scale
 * sprites enlarged. WriteContactSheet sizes the sheet and paints the ground, the labelled grid,
 * the two side strips and the mock screens in that order, and what comes later covers what came
 * before. The mock painters look sprites up by name and hand the result to the low-level painters,
 * which skip a null, so a missing or renamed sprite leaves a gap and no error. They all share one
 * cairo context, and whoever changes its clip or transform restores it, so coordinates stay in
 * sheet pixels. Only the writing of the two PNGs decides the returned result.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "Drawings.h"
#include "Palette.h"
#include "Shapes.h"
#include "playfield/BoardGeometry.h"

namespace quadrille::art {

namespace {

constexpr int kColumns = 10;
constexpr int kTile = 170;
// The strip for the name under each tile, so a grid row takes 170 + 24 = 194 pixels.
constexpr int kLabel = 24;
constexpr int kBoardCells = 8;
constexpr double kBoardCellPixels = 64;
// The mock boards space their cells as the game does.
constexpr double kPitch = BoardGeometry::kCellPitch;

// Linear search in which the first of two equal names wins. The surface still belongs to the
// sprite, so the caller must not destroy it.
cairo_surface_t* Find(const std::vector<SpriteSheetWriter::Sprite>& sprites,
                      const std::string& name) {
  for (const auto& sprite : sprites) {
    if (sprite.spec.name == name) return sprite.surface.get();
  }
  return nullptr;
}

// Paints a sprite scaled to the given box, keeping its proportions.
void PaintFitted(cairo_t* cr, cairo_surface_t* surface, double x, double y, double w, double h) {
  if (surface == nullptr) return;
  const double sw = cairo_image_surface_get_width(surface);
  const double sh = cairo_image_surface_get_height(surface);
  // The smaller ratio makes both sides fit. A 128 x 148 sprite in a 150 x 150 box gets min(1.17,
  // 1.01) = 1.01, fills the height and is centred with about 10 pixels free on each side.
  const double scale = std::min(w / sw, h / sh);
  cairo_save(cr);
  // The translation must come before the scale, because the offsets are in pixels of the sheet and
  // not of the sprite. Half of the unused space goes on each side.
  cairo_translate(cr, x + (w - sw * scale) / 2, y + (h - sh * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Paints a sprite stretched to the box the way the game does with a 9-slice border: corners
// kept, edges stretched along their length, the middle stretched both ways.
void PaintNineSlice(cairo_t* cr, const SpriteSheetWriter::Sprite* sprite, double x, double y,
                    double w, double h) {
  if (sprite == nullptr) return;
  const double sw = sprite->spec.width;
  const double sh = sprite->spec.height;
  // Manifest borders are left, bottom, right, top; image rows run top to bottom.
  const auto& border = sprite->spec.border;
  // Four cut positions bound three slices on each axis. The destination cuts below keep the same
  // border sizes, so the corners come out at scale 1 and the middle slices absorb the whole
  // difference in size.
  const double srcX[] = {0, static_cast<double>(border[0]), sw - border[2], sw};
  const double srcY[] = {0, static_cast<double>(border[3]), sh - border[1], sh};
  const double dstX[] = {x, x + border[0], x + w - border[2], x + w};
  const double dstY[] = {y, y + border[3], y + h - border[1], y + h};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const double sx = srcX[col + 1] - srcX[col];
      const double sy = srcY[row + 1] - srcY[row];
      const double dx = dstX[col + 1] - dstX[col];
      const double dy = dstY[row + 1] - dstY[row];
      // A zero border gives an empty slice, and a box narrower than its two borders gives a
      // negative middle. Both are skipped here, which also keeps the divisions by sx and sy below
      // from dividing by zero.
      if (sx <= 0 || sy <= 0 || dx <= 0 || dy <= 0) continue;
      cairo_save(cr);
      cairo_rectangle(cr, dstX[col], dstY[row], dx, dy);
      cairo_clip(cr);
      cairo_translate(cr, dstX[col], dstY[row]);
      cairo_scale(cr, dx / sx, dy / sy);
      // The negative offset puts the slice's own top left corner at the origin, which now lies at
      // the slice's destination. The clip hides the rest of the sprite.
      cairo_set_source_surface(cr, sprite->surface.get(), -srcX[col], -srcY[row]);
      // Padding repeats the outermost pixels, so a stretched edge slice does not blend with the
      // transparent area outside the image and fade at its rim.
      cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
      cairo_paint(cr);
      cairo_restore(cr);
    }
  }
}

// Returns the whole sprite and not just its surface, because PaintNineSlice also needs the size
// and borders in the spec. The pointer leads into the vector and is valid only while that stays
// unchanged.
const SpriteSheetWriter::Sprite* FindSprite(const std::vector<SpriteSheetWriter::Sprite>& sprites,
                                            const std::string& name) {
  for (const auto& sprite : sprites) {
    if (sprite.spec.name == name) return &sprite;
  }
  return nullptr;
}

// A small board as the game would show it: slots, a few rows of blocks, specials and ice.
void PaintMockBoard(cairo_t* cr, const std::vector<SpriteSheetWriter::Sprite>& sprites, double x,
                    double y) {
  const char* colors[] = {"red", "orange", "yellow", "green", "cyan", "blue", "purple"};
  const double step = kBoardCellPixels * kPitch;
  for (int row = 0; row < kBoardCells; ++row) {
    for (int col = 0; col < kBoardCells; ++col) {
      const double cx = x + col * step;
      const double cy = y + row * step;
      PaintFitted(cr, Find(sprites, "cell_empty"), cx, cy, kBoardCellPixels, kBoardCellPixels);
      // A fixed scatter, so each run gives the same board. In row 4, column 0 gives 20 % 11 = 9
      // and stays empty, while column 1 gives 23 % 11 = 1 and gets colors[5], blue.
      const int pattern = (row * 5 + col * 3) % 11;
      std::string block;
      if (row >= 4 && pattern < 8) block = std::string("block_") + colors[(row + col) % 7];
      if (row == 2 && col == 2) block = "block_star";
      if (row == 2 && col == 4) block = "block_color";
      if (row == 2 && col == 6) block = "block_magnet";
      if (row == 1 && col == 1) block = "block_wood";
      if (!block.empty()) {
        PaintFitted(cr, Find(sprites, block), cx, cy, kBoardCellPixels, kBoardCellPixels);
      }
      // The overlays follow the block because they must lie on top of it. Both ice cells hold a
      // block under the scatter above (25 % 11 = 3 and 28 % 11 = 6), so the ice is seen over a
      // block and not over an empty slot.
      if (row == 5 && col < 2) {
        PaintFitted(cr, Find(sprites, col == 0 ? "ice_half" : "ice_full"), cx, cy, kBoardCellPixels,
                    kBoardCellPixels);
      }
      if (row == 7) {
        PaintFitted(cr, Find(sprites, "cell_highlight"), cx, cy, kBoardCellPixels,
                    kBoardCellPixels);
      }
      // These two cells also hold blocks (remainders 4 and 7), which shows the dimming on colour.
      if (row == 6 && col >= 6) {
        PaintFitted(cr, Find(sprites, "cell_fade"), cx, cy, kBoardCellPixels, kBoardCellPixels);
      }
    }
  }
}

void PaintMockHexBoard(cairo_t* cr, const std::vector<SpriteSheetWriter::Sprite>& sprites, double x,
                       double y) {
  const char* colors[] = {"red", "orange", "yellow", "green", "cyan", "blue", "purple"};
  const double w = kBoardCellPixels;
  // The box has the proportions of the hexagonal sprites, 64 * 148 / 128 = 74 pixels high, so
  // PaintFitted fills it without a margin.
  const double h = w * kHexCellHeight / kCellPixels;
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 6; ++col) {
      // Odd rows move right by half a pitch, and rows advance by only three quarters of the
      // height, so the points of one row fit between the hexagons of the next.
      const double cx = x + col * w * kPitch + (row % 2) * w * kPitch * 0.5;
      const double cy = y + row * h * 0.75 * kPitch;
      PaintFitted(cr, Find(sprites, "cell_hex_empty"), cx, cy, w, h);
      if ((row * 7 + col * 3) % 5 < 3) {
        PaintFitted(cr, Find(sprites, std::string("block_hex_") + colors[(row * 2 + col) % 7]), cx,
                    cy, w, h);
      }
    }
  }
}

// Paints a white sprite multiplied by a colour, the way the game tints shards and sparkles.
void PaintTinted(cairo_t* cr, cairo_surface_t* surface, double x, double y, double w, double h,
                 Rgb tint, double alpha = 1) {
  if (surface == nullptr) return;
  // Clipped first, so the group is only as big as the sprite rather than the whole sheet.
  cairo_save(cr);
  // Rounding the corner down can lose almost a pixel at the far side, hence the extra one. With x
  // = 10.6 and w = 18 the clip runs from 10 to 29 and still covers the end at 28.6.
  cairo_rectangle(cr, std::floor(x), std::floor(y), std::ceil(w) + 1, std::ceil(h) + 1);
  cairo_clip(cr);
  cairo_push_group(cr);
  PaintFitted(cr, surface, x, y, w, h);
  // White times the tint gives the tint, and grey gives a darker shade of it. PaintFitted sets no
  // operator of its own, so the second call below runs with the one chosen just before it.
  cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
  SetColor(cr, tint);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  // Multiplying fills the clear pixels too; the sprite's own coverage cuts them back out.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  PaintFitted(cr, surface, x, y, w, h);
  // Popping the group also restores the state saved by the push, so the result is painted with the
  // normal operator and not with the masking one.
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// A number written with the digit sprites at the given digit height, centred on cx.
void PaintNumber(cairo_t* cr, const std::vector<SpriteSheetWriter::Sprite>& sprites,
                 const std::string& text, double cx, double y, double height) {
  const double width = height * 64 / 90;
  const double step = width * 0.86;
  // Digits advance by less than their width, and the last one counts in full. For "2480" at height
  // 40 the width is 28.4 and the step 24.5, so the text is 101.8 wide and starts 50.9 left of cx.
  double x = cx - (step * static_cast<double>(text.size() - 1) + width) / 2;
  for (char c : text) {
    const std::string name = c == '+' ? "digit_plus" : std::string("digit_") + c;
    PaintFitted(cr, Find(sprites, name), x, y, width, height);
    x += step;
  }
}

// A moment of play: the score bar, a move that clears a row with a combo word, the score flying
// up, shards and sparkles, and a held piece with its shadow.
void PaintMockPlay(cairo_t* cr, const std::vector<SpriteSheetWriter::Sprite>& sprites, double x,
                   double y, double width) {
  PaintNineSlice(cr, FindSprite(sprites, "panel_dark"), x + 10, y, width - 20, 84);
  PaintFitted(cr, Find(sprites, "icon_crown"), x + 24, y + 12, 60, 60);
  PaintNumber(cr, sprites, "2480", x + 150, y + 22, 40);
  PaintFitted(cr, Find(sprites, "coin"), x + width - 230, y + 17, 50, 50);
  PaintNumber(cr, sprites, "35", x + width - 150, y + 22, 40);
  PaintFitted(cr, Find(sprites, "icon_pause"), x + width - 80, y + 14, 56, 56);

  const double boardTop = y + 110;
  PaintMockBoard(cr, sprites, x + 10, boardTop);
  const double step = kBoardCellPixels * kPitch;
  const Rgb colors[] = {palette::kCyan.base, palette::kYellow.base, palette::kPurple.base};
  for (int i = 0; i < 8; ++i) {
    const double cx = x + 10 + i * step + kBoardCellPixels / 2;
    const double cy = boardTop + 3 * step + kBoardCellPixels / 2;
    for (int k = 0; k < 3; ++k) {
      // The remainders scatter the shards without random numbers, up to 28 pixels sideways and 27
      // up or down from the cell's centre. For i = 1, k = 2 they give dx = 14 and dy = 27.
      const double dx = ((i * 7 + k * 13) % 9 - 4) * 7.0;
      const double dy = ((i * 5 + k * 11) % 7 - 3) * 9.0;
      PaintTinted(cr, Find(sprites, "shard"), cx + dx - 9, cy + dy - 9, 18, 18, colors[k]);
    }
    if (i % 2 == 0) {
      PaintTinted(cr, Find(sprites, "sparkle"), cx - 20, cy - 44, 40, 40, palette::kYellow.light);
    }
  }
  PaintFitted(cr, Find(sprites, "combo_3"), x + 20, boardTop + 2 * step - 20, width - 60, 150);
  PaintNumber(cr, sprites, "+36", x + width / 2, boardTop + 3 * step + 60, 44);

  // A held L piece over the lower right of the board: shadows beneath, flat blocks on top.
  const double px = x + 10 + 4.6 * step;
  const double py = boardTop + 4.4 * step;
  const int piece[][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}};
  // Each entry is a column and a row. All shadows are painted before any block, since in a single
  // loop the shadow of one block would fall on the face of its neighbour.
  for (const auto& block : piece) {
    PaintFitted(cr, Find(sprites, "block_shadow"), px + block[0] * step + 6,
                py + block[1] * step + 10, kBoardCellPixels, kBoardCellPixels);
  }
  for (const auto& block : piece) {
    PaintFitted(cr, Find(sprites, "block_flat_orange"), px + block[0] * step, py + block[1] * step,
                kBoardCellPixels, kBoardCellPixels);
  }
}

// The home screen and a dimmed popup: the title, buttons with their symbols, and the pictures.
void PaintMockMenu(cairo_t* cr, const std::vector<SpriteSheetWriter::Sprite>& sprites, double x,
                   double y, double width) {
  PaintFitted(cr, Find(sprites, "title"), x + 10, y, width - 20, 140);
  const SpriteSheetWriter::Sprite* button = FindSprite(sprites, "button");
  const SpriteSheetWriter::Sprite* blue = FindSprite(sprites, "button_blue");
  PaintNineSlice(cr, button, x + width / 2 - 130, y + 160, 260, 110);
  PaintFitted(cr, Find(sprites, "icon_restart"), x + width / 2 - 30, y + 175, 60, 60);
  const char* small[] = {"icon_home", "icon_settings", "icon_sound_on", "icon_music_off",
                         "icon_calendar"};
  for (int i = 0; i < 5; ++i) {
    // Whole pixels, so the slices of these narrow buttons meet without seams.
    const double bx = std::floor(x + 20 + i * (width - 40) / 5);
    PaintNineSlice(cr, blue, bx, y + 300, 96, 100);
    PaintFitted(cr, Find(sprites, small[i]), bx + 18, y + 308, 60, 60);
  }

  // The popup, over the screen dimmed with the tinted white pixel.
  const double dimTop = y + 430;
  cairo_surface_t* pixel = Find(sprites, "pixel");
  if (pixel != nullptr) {
    cairo_save(cr);
    cairo_rectangle(cr, x, dimTop, width, 500);
    cairo_clip(cr);
    PaintTinted(cr, pixel, x, dimTop, width, 500, palette::kOutline, 0.6);
    cairo_restore(cr);
  }
  PaintNineSlice(cr, FindSprite(sprites, "panel"), x + 30, dimTop + 30, width - 60, 400);
  PaintFitted(cr, Find(sprites, "icon_close"), x + width - 90, dimTop + 20, 56, 56);
  const char* pictures[] = {"icon_trophy", "icon_lock",       "icon_star_small", "icon_hammer",
                            "icon_rotate", "icon_new_pieces", "icon_sound_off",  "gift_box"};
  // Two rows of four: the remainder picks the column and the integer division the row, so i = 5
  // lands in the second column of the second row.
  for (int i = 0; i < 8; ++i) {
    const double px = x + 70 + (i % 4) * (width - 140) / 4;
    const double py = dimTop + 90 + (i / 4) * 120;
    PaintFitted(cr, Find(sprites, pictures[i]), px, py, 90, 90);
  }
  PaintFitted(cr, Find(sprites, "combo_5"), x + 40, dimTop + 330, width - 80, 110);
}

// Cairo also reports here a surface that could not be created, for example because it is too
// large, and nothing earlier checks for that. The target folder must already exist.
bool Save(cairo_surface_t* surface, const std::filesystem::path& file) {
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    std::cerr << "quadrille_art: cannot write " << file << ": " << cairo_status_to_string(status)
              << "\n";
    return false;
  }
  return true;
}

// Every board sprite at twice its size over a board-coloured ground, to judge edges and bevels.
bool WriteCloseUp(const std::vector<SpriteSheetWriter::Sprite>& sprites,
                  const std::filesystem::path& file) {
  constexpr int kCloseColumns = 6;
  constexpr int kCloseTile = 2 * kCellPixels + 16;
  std::vector<const SpriteSheetWriter::Sprite*> board;
  for (const auto& sprite : sprites) {
    // The choice goes by scale and not by name. It therefore takes in the shard and the sparkle,
    // which are drawn at the cell's scale, and leaves out sprites at the interface's 100 pixels a
    // unit.
    if (sprite.spec.pixelsPerUnit == kCellPixels) board.push_back(&sprite);
  }
  // Rounds up so that a partly filled last row gets its space: 13 sprites give (13 + 5) / 6 = 3
  // rows.
  const int rows = (static_cast<int>(board.size()) + kCloseColumns - 1) / kCloseColumns;
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, kCloseColumns * kCloseTile, rows * (kCloseTile + 24));
  cairo_t* cr = cairo_create(surface);
  SetColor(cr, Mix(palette::kBackgroundTop, palette::kBackgroundBottom, 0.5));
  cairo_paint(cr);
  for (size_t i = 0; i < board.size(); ++i) {
    const double x = static_cast<double>(i % kCloseColumns) * kCloseTile + 8;
    const double y = static_cast<double>(i / kCloseColumns) * (kCloseTile + 24) + 8;
    // The box is 256 pixels square, so a 128-pixel cell doubles, a hexagon 148 high is held to
    // about 1.73 times, and a 32-pixel shard grows to 8 times.
    PaintFitted(cr, board[i]->surface.get(), x, y, 2 * kCellPixels, 2 * kCellPixels);
  }
  cairo_destroy(cr);
  const bool ok = Save(surface, file);
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

bool WriteContactSheet(const std::vector<SpriteSheetWriter::Sprite>& sprites,
                       const std::filesystem::path& file) {
  const int rows = (static_cast<int>(sprites.size()) + kColumns - 1) / kColumns;
  const int gridHeight = rows * (kTile + kLabel);
  // Eight cells at the game's pitch, plus 40 so that a board placed 20 pixels in has room on both
  // sides.
  const int boardWidth = static_cast<int>(kBoardCells * kBoardCellPixels * kPitch) + 40;
  const int width = kColumns * kTile + 2 * boardWidth;
  // The minimum leaves room for the mocks however few sprites there are. The menu starts at 960,
  // and its dimmed area ends 430 + 500 pixels lower, at 1890.
  const int height = std::max(gridHeight, 1900);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);

  // A mid-grey checkerboard shows translucent sprites for what they are.
  for (int y = 0; y < height; y += 16) {
    for (int x = 0; x < kColumns * kTile; x += 16) {
      const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
      cairo_set_source_rgb(cr, dark ? 0.42 : 0.5, dark ? 0.42 : 0.5, dark ? 0.45 : 0.53);
      cairo_rectangle(cr, x, y, 16, 16);
      cairo_fill(cr);
    }
  }
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 13);
  for (size_t i = 0; i < sprites.size(); ++i) {
    const double x = static_cast<double>(i % kColumns) * kTile;
    const double y = static_cast<double>(i / kColumns) * (kTile + kLabel);
    PaintFitted(cr, sprites[i].surface.get(), x + 10, y + 10, kTile - 20, kTile - 20);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, x + 8, y + kTile + 14);
    cairo_show_text(cr, sprites[i].spec.name.c_str());
  }

  // Beside the grid: the background with a mock square board, then one with a hexagonal board.
  for (int side = 0; side < 2; ++side) {
    const double left = kColumns * kTile + side * boardWidth;
    cairo_save(cr);
    cairo_rectangle(cr, left, 0, boardWidth, height);
    cairo_clip(cr);
    cairo_surface_t* background = Find(sprites, "background");
    if (background != nullptr) {
      cairo_translate(cr, left, 0);
      // The two axes scale separately, so the background is stretched over the whole strip without
      // regard to its proportions.
      cairo_scale(cr, boardWidth / static_cast<double>(cairo_image_surface_get_width(background)),
                  height / static_cast<double>(cairo_image_surface_get_height(background)));
      cairo_set_source_surface(cr, background, 0, 0);
      cairo_paint(cr);
    }
    // The clip and the stretch must end here, or the boards below would be drawn in the
    // background's scaled coordinates.
    cairo_restore(cr);
    if (side == 0) {
      PaintMockBoard(cr, sprites, left + 20, 200);
    } else {
      PaintMockHexBoard(cr, sprites, left + 20, 200);
    }
  }
  PaintNineSlice(cr, FindSprite(sprites, "panel"), kColumns * kTile + 30, 740, 480, 200);
  PaintNineSlice(cr, FindSprite(sprites, "button"), kColumns * kTile + 60, 785, 200, 110);
  PaintNineSlice(cr, FindSprite(sprites, "button_blue"), kColumns * kTile + 280, 780, 200, 120);
  PaintFitted(cr, Find(sprites, "coin"), kColumns * kTile + boardWidth + 40, 760, 80, 80);
  PaintFitted(cr, Find(sprites, "gift_box"), kColumns * kTile + boardWidth + 140, 760, 80, 80);
  PaintFitted(cr, Find(sprites, "hand"), kColumns * kTile + boardWidth + 240, 740, 120, 120);
  PaintMockPlay(cr, sprites, kColumns * kTile, 960, boardWidth);
  PaintMockMenu(cr, sprites, kColumns * kTile + boardWidth, 960, boardWidth);

  cairo_destroy(cr);
  bool ok = Save(surface, file);
  cairo_surface_destroy(surface);
  std::filesystem::path closeUp = file;
  // Puts the second picture in the same folder: sheet.png gives sheet_closeup.png.
  closeUp.replace_filename(file.stem().string() + "_closeup" + file.extension().string());
  // With &= the close-up is written even when the first file failed, where && would skip it.
  // Either failure makes the result false.
  ok &= WriteCloseUp(sprites, closeUp);
  return ok;
}

}  // namespace quadrille::art
