// A texture of the software renderer: premultiplied RGBA8 texels, with smaller copies (each half
// the size of the one before, made on first use) for pictures drawn much smaller than they are,
// and for each row the stretch that is not fully transparent, so that drawing can skip the rest.
//
// Implements: premultiplying straight-alpha pixels, the halved copies, the visible stretch per row.
// Does not: read image files (the backend does), or change its pixels once made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace quadrille {

// One size of a texture. Each row is stored with one extra texel at either end, copies of its
// first and last texels, so that a filter can always read a texel and its right-hand neighbour.
struct TextureLevel {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> texels;  // height rows of (width + 2) texels, 4 bytes each
  // Texels [visibleBegin[y], visibleEnd[y]) of row y hold every texel with alpha above zero;
  // begin >= end when the whole row is transparent.
  std::vector<int32_t> visibleBegin;
  std::vector<int32_t> visibleEnd;
  // The visible stretch of each row cut where at least kRunGap transparent texels lie between
  // (a drifting pattern's tiles are mostly gaps): row y's runs are runs[firstRun[y]] up to
  // runs[firstRun[y + 1]], not included.
  struct Run {
    int32_t begin = 0;
    int32_t end = 0;
  };
  static constexpr int kRunGap = 16;
  std::vector<Run> runs;
  std::vector<int32_t> firstRun;  // height + 1 entries
  // Every texel has alpha 255: drawn untinted, the picture hides whatever is under it.
  bool opaque = false;

  int Stride() const { return (width + 2) * 4; }
  // The texel at x of row y (x may be -1 or width, the copies at the ends).
  const uint8_t* Row(int y) const {
    return texels.data() + static_cast<size_t>(y) * static_cast<size_t>(Stride()) + 4;
  }
};

class SoftwareTexture {
 public:
  // From straight-alpha RGBA8 rows, pitch bytes apart, top row first.
  SoftwareTexture(int width, int height, const uint8_t* rgba, int pitch);

  int width() const { return levels_.front().width; }
  int height() const { return levels_.front().height; }

  // The size to sample for a picture drawn at texelsPerPixel texels of the full size per output
  // pixel: the smallest one that still has at least one texel per pixel. Makes it if need be,
  // so it must not be called while other threads read this texture.
  const TextureLevel& LevelFor(float texelsPerPixel);
  const TextureLevel& FullSize() const { return levels_.front(); }

  // A level holding premultiplied RGBA8 rows of width * 4 bytes, top row first.
  static TextureLevel LevelFromPremultiplied(int width, int height, const uint8_t* premultiplied);

 private:
  static void FindVisibleRows(TextureLevel& level);
  static TextureLevel HalfOf(const TextureLevel& level);

  std::deque<TextureLevel> levels_;  // a deque, so levels made later leave the others in place
};

}  // namespace quadrille
