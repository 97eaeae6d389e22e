// The software renderer's textures; what they implement and what not: SoftwareTexture.h.

#include "platform/soft/SoftwareTexture.h"

#include <algorithm>
#include <cmath>

#include "platform/soft/PixelSpans.h"

namespace quadrille {
namespace {

// Past this many halvings a texture is a few texels across; nothing is drawn that small.
constexpr int kMaxLevels = 12;

// Copies each row's first and last texels into the spare texels at its ends.
void FillRowEnds(TextureLevel& level) {
  for (int y = 0; y < level.height; ++y) {
    uint8_t* row =
        level.texels.data() + static_cast<size_t>(y) * static_cast<size_t>(level.Stride());
    std::copy(row + 4, row + 8, row);
    std::copy(row + level.width * 4, row + level.width * 4 + 4, row + (level.width + 1) * 4);
  }
}

}  // namespace

SoftwareTexture::SoftwareTexture(int width, int height, const uint8_t* rgba, int pitch) {
  TextureLevel level;
  level.width = width;
  level.height = height;
  level.texels.resize(static_cast<size_t>(height) * static_cast<size_t>(level.Stride()));
  for (int y = 0; y < height; ++y) {
    const uint8_t* in = rgba + static_cast<size_t>(y) * static_cast<size_t>(pitch);
    uint8_t* out =
        level.texels.data() + static_cast<size_t>(y) * static_cast<size_t>(level.Stride()) + 4;
    for (int x = 0; x < width; ++x)
      pixelspans::Premultiply(in + x * 4, out + x * 4);
  }
  FillRowEnds(level);
  FindVisibleRows(level);
  levels_.push_back(std::move(level));
}

TextureLevel SoftwareTexture::LevelFromPremultiplied(int width, int height,
                                                     const uint8_t* premultiplied) {
  TextureLevel level;
  level.width = width;
  level.height = height;
  level.texels.resize(static_cast<size_t>(height) * static_cast<size_t>(level.Stride()));
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    std::copy_n(
        premultiplied + static_cast<size_t>(y) * rowBytes, rowBytes,
        level.texels.data() + static_cast<size_t>(y) * static_cast<size_t>(level.Stride()) + 4);
  }
  FillRowEnds(level);
  FindVisibleRows(level);
  return level;
}

void SoftwareTexture::FindVisibleRows(TextureLevel& level) {
  level.visibleBegin.assign(static_cast<size_t>(level.height), 0);
  level.visibleEnd.assign(static_cast<size_t>(level.height), 0);
  level.runs.clear();
  level.firstRun.assign(static_cast<size_t>(level.height) + 1, 0);
  level.opaque = true;
  for (int y = 0; y < level.height; ++y) {
    const uint8_t* row = level.Row(y);
    for (int x = 0; x < level.width && level.opaque; ++x)
      level.opaque = row[x * 4 + 3] == 255;
    int begin = 0;
    while (begin < level.width && row[begin * 4 + 3] == 0)
      ++begin;
    int end = level.width;
    while (end > begin && row[(end - 1) * 4 + 3] == 0)
      --end;
    // A transparent row gets [width, 0), which a union with another row's stretch ignores.
    if (begin == level.width) end = 0;
    level.visibleBegin[static_cast<size_t>(y)] = begin;
    level.visibleEnd[static_cast<size_t>(y)] = end;
    level.firstRun[static_cast<size_t>(y)] = static_cast<int32_t>(level.runs.size());
    // Runs from begin to end, split at each long enough stretch of clear texels.
    int x = begin;
    while (x < end) {
      int runEnd = x + 1;
      int clear = 0;
      for (int at = x + 1; at < end && clear < TextureLevel::kRunGap; ++at) {
        if (row[at * 4 + 3] == 0) {
          ++clear;
        } else {
          clear = 0;
          runEnd = at + 1;
        }
      }
      level.runs.push_back({x, runEnd});
      x = runEnd;
      while (x < end && row[x * 4 + 3] == 0)
        ++x;
    }
  }
  level.firstRun[static_cast<size_t>(level.height)] = static_cast<int32_t>(level.runs.size());
}

TextureLevel SoftwareTexture::HalfOf(const TextureLevel& from) {
  TextureLevel level;
  level.width = std::max(1, from.width / 2);
  level.height = std::max(1, from.height / 2);
  level.texels.resize(static_cast<size_t>(level.height) * static_cast<size_t>(level.Stride()));
  // Each texel is the mean of the 2 x 2 it covers; premultiplied texels average correctly. An odd
  // last row or column is left out, as a texture halves.
  for (int y = 0; y < level.height; ++y) {
    const uint8_t* top = from.Row(std::min(y * 2, from.height - 1));
    const uint8_t* bottom = from.Row(std::min(y * 2 + 1, from.height - 1));
    uint8_t* out =
        level.texels.data() + static_cast<size_t>(y) * static_cast<size_t>(level.Stride()) + 4;
    for (int x = 0; x < level.width; ++x) {
      const int x0 = std::min(x * 2, from.width - 1) * 4;
      const int x1 = std::min(x * 2 + 1, from.width - 1) * 4;
      for (int c = 0; c < 4; ++c) {
        out[x * 4 + c] = static_cast<uint8_t>(
            (top[x0 + c] + top[x1 + c] + bottom[x0 + c] + bottom[x1 + c] + 2) >> 2);
      }
    }
  }
  FillRowEnds(level);
  FindVisibleRows(level);
  return level;
}

const TextureLevel& SoftwareTexture::LevelFor(float texelsPerPixel) {
  int wanted = 0;
  if (texelsPerPixel >= 2.0f && std::isfinite(texelsPerPixel)) {
    wanted = std::min(kMaxLevels - 1, static_cast<int>(std::floor(std::log2(texelsPerPixel))));
  }
  while (static_cast<int>(levels_.size()) <= wanted) {
    const TextureLevel& last = levels_.back();
    if (last.width == 1 && last.height == 1) break;
    levels_.push_back(HalfOf(last));
  }
  return levels_[static_cast<size_t>(std::min<int>(wanted, static_cast<int>(levels_.size()) - 1))];
}

}  // namespace quadrille
