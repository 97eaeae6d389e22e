// The one palette every generated sprite is drawn from, so blocks, cells, icons and panels read as
// one set. Change a colour here and every drawing that uses it follows.
#pragma once

#include <cstdint>

namespace quadrille::art {

struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
};

constexpr Rgb Hex(uint32_t rgb) {
  return {static_cast<double>((rgb >> 16) & 0xFF) / 255.0,
          static_cast<double>((rgb >> 8) & 0xFF) / 255.0, static_cast<double>(rgb & 0xFF) / 255.0};
}

// The three shades of one bevelled tile: the lit top edge, the face, and the shaded lower edge.
struct Tint {
  Rgb light;
  Rgb base;
  Rgb dark;
};

namespace palette {

// Normal block colours.
inline constexpr Tint kRed{Hex(0xFF8A7A), Hex(0xEE4B4B), Hex(0xA8203A)};
inline constexpr Tint kOrange{Hex(0xFFC06A), Hex(0xFA8C2A), Hex(0xB8521A)};
inline constexpr Tint kYellow{Hex(0xFFEE8A), Hex(0xF9C933), Hex(0xC08412)};
inline constexpr Tint kGreen{Hex(0xA6F07E), Hex(0x5CC94A), Hex(0x24873A)};
inline constexpr Tint kCyan{Hex(0x93F2F6), Hex(0x33C6D8), Hex(0x13869E)};
inline constexpr Tint kBlue{Hex(0x8CBBFF), Hex(0x3F7FE6), Hex(0x1F44A8)};
inline constexpr Tint kPurple{Hex(0xD2A4FF), Hex(0x9A5ADE), Hex(0x5D2C9E)};

// Special blocks: each has a tile colour of its own that no normal block uses.
inline constexpr Tint kStarTile{Hex(0xFF9CCB), Hex(0xE24592), Hex(0x9C1C5E)};
inline constexpr Tint kColorTile{Hex(0xFFFFFF), Hex(0xE3E6F2), Hex(0x9299B4)};
inline constexpr Tint kMagnetTile{Hex(0xC9D3E3), Hex(0x8C9BB3), Hex(0x4D5970)};
inline constexpr Tint kGold{Hex(0xFFF0A0), Hex(0xFFC93A), Hex(0xC7801A)};
// The richer gold of the biggest combo word, which has to glow beside the softer block colours.
inline constexpr Tint kGoldLettering{Hex(0xFFF27A), Hex(0xFFB81C), Hex(0xC9560E)};
inline constexpr Tint kMagnetRed{Hex(0xFF7D72), Hex(0xE2332F), Hex(0x8E1420)};
inline constexpr Tint kSteel{Hex(0xFFFFFF), Hex(0xD4DAE4), Hex(0x7F889A)};

// Wood obstacle.
inline constexpr Tint kWood{Hex(0xE2A86A), Hex(0xB8773E), Hex(0x6E3F1C)};
inline constexpr Rgb kWoodGrain = Hex(0x8A5226);
inline constexpr Rgb kNail = Hex(0x5A5F6E);

// Ice, drawn over a frozen block.
inline constexpr Rgb kIce = Hex(0xBDEBFF);
inline constexpr Rgb kFrost = Hex(0xFFFFFF);

// Board and background: a deep indigo night behind dark translucent slots.
inline constexpr Rgb kBackgroundTop = Hex(0x3B4FA0);
inline constexpr Rgb kBackgroundBottom = Hex(0x1A1F52);
inline constexpr Rgb kSlot = Hex(0x0A0E2C);
inline constexpr Rgb kSlotEdge = Hex(0x8EA2FF);
inline constexpr Rgb kHighlight = Hex(0xFFFFFF);
inline constexpr Rgb kFade = Hex(0x262A3C);

// Interface.
inline constexpr Tint kButton{Hex(0x9CF07A), Hex(0x4CC448), Hex(0x1F7F38)};
inline constexpr Tint kButtonBlue{Hex(0x8CC4FF), Hex(0x3F86EA), Hex(0x1E47A6)};
inline constexpr Tint kPanel{Hex(0xFFFFFF), Hex(0xF3F0FA), Hex(0xC9C2E0)};
inline constexpr Rgb kPanelRim = Hex(0x2C3475);
inline constexpr Tint kGift{Hex(0xFF8FA0), Hex(0xE8384F), Hex(0x9A1630)};
inline constexpr Tint kSkin{Hex(0xFFE3CC), Hex(0xF8C8A4), Hex(0xC98D66)};
inline constexpr Rgb kOutline = Hex(0x141833);
inline constexpr Rgb kWhite = Hex(0xFFFFFF);
// The deep translucent navy of headers and the score bar, and its faint lit rim.
inline constexpr Rgb kPanelDark = Hex(0x10164A);
inline constexpr Rgb kPanelDarkRim = Hex(0x7D90F0);

// White symbols on buttons and white score digits: a pale blue-grey towards the bottom keeps
// them from looking flat.
inline constexpr Tint kGlyph{Hex(0xFFFFFF), Hex(0xF4F6FF), Hex(0xC4CCE8)};

// The greys of the white shard thrown by a breaking block: the game tints it, which turns them
// into the shaded facets of the block's own colour.
inline constexpr Tint kShard{Hex(0xDDE0EA), Hex(0xB8BCCB), Hex(0x9499AC)};
inline constexpr Rgb kShardEdge = Hex(0x5B607A);

}  // namespace palette
}  // namespace quadrille::art
