// The families of drawings the art generator makes, one source file each, and the sizes they
// share. Each adds its sprites to the writer and returns false if any of them failed.
#pragma once

#include <filesystem>

#include "SpriteSheetWriter.h"

namespace quadrille::art {

// A board cell is one world unit wide; blocks and cells are drawn at 128 pixels to it.
inline constexpr int kCellPixels = 128;
// A hexagonal cell stands on its point, so it is 2 / sqrt(3) times as tall as it is wide.
inline constexpr int kHexCellHeight = 148;
// Icons, buttons and panels.
inline constexpr int kInterfacePixelsPerUnit = 100;

// Blocks and cells leave this much clear on each side so neighbours never touch.
inline constexpr double kTileMargin = 2;
inline constexpr double kTileRadius = 20;
inline constexpr double kHexRadius = 14;

bool DrawBlocks(SpriteSheetWriter& writer);
bool DrawActionBlocks(SpriteSheetWriter& writer);
bool DrawCells(SpriteSheetWriter& writer);
bool DrawInterface(SpriteSheetWriter& writer);
bool DrawIcons(SpriteSheetWriter& writer);
bool DrawMenuArt(SpriteSheetWriter& writer);
bool DrawLettering(SpriteSheetWriter& writer);
bool DrawEffects(SpriteSheetWriter& writer);
bool DrawDecorations(SpriteSheetWriter& writer);
bool DrawFlags(SpriteSheetWriter& writer);
bool DrawListArt(SpriteSheetWriter& writer);

// The game's icon, size x size pixels, as one PNG file (not a sprite of the game).
bool WriteAppIcon(const std::filesystem::path& png, int size);

}  // namespace quadrille::art
