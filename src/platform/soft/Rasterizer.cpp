// The software renderer's rasterizer; what it implements and what not: Rasterizer.h.

#include "platform/soft/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/soft/PixelSpans.h"
#include "platform/soft/SoftwareTexture.h"

namespace quadrille {
namespace {

using namespace pixelspans;

// Positions this close count as the same: the general triangle path resolves 1/256 pixel.
constexpr float kPositionSnap = 1.0f / 256.0f;
// Used both to match the vertices of two triangles and to tell whether a whole texture is drawn.
// On a texture 1000 texels wide it is a hundredth of a texel.
constexpr float kUvSnap = 1e-5f;
// A picture within this of one texel per pixel is drawn texel for texel, unfiltered, so that
// text and pixel-sized pictures stay crisp.
constexpr double kUnitScaleTolerance = 1.0 / 256.0;
// Triangles reaching further than this many pixels from the origin are left out: the edge
// functions are exact 64-bit integers only within it, and nothing the game draws goes so far.
constexpr double kMaxCoordinate = 1 << 20;
// Texture coordinates are clamped to this range; beyond it every texel is an edge texel anyway.
constexpr double kMaxUv = 16.0;
// Texel coordinates stepped along a row are 16.16 fixed point; the same steps from the same
// start give the same texels in every band, whichever thread draws it.
constexpr int kFixedBits = 16;
constexpr int64_t kFixedOne = int64_t{1} << kFixedBits;
// Added before shifting right by kFixedBits, so that the shift, which rounds down, rounds to the
// nearest texel instead.
constexpr int64_t kFixedHalf = kFixedOne / 2;
// Far beyond any texture, and far from overflowing when stepped across a row.
constexpr double kMaxFixedTexel = static_cast<double>(int64_t{1} << 30);

// Texels to 16.16 fixed point: 1.5 becomes 98304. The result stays within 2^46 either way, because
// converting a NaN or an out-of-range double to an integer is undefined.
int64_t ToFixed(double texel) {
  if (!(texel > -kMaxFixedTexel)) return -(int64_t{1} << 30) * kFixedOne;  // also NaN
  if (texel > kMaxFixedTexel) return (int64_t{1} << 30) * kFixedOne;
  // Rounded half away from zero by hand: llround is a library call, and this runs every row.
  const double scaled = texel * static_cast<double>(kFixedOne);
  // The cast cuts towards zero, so the half has to carry the value's sign: -2.6 becomes -3.1 and
  // then -3.
  return static_cast<int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

// Plain integer division cuts towards zero and would give 0 for -1 / 256. Here (1 + 255) / 256 = 1
// is negated to -1, which keeps pixel bounds right for shapes that begin left of or above the
// screen.
int64_t FloorDiv(int64_t numerator, int64_t denominator) {  // denominator > 0
  return numerator >= 0 ? numerator / denominator : -((-numerator + denominator - 1) / denominator);
}

// The ceiling is the negated floor of the negated value: CeilDiv(1, 256) is -FloorDiv(-1, 256) =
// 1. The denominator must be positive here too.
int64_t CeilDiv(int64_t numerator, int64_t denominator) {
  return -FloorDiv(-numerator, denominator);
}

// floor(value) as an int, value first clamped to [lo, hi].
int ClampedFloor(double value, int lo, int hi) {
  if (!(value > lo)) return lo;  // also NaN
  if (value >= hi) return hi;
  return static_cast<int>(std::floor(value));
}

// The pixels whose centres lie in [from, to) along one axis, within [lo, hi).
void CoveredPixels(double from, double to, int lo, int hi, int& first, int& end) {
  // Pixel i has its centre at i + 0.5, so the first one inside is ceil(from - 0.5). A span from
  // 10.5 to 12.5 gives pixels 10 and 11, and a neighbour that starts at 12.5 begins with 12: no
  // gap and no pixel drawn twice. When no centre is inside, first is not below end.
  first = ClampedFloor(std::ceil(from - 0.5), lo, hi);
  end = ClampedFloor(std::ceil(to - 0.5), lo, hi);
}

// False when either value is NaN, so FindRect turns down a vertex with a NaN position or texture
// coordinate.
bool Near(float a, float b, float tolerance) {
  return std::fabs(a - b) <= tolerance;
}

// A double's bits (std::bit_cast is missing from the browser build's library).
uint64_t BitsOf(double value) {
  // Copying the bytes is the defined way to read one type as another; reading through a cast
  // pointer would break the aliasing rules.
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Multiplying by this colour changes no texel, so the drawing code can then skip the tint.
bool IsOpaqueWhite(const uint8_t c[4]) {
  return c[0] == 255 && c[1] == 255 && c[2] == 255 && c[3] == 255;
}

}  // namespace

// Takes the bounding box of six vertices and accepts it when every vertex sits on a corner, u
// depends only on the left or right side, v only on the top or bottom side, and the colour is the
// same throughout. On false, shape is left untouched and the caller draws triangles.
bool Rasterizer::FindRect(const DrawVertex* const v[6], RectShape& shape) {
  float x0 = v[0]->x, x1 = x0, y0 = v[0]->y, y1 = y0;
  for (int i = 1; i < 6; ++i) {
    x0 = std::min(x0, v[i]->x);
    x1 = std::max(x1, v[i]->x);
    y0 = std::min(y0, v[i]->y);
    y1 = std::max(y1, v[i]->y);
  }
  // In a box no wider than the snap distance a vertex would match both sides at once, and the
  // corners could not be told apart.
  if (!(x1 - x0 > kPositionSnap) || !(y1 - y0 > kPositionSnap)) return false;  // also NaN
  if (!std::isfinite(x1 - x0) || !std::isfinite(y1 - y0)) return false;
  bool knownU[2] = {false, false}, knownV[2] = {false, false};
  float us[2] = {}, vs[2] = {};
  int omitted[2] = {};
  for (int t = 0; t < 2; ++t) {
    int seen = 0;
    int cornerSum = 0;
    for (int j = 0; j < 3; ++j) {
      const DrawVertex& p = *v[t * 3 + j];
      const int right = Near(p.x, x0, kPositionSnap) ? 0 : Near(p.x, x1, kPositionSnap) ? 1 : -1;
      const int below = Near(p.y, y0, kPositionSnap) ? 0 : Near(p.y, y1, kPositionSnap) ? 1 : -1;
      // Also catches a NaN in a later vertex, which the min and max above pass over: it is near
      // neither side.
      if (right < 0 || below < 0) return false;
      // Bit 0 is set on the right and bit 1 at the bottom: 0 is top left, 1 top right, 2 bottom
      // left and 3 bottom right. Opposite corners therefore differ in both bits.
      const int corner = right | (below << 1);
      // A triangle with two vertices on the same corner has no area and is not half of the box.
      if (seen & (1 << corner)) return false;
      seen |= 1 << corner;
      cornerSum += corner;
      // The first vertex met on a side sets its u and the others must agree. A picture turned by a
      // quarter, whose u changes from top to bottom, fails here and takes the triangle path.
      if (!knownU[right]) {
        us[right] = p.u;
        knownU[right] = true;
      } else if (!Near(us[right], p.u, kUvSnap)) {
        return false;
      }
      if (!knownV[below]) {
        vs[below] = p.v;
        knownV[below] = true;
      } else if (!Near(vs[below], p.v, kUvSnap)) {
        return false;
      }
      if (p.r != v[0]->r || p.g != v[0]->g || p.b != v[0]->b || p.a != v[0]->a) return false;
    }
    // Corners 0, 1 and 2 add up to 3, so corner 3 is left out; a partner with 1, 2 and 3 leaves
    // out 0, and 0 ^ 3 = 3 passes the test below. Leaving out 1 and 2 passes likewise.
    omitted[t] = 6 - cornerSum;  // the corners are numbered 0..3, so this is the one left out
  }
  // Each triangle is half of the box; they are complementary when the corners they leave out
  // are diagonally opposite.
  if ((omitted[0] ^ omitted[1]) != 3) return false;
  // The first u belongs to the left side and the first v to the top, so a mirrored picture has u0
  // greater than u1.
  shape = {x0, y0, x1, y1, us[0], us[1], vs[0], vs[1], {v[0]->r, v[0]->g, v[0]->b, v[0]->a}};
  return true;
}

// Working memory for drawing one row at a time: an index and a weight per column, and three rows
// of four-byte pixels. The drawing functions do not check its size, so the width must be at least
// that of the widest primitive drawn with it.
Rasterizer::Scratch::Scratch(int width)
    : columnIndex(static_cast<size_t>(std::max(width, 1))),
      columnWeight(static_cast<size_t>(std::max(width, 1))),
      rowA(static_cast<size_t>(std::max(width, 1)) * 4),
      rowB(static_cast<size_t>(std::max(width, 1)) * 4),
      span(static_cast<size_t>(std::max(width, 1)) * 4) {}

// Turns the draw list into primitives and gives each band the list of those that touch it;
// DrawBand then only reads these. The primitives point into texture levels and cached copies,
// which must therefore stay alive until the last band is drawn. Without a cache, scaled pictures
// are filtered each time they are drawn.
Rasterizer::Problems Rasterizer::Prepare(const DrawList& list, int width, int height,
                                         const TextureFinder& find, ScaledCopyCache* copies) {
  if (copies != nullptr) copies->BeginFrame();
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  const uint8_t clear[4] = {Color::ToByte(list.clearColor.r), Color::ToByte(list.clearColor.g),
                            Color::ToByte(list.clearColor.b), Color::ToByte(list.clearColor.a)};
  // Premultiplied like the other colours stored here, since FillSpan writes it to the image as it
  // stands.
  Premultiply(clear, clear_);
  primitives_.clear();
  rects_.clear();
  triangles_.clear();
  // Rounded up, so that a last band shorter than kBandHeight gets a list too.
  bands_.resize(static_cast<size_t>((height_ + kBandHeight - 1) / kBandHeight));
  for (auto& band : bands_)
    band.clear();
  // Zero means the band must be cleared before drawing. Enrol may set it, so it has to be reset
  // before the first primitive is added.
  bandCovered_.assign(bands_.size(), 0);

  Problems problems;
  const size_t vertexCount = list.vertices.size();
  for (const DrawCommand& command : list.commands) {
    if (command.indexCount == 0) continue;
    // Added in 64 bits, so that a large firstIndex cannot wrap round and pass the range test
    // below.
    const uint64_t end = static_cast<uint64_t>(command.firstIndex) + command.indexCount;
    // The indices are looked at only once their range is known to lie inside the list. One bad
    // index drops the whole command and counts it once.
    bool valid = end <= list.indices.size() && command.indexCount % 3 == 0;
    for (uint64_t i = command.firstIndex; valid && i < end; ++i) {
      const int index = list.indices[static_cast<size_t>(i)];
      valid = index >= 0 && static_cast<size_t>(index) < vertexCount;
    }
    if (!valid) {
      ++problems.badIndexCommands;
      continue;
    }
    // Stays null for a command with kNoTexture, which is drawn in plain colour; an id that the
    // finder does not know skips the command instead.
    SoftwareTexture* texture = nullptr;
    if (command.texture != kNoTexture) {
      texture = find(command.texture);
      if (texture == nullptr) {
        ++problems.missingTextureCommands;
        continue;
      }
    }
    // Left, top, right and bottom, the last two exclusive.
    int clip[4] = {0, 0, width_, height_};
    if (command.clip) {
      // In 64 bits, because a clip that starts near the largest int would overflow when its width
      // is added.
      const int64_t right = static_cast<int64_t>(command.clipX) + command.clipWidth;
      const int64_t bottom = static_cast<int64_t>(command.clipY) + command.clipHeight;
      clip[0] = std::max(clip[0], command.clipX);
      clip[1] = std::max(clip[1], command.clipY);
      clip[2] = static_cast<int>(std::min<int64_t>(clip[2], right));
      clip[3] = static_cast<int>(std::min<int64_t>(clip[3], bottom));
    }
    // Past this point the clip holds at least one pixel, which the clamping in CoveredPixels
    // relies on.
    if (clip[0] >= clip[2] || clip[1] >= clip[3]) continue;

    const int* indices = list.indices.data() + command.firstIndex;
    const uint32_t triangleCount = command.indexCount / 3;
    for (uint32_t t = 0; t < triangleCount; ++t) {
      const DrawVertex* v[6] = {};
      for (int j = 0; j < 3; ++j)
        v[j] = &list.vertices[static_cast<size_t>(indices[t * 3 + j])];
      // Two triangles in a row are tried as one rectangle. If they match, both are used up; if
      // not, only the first is drawn as a triangle and the second gets its own try with the one
      // after it.
      if (t + 1 < triangleCount) {
        for (int j = 0; j < 3; ++j)
          v[3 + j] = &list.vertices[static_cast<size_t>(indices[t * 3 + 3 + j])];
        RectShape shape;
        if (FindRect(v, shape)) {
          AddRect(shape, command.texture, texture, clip, copies);
          ++t;
          continue;
        }
      }
      AddTriangle(*v[0], *v[1], *v[2], texture, clip);
    }
  }
  return problems;
}

// Adds the primitive to the list of each band its rows touch. Lists grow in the order of the draw
// commands, which keeps later primitives on top. Needs 0 <= top < bottom <= height_.
void Rasterizer::Enrol(bool isRect, uint32_t index, int top, int bottom) {
  const auto primitive = static_cast<uint32_t>(primitives_.size());
  primitives_.push_back({isRect, index});
  // bottom is exclusive, hence the - 1: a primitive that ends exactly where a band begins is not
  // entered in that band.
  for (int band = top / kBandHeight; band <= (bottom - 1) / kBandHeight; ++band) {
    std::vector<uint32_t>& list = bands_[static_cast<size_t>(band)];
    // Only the first primitive of a band can stand in for the clear. If a later one did, those
    // before it would blend over whatever the image held already.
    if (list.empty() && isRect) {
      const RectPrimitive& rect = rects_[index];
      const int y0 = band * kBandHeight;
      // The last band may be cut short by the image, and a rectangle need only reach that far to
      // cover it.
      const int y1 = std::min(height_, y0 + kBandHeight);
      bandCovered_[static_cast<size_t>(band)] = rect.left <= 0 && rect.right >= width_ &&
                                                rect.top <= y0 && rect.bottom >= y1 &&
                                                CoversOpaquely(rect);
    }
    list.push_back(primitive);
  }
}

bool Rasterizer::CoversOpaquely(const RectPrimitive& rect) {
  // A tint with full alpha keeps opaque texels opaque; filtering between opaque texels too.
  if (rect.color[3] != 255) return false;
  return rect.filter == Filter::kSolid || (rect.level != nullptr && rect.level->opaque);
}

// Sets the line that turns a pixel index into a texel index, texel = ax * x + bx and the same for
// y, with whole numbers at texel centres. rect.level must be set already, and width and height
// must not be zero.
void Rasterizer::MapTexels(RectPrimitive& rect, double x0, double width, double u0, double du,
                           double y0, double height, double v0, double dv) {
  const double levelWidth = rect.level->width;
  const double levelHeight = rect.level->height;
  rect.ax = du / width * levelWidth;
  // With x0 = 10, width = 50, u from 0 to 1 and 100 texels, ax is 2 and bx is -9.5 / 50 * 100 -
  // 0.5 = -19.5. Pixel 10 then reads texel 0.5, halfway between the first two.
  rect.bx = (u0 + (0.5 - x0) * du / width) * levelWidth - 0.5;
  rect.ay = dv / height * levelHeight;
  rect.by = (v0 + (0.5 - y0) * dv / height) * levelHeight - 0.5;
}

// Finds or makes a copy of the texture already filtered to the size drawn. Its key is only the id
// and the size, so it serves any position, tint and mirroring. nullptr means that the caller has
// to filter the texture itself.
const TextureLevel* Rasterizer::ScaledCopyFor(const RectShape& shape, TextureId id,
                                              SoftwareTexture& texture, ScaledCopyCache& copies) {
  // The whole texture, either way round along each axis.
  auto whole = [](float from, float to) {
    return (Near(from, 0, kUvSnap) && Near(to, 1, kUvSnap)) ||
           (Near(from, 1, kUvSnap) && Near(to, 0, kUvSnap));
  };
  if (!whole(shape.u0, shape.u1) || !whole(shape.v0, shape.v1)) return nullptr;
  // Drawn within the tolerance of one texel per pixel of a copy of a whole number of pixels.
  const double width = shape.x1 - shape.x0;
  const double height = shape.y1 - shape.y0;
  // A width of 64.1 rounds to 64 and is off by 0.0016, within the tolerance of 0.0039; 64.5 rounds
  // to 65, is off by 0.0077 and is refused.
  const double copyWidth = std::round(width);
  const double copyHeight = std::round(height);
  // The size test comes first, so a width that rounds to 0 is turned down before anything is
  // divided by it.
  if (!(copyWidth >= 1 && copyWidth <= ScaledCopyCache::kMaxSide && copyHeight >= 1 &&
        copyHeight <= ScaledCopyCache::kMaxSide) ||
      std::fabs(width / copyWidth - 1.0) >= kUnitScaleTolerance ||
      std::fabs(height / copyHeight - 1.0) >= kUnitScaleTolerance) {
    return nullptr;
  }
  const int w = static_cast<int>(copyWidth);
  const int h = static_cast<int>(copyHeight);
  // The callback holds references to locals of this function, so it may only be run before Get
  // returns.
  return copies.Get({id, w, h}, [&] { return Prescale(texture, w, h); });
}

// Draws the whole texture, unmirrored and untinted, into a picture of the given size. It uses the
// member prescaleScratch_, so two threads must not prepare with the same Rasterizer at once.
TextureLevel Rasterizer::Prescale(SoftwareTexture& texture, int width, int height) {
  RectPrimitive rect;
  rect.filter = Filter::kBilinear;
  rect.right = width;
  rect.bottom = height;
  const double scaleX = static_cast<double>(texture.width()) / width;
  const double scaleY = static_cast<double>(texture.height()) / height;
  // The axis that shrinks less decides: 400 x 100 texels drawn as 100 x 50 pixels give scales of 4
  // and 2, and the level is asked for with 2, so detail is not lost along the height.
  rect.level = &texture.LevelFor(static_cast<float>(std::min(scaleX, scaleY)));
  MapTexels(rect, 0, width, 0, 1, 0, height, 0, 1);
  // Replaced only when too narrow, so it settles at the widest copy made so far.
  if (prescaleScratch_.columnIndex.size() < static_cast<size_t>(width)) {
    prescaleScratch_ = Scratch(width);
  }
  // Drawn over clear pixels, source over leaves the filtered texels as they are. Held only while
  // the copy is made: a screen-sized one is megabytes.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  DrawBilinearRect(rect, 0, height, {pixels.data(), width, height}, prescaleScratch_);
  return SoftwareTexture::LevelFromPremultiplied(width, height, pixels.data());
}

// Keeps the pixels of one rectangle at one exact place. The key takes in the corner, the size, the
// level's width and the bits of the mapping, so even a shift of a fraction of a pixel asks for
// another copy. The colour is not in the key, since the tint is applied when the copy is drawn.
const TextureLevel* Rasterizer::PlacedCopyFor(const RectPrimitive& rect, TextureId id,
                                              ScaledCopyCache& copies) {
  const ScaledCopyCache::Key key(id, rect.right - rect.left, rect.bottom - rect.top,
                                 {rect.left, rect.top, rect.level->width, BitsOf(rect.ax),
                                  BitsOf(rect.bx), BitsOf(rect.ay), BitsOf(rect.by)});
  return copies.Get(key, [&] { return DrawnCopy(rect); });
}

TextureLevel Rasterizer::DrawnCopy(const RectPrimitive& rect) {
  // Drawn without its tint: the key does not tell tints apart, and the tint would otherwise be
  // applied twice, here and in DrawNearestRect.
  RectPrimitive plain = rect;
  plain.tinted = false;
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (prescaleScratch_.columnIndex.size() < static_cast<size_t>(width)) {
    prescaleScratch_ = Scratch(width);
  }
  // Over clear pixels source over leaves the filtered texels as they are; the image starts at
  // the rectangle's corner, so every pixel is worked out from the same numbers as when drawn.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  DrawBilinearRect(plain, rect.top, rect.bottom,
                   {pixels.data(), width, height, rect.left, rect.top}, prescaleScratch_);
  return SoftwareTexture::LevelFromPremultiplied(width, height, pixels.data());
}

// Settles how a rectangle is drawn: plain colour, texel for texel, or filtered, the last replaced
// by a cached copy where the cache gives one. The pixel bounds are cut to the clip, but the texel
// mapping uses the uncut shape, so clipping does not shift the picture.
void Rasterizer::AddRect(const RectShape& shape, TextureId id, SoftwareTexture* texture,
                         const int clip[4], ScaledCopyCache* copies) {
  RectPrimitive rect;
  CoveredPixels(shape.x0, shape.x1, clip[0], clip[2], rect.left, rect.right);
  CoveredPixels(shape.y0, shape.y1, clip[1], clip[3], rect.top, rect.bottom);
  // Enrol needs at least one row, and a colour with zero alpha would leave the image as it is.
  if (rect.left >= rect.right || rect.top >= rect.bottom || shape.rgba[3] == 0) return;
  Premultiply(shape.rgba, rect.color);
  rect.tinted = !IsOpaqueWhite(rect.color);
  if (texture != nullptr) {
    const double width = shape.x1 - shape.x0;
    const double height = shape.y1 - shape.y0;
    const double du = std::clamp<double>(shape.u1, -kMaxUv, kMaxUv) -
                      std::clamp<double>(shape.u0, -kMaxUv, kMaxUv);
    const double dv = std::clamp<double>(shape.v1, -kMaxUv, kMaxUv) -
                      std::clamp<double>(shape.v0, -kMaxUv, kMaxUv);
    const double u0 = std::clamp<double>(shape.u0, -kMaxUv, kMaxUv);
    const double v0 = std::clamp<double>(shape.v0, -kMaxUv, kMaxUv);
    // Texels per pixel: u from 0 to 0.5 on a texture 64 texels wide, drawn over 32 pixels, is 0.5
    // * 64 / 32 = 1. The absolute value lets a mirrored picture count as unscaled too.
    const double scaleX = std::fabs(du) * texture->width() / width;
    const double scaleY = std::fabs(dv) * texture->height() / height;
    const bool unitScale = std::fabs(scaleX - 1.0) < kUnitScaleTolerance &&
                           std::fabs(scaleY - 1.0) < kUnitScaleTolerance;
    const TextureLevel* copy =
        !unitScale && copies != nullptr ? ScaledCopyFor(shape, id, *texture, *copies) : nullptr;
    if (unitScale) {
      rect.filter = Filter::kNearest;
      rect.level = &texture->FullSize();
    } else if (copy != nullptr) {
      // Filtered once, when the copy was made; now copied texel for texel.
      rect.filter = Filter::kNearest;
      rect.level = copy;
    } else {
      rect.filter = Filter::kBilinear;
      rect.level = &texture->LevelFor(static_cast<float>(std::min(scaleX, scaleY)));
    }
    // Has to follow the choice of level, whose size it uses. With a 64-texel copy drawn 64.1
    // pixels wide, the step is about 0.998 texels rather than exactly 1.
    MapTexels(rect, shape.x0, width, u0, du, shape.y0, height, v0, dv);
    // Comes after MapTexels, because the mapping is part of the key.
    if (const TextureLevel* drawn = rect.filter == Filter::kBilinear && copies != nullptr
                                        ? PlacedCopyFor(rect, id, *copies)
                                        : nullptr) {
      // The same rectangle was drawn the same way in the frame before: its pixels are kept.
      rect.filter = Filter::kNearest;
      rect.level = drawn;
      // The copy's first texel lies on the rectangle's first pixel: with left = 30, pixel 30 reads
      // texel 0. Scaling and mirroring are already in the copy, so the mapping becomes a plain
      // shift.
      rect.ax = 1;
      rect.bx = -rect.left;
      rect.ay = 1;
      rect.by = -rect.top;
    }
  }
  // Stored before Enrol is called, which looks the rectangle up by its index.
  rects_.push_back(rect);
  Enrol(true, static_cast<uint32_t>(rects_.size() - 1), rect.top, rect.bottom);
}

// Snaps the corners to 1/256 pixel and works out three edge functions, plus planes for the texture
// coordinates and colours that vary over the triangle. One that covers no pixel centre's row or
// column, or is wholly transparent, is not stored.
void Rasterizer::AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                             SoftwareTexture* texture, const int clip[4]) {
  const DrawVertex* p[3] = {&a, &b, &c};
  int64_t fx[3], fy[3];
  for (int i = 0; i < 3; ++i) {
    // Within this limit a snapped coordinate is at most 2^28 and a difference 2^29, so the
    // products below reach 2^58 and fit into 64 bits.
    if (!(std::fabs(p[i]->x) <= kMaxCoordinate) || !(std::fabs(p[i]->y) <= kMaxCoordinate)) {
      return;  // also NaN
    }
    fx[i] = std::llround(static_cast<double>(p[i]->x) * 256.0);
    fy[i] = std::llround(static_cast<double>(p[i]->y) * 256.0);
  }
  // Twice the signed area in units of 1/65536 square pixel, positive when the corners run
  // clockwise on screen, where y points down.
  int64_t area = (fx[1] - fx[0]) * (fy[2] - fy[0]) - (fx[2] - fx[0]) * (fy[1] - fy[0]);
  if (area == 0) return;  // degenerate: covers no pixel
  // Vertices and snapped positions are swapped together, so that each corner keeps its own colour
  // and texture coordinates.
  if (area < 0) {
    // One winding for every triangle, so that inside is where all edge functions are positive.
    std::swap(p[1], p[2]);
    std::swap(fx[1], fx[2]);
    std::swap(fy[1], fy[2]);
    area = -area;
  }
  if (p[0]->a == 0 && p[1]->a == 0 && p[2]->a == 0) return;

  TrianglePrimitive tri;
  const int64_t minX = std::min({fx[0], fx[1], fx[2]}), maxX = std::max({fx[0], fx[1], fx[2]});
  const int64_t minY = std::min({fy[0], fy[1], fy[2]}), maxY = std::max({fy[0], fy[1], fy[2]});
  // Pixel i has its centre at 256 * i + 128. A left end of 10.5 is 2688, and (2688 - 128) / 256
  // gives pixel 10; a right end of 12.5 is 3200 and gives 12, plus 1 for the exclusive end.
  // Whether a centre right on the border counts is left to the edge functions.
  tri.left = static_cast<int>(std::max<int64_t>(clip[0], CeilDiv(minX - 128, 256)));
  tri.right = static_cast<int>(std::min<int64_t>(clip[2], FloorDiv(maxX - 128, 256) + 1));
  tri.top = static_cast<int>(std::max<int64_t>(clip[1], CeilDiv(minY - 128, 256)));
  tri.bottom = static_cast<int>(std::min<int64_t>(clip[3], FloorDiv(maxY - 128, 256) + 1));
  if (tri.left >= tri.right || tri.top >= tri.bottom) return;

  for (int e = 0; e < 3; ++e) {
    const int from = e, to = (e + 1) % 3;
    const int64_t dx = fx[to] - fx[from];
    const int64_t dy = fy[to] - fy[from];
    // Pixel centres exactly on an edge belong to the triangle when it is a top or left edge,
    // so two triangles sharing an edge never both draw (or both miss) a pixel.
    const bool topOrLeft = (dy == 0 && dx > 0) || dy < 0;
    // For pixel (x, y) the edge value is a * x + b * y + c, and the pixel is inside when all three
    // values are zero or more. The 128s in c move the test to the pixel's centre.
    tri.a[e] = -256 * dy;
    tri.b[e] = 256 * dx;
    // The values are whole numbers, so taking 1 off turns an exact 0 into -1 and leaves out
    // centres on the other edges, while a centre inside has at least 1 to spare.
    tri.c[e] = dx * (128 - fy[from]) - dy * (128 - fx[from]) - (topOrLeft ? 0 : 1);
  }

  // Attribute planes over pixel indices, from the vertex positions as the edges see them.
  double px[3], py[3];
  for (int i = 0; i < 3; ++i) {
    px[i] = static_cast<double>(fx[i]) / 256.0;
    py[i] = static_cast<double>(fy[i]) / 256.0;
  }
  const double area2 = (px[1] - px[0]) * (py[2] - py[0]) - (px[2] - px[0]) * (py[1] - py[0]);
  // Gives the value at the centre of pixel (0, 0), then its change per pixel in x and in y. With 0
  // at (0, 0), 100 at (10, 0) and 0 at (0, 10), the result is 5, 10 and 0. area2 cannot be zero,
  // as triangles without area have returned already.
  auto plane = [&](const double q[3], double out[3]) {
    const double qx = ((q[1] - q[0]) * (py[2] - py[0]) - (q[2] - q[0]) * (py[1] - py[0])) / area2;
    const double qy = ((q[2] - q[0]) * (px[1] - px[0]) - (q[1] - q[0]) * (px[2] - px[0])) / area2;
    out[0] = q[0] + qx * (0.5 - px[0]) + qy * (0.5 - py[0]);
    out[1] = qx;
    out[2] = qy;
  };

  if (texture != nullptr) {
    double u[3], v[3];
    for (int i = 0; i < 3; ++i) {
      u[i] = std::clamp<double>(p[i]->u, -kMaxUv, kMaxUv);
      v[i] = std::clamp<double>(p[i]->v, -kMaxUv, kMaxUv);
    }
    double uPlane[3], vPlane[3];
    plane(u, uPlane);
    plane(v, vPlane);
    // The determinant is the area of texture under one pixel, and its square root the texels per
    // pixel side. If u and v each advance 1/128 per pixel on a 256 x 256 texture, that is 4
    // texels, so the level is asked for with 2.
    const double texels = std::fabs(uPlane[1] * vPlane[2] - uPlane[2] * vPlane[1]) *
                          texture->width() * texture->height();
    tri.level = &texture->LevelFor(static_cast<float>(std::sqrt(texels)));
    const double w = tri.level->width, h = tri.level->height;
    // Scaled by the level's own size, not the texture's, and shifted by half a texel so that whole
    // numbers fall on texel centres, as in MapTexels.
    tri.planes[0][0] = uPlane[0] * w - 0.5;
    tri.planes[0][1] = uPlane[1] * w;
    tri.planes[0][2] = uPlane[2] * w;
    tri.planes[1][0] = vPlane[0] * h - 0.5;
    tri.planes[1][1] = vPlane[1] * h;
    tri.planes[1][2] = vPlane[2] * h;
  }
  tri.shaded = p[0]->r != p[1]->r || p[0]->g != p[1]->g || p[0]->b != p[1]->b ||
               p[0]->a != p[1]->a || p[0]->r != p[2]->r || p[0]->g != p[2]->g ||
               p[0]->b != p[2]->b || p[0]->a != p[2]->a;
  // Straight colours are interpolated here and premultiplied per pixel in DrawTriangle. Planes 0
  // and 1 hold the texel coordinates, 2 to 5 red, green, blue and alpha.
  if (tri.shaded) {
    for (int channel = 0; channel < 4; ++channel) {
      double q[3];
      for (int i = 0; i < 3; ++i) {
        const uint8_t values[4] = {p[i]->r, p[i]->g, p[i]->b, p[i]->a};
        q[i] = values[channel];
      }
      plane(q, tri.planes[2 + channel]);
    }
  } else {
    const uint8_t straight[4] = {a.r, a.g, a.b, a.a};
    Premultiply(straight, tri.color);
    tri.tinted = !IsOpaqueWhite(tri.color);
  }
  triangles_.push_back(tri);
  Enrol(false, static_cast<uint32_t>(triangles_.size() - 1), tri.top, tri.bottom);
}

// Draws one band from what Prepare stored, in list order. It writes only to this band's rows and
// to scratch, so threads drawing different bands each need a Scratch of their own. The image must
// have the size that was given to Prepare.
void Rasterizer::DrawBand(int band, const RasterImage& image, Scratch& scratch) const {
  const int y0 = band * kBandHeight;
  const int y1 = std::min(height_, y0 + kBandHeight);
  if (bandCovered_[static_cast<size_t>(band)] == 0) {
    for (int y = y0; y < y1; ++y)
      FillSpan(image.At(0, y), clear_, image.width);
  }
  for (uint32_t index : bands_[static_cast<size_t>(band)]) {
    const Primitive& primitive = primitives_[index];
    if (primitive.isRect) {
      const RectPrimitive& rect = rects_[primitive.index];
      // Rows are cut to the band here; left and right were already cut to the clip when the
      // primitive was added.
      DrawRect(rect, std::max(rect.top, y0), std::min(rect.bottom, y1), image, scratch);
    } else {
      const TrianglePrimitive& tri = triangles_[primitive.index];
      DrawTriangle(tri, std::max(tri.top, y0), std::min(tri.bottom, y1), image, scratch);
    }
  }
}

void Rasterizer::DrawRect(const RectPrimitive& rect, int y0, int y1, const RasterImage& image,
                          Scratch& scratch) const {
  switch (rect.filter) {
    case Filter::kSolid:
      DrawSolidRect(rect, y0, y1, image);
      break;
    case Filter::kNearest:
      DrawNearestRect(rect, y0, y1, image, scratch);
      break;
    case Filter::kBilinear:
      DrawBilinearRect(rect, y0, y1, image, scratch);
      break;
  }
}

void Rasterizer::DrawSolidRect(const RectPrimitive& rect, int y0, int y1,
                               const RasterImage& image) const {
  const int count = rect.right - rect.left;
  for (int y = y0; y < y1; ++y) {
    uint8_t* dst = image.At(rect.left, y);
    if (rect.color[3] == 255) {
      FillSpan(dst, rect.color, count);
    } else {
      BlendSolid(dst, rect.color, count);
    }
  }
}

// Copies or blends one texel per pixel. Where the columns read neighbouring texels, it draws
// straight from the level's row; otherwise it gathers them into scratch.span first.
void Rasterizer::DrawNearestRect(const RectPrimitive& rect, int y0, int y1,
                                 const RasterImage& image, Scratch& scratch) const {
  const TextureLevel& level = *rect.level;
  const int count = rect.right - rect.left;
  int32_t* column = scratch.columnIndex.data();
  const int64_t start = ToFixed(rect.ax * rect.left + rect.bx);
  const int64_t step = ToFixed(rect.ax);
  // One texel per pixel within the texture (nearly always): the columns follow from the first.
  const int64_t firstTexel = (start + kFixedHalf) >> kFixedBits;
  // Only column[0] is filled in on this path, and nothing below reads further columns while
  // contiguous is true.
  bool contiguous = step == kFixedOne && firstTexel >= 0 && firstTexel + count <= level.width;
  if (contiguous) {
    column[0] = static_cast<int32_t>(firstTexel);
  } else {
    contiguous = true;
    for (int k = 0; k < count; ++k) {
      // Worked out from the start for every column, not added up. A step a little off 1 often
      // still gives neighbouring texels: at 0.998 over 64 pixels the drift is about 0.1 texel,
      // which the rounding absorbs.
      const int64_t texel = (start + step * k + kFixedHalf) >> kFixedBits;
      // Past the picture's border the edge texel repeats, which also keeps the index inside the
      // row.
      column[k] = static_cast<int32_t>(std::clamp<int64_t>(texel, 0, level.width - 1));
      contiguous = contiguous && column[k] == column[0] + k;
    }
  }
  for (int y = y0; y < y1; ++y) {
    const int row = static_cast<int>(std::clamp<int64_t>(
        (ToFixed(rect.ay * y + rect.by) + kFixedHalf) >> kFixedBits, 0, level.height - 1));
    auto draw = [&](const uint8_t* src, int k0, int k1) {
      uint8_t* dst = image.At(rect.left + k0, y);
      if (level.opaque && !rect.tinted) {
        std::memcpy(dst, src, static_cast<size_t>(k1 - k0) * 4);  // hides what is under it
      } else if (rect.tinted) {
        BlendSpanTinted(dst, src, rect.color, k1 - k0);
      } else {
        BlendSpan(dst, src, k1 - k0);
      }
    };
    const uint8_t* texels = level.Row(row);
    if (contiguous) {
      // Only the row's visible runs: the clear texels between them would change nothing.
      const auto first = static_cast<size_t>(level.firstRun[static_cast<size_t>(row)]);
      // Runs of a row end where those of the next begin, so firstRun must have one entry more than
      // the level has rows.
      const auto last = static_cast<size_t>(level.firstRun[static_cast<size_t>(row) + 1]);
      for (size_t r = first; r < last; ++r) {
        // Turns texels into columns: with column[0] = 5, a run from 8 to 12 covers columns 3 to 7.
        // Runs outside the rectangle clamp to nothing and are skipped.
        const int k0 = std::clamp(level.runs[r].begin - column[0], 0, count);
        const int k1 = std::clamp(level.runs[r].end - column[0], k0, count);
        if (k0 < k1) draw(texels + (column[0] + k0) * 4, k0, k1);
      }
      continue;
    }
    const int visibleBegin = level.visibleBegin[static_cast<size_t>(row)];
    const int visibleEnd = level.visibleEnd[static_cast<size_t>(row)];
    auto hidden = [&](int k) { return column[k] < visibleBegin || column[k] >= visibleEnd; };
    int k0 = 0, k1 = count;
    // Only the two ends are trimmed; clear texels between them are gathered and blended like the
    // rest.
    while (k0 < k1 && hidden(k0))
      ++k0;
    while (k1 > k0 && hidden(k1 - 1))
      --k1;
    if (k0 == k1) continue;
    uint8_t* span = scratch.span.data();
    for (int k = k0; k < k1; ++k)
      std::memcpy(span + (k - k0) * 4, texels + column[k] * 4, 4);
    draw(span, k0, k1);
  }
}

// Each pixel mixes four texels: rows are first resampled to the rectangle's columns, then two of
// them are mixed by the row weight. Also used by Prescale and DrawnCopy to make the cached copies.
void Rasterizer::DrawBilinearRect(const RectPrimitive& rect, int y0, int y1,
                                  const RasterImage& image, Scratch& scratch) const {
  const TextureLevel& level = *rect.level;
  const int count = rect.right - rect.left;
  // Columns: which pair of texels each pixel reads and how far between them it is, the same
  // for every row. Indices count from the spare texel before each row's first.
  int32_t* column = scratch.columnIndex.data();
  ColumnWeights* weight = scratch.columnWeight.data();
  const int64_t start = ToFixed(rect.ax * rect.left + rect.bx);
  const int64_t step = ToFixed(rect.ax);
  const int64_t last = static_cast<int64_t>(level.width) << kFixedBits;
  for (int k = 0; k < count; ++k) {
    // From one texel before the first to one after the last; further out the result would be the
    // edge texel anyway.
    const int64_t t = std::clamp<int64_t>(start + step * k, -kFixedOne, last);
    // Runs from -1 to width - 1, so a pixel may read the spare texel before the row or the one
    // after it. The + 1 below makes the index count from the former.
    const int64_t texel = std::min<int64_t>(t >> kFixedBits, level.width - 1);
    column[k] = static_cast<int32_t>(texel + 1);
    // The top 8 bits of the fraction: a position of 2.75 texels gives column 3 and a weight of 192
    // out of 256.
    weight[k].Set(static_cast<uint32_t>((t >> (kFixedBits - 8)) & 255));
  }

  // Rows of texels resampled to the columns, two kept, so that magnified pictures resample each
  // texel row once; each holds columns [begin, end).
  struct Resampled {
    int row = -1;
    int begin = 0, end = 0;
    uint8_t* pixels = nullptr;
  };
  Resampled cache[2] = {{-1, 0, 0, scratch.rowA.data()}, {-1, 0, 0, scratch.rowB.data()}};
  // Returns the row resampled for columns k0 to k1, reusing a kept one only if it spans them all.
  // keepRow names the row that must not be overwritten, because the caller still needs it.
  auto resampled = [&](int row, int k0, int k1, int keepRow) -> const uint8_t* {
    for (Resampled& entry : cache) {
      if (entry.row == row && entry.begin <= k0 && entry.end >= k1) return entry.pixels;
    }
    // Going from rows 3 and 4 to rows 4 and 5, row 4 is found again and row 5 replaces row 3.
    Resampled& entry = cache[0].row == keepRow ? cache[1] : cache[0];
    ResampleRow(entry.pixels + k0 * 4, level.Row(row) - 4, column + k0, weight + k0, k1 - k0);
    entry.row = row;
    entry.begin = k0;
    entry.end = k1;
    return entry.pixels;
  };

  for (int y = y0; y < y1; ++y) {
    const int64_t t = std::clamp<int64_t>(ToFixed(rect.ay * y + rect.by), -kFixedOne,
                                          static_cast<int64_t>(level.height) << kFixedBits);
    // Unlike the columns, rows are clamped to real ones. At -0.25 both rows become 0, so the
    // weight is set to 0 and a single row is drawn.
    const int row0 = static_cast<int>(std::clamp<int64_t>(t >> kFixedBits, 0, level.height - 1));
    const int row1 =
        static_cast<int>(std::clamp<int64_t>((t >> kFixedBits) + 1, 0, level.height - 1));
    const uint32_t rowWeight =
        row0 == row1 ? 0u : static_cast<uint32_t>((t >> (kFixedBits - 8)) & 255);
    // With a weight of 0 the second row is not read, so it must not widen the visible stretch
    // either.
    const int lastRow = rowWeight == 0 ? row0 : row1;
    const int visibleBegin = std::min(level.visibleBegin[static_cast<size_t>(row0)],
                                      level.visibleBegin[static_cast<size_t>(lastRow)]);
    const int visibleEnd = std::max(level.visibleEnd[static_cast<size_t>(row0)],
                                    level.visibleEnd[static_cast<size_t>(lastRow)]);
    if (visibleBegin >= visibleEnd) continue;
    // A column is transparent when both texels it reads are outside the visible stretch.
    auto hidden = [&](int k) {
      // Takes back the + 1 in column and counts a spare texel as the edge texel next to it.
      const int left = std::max(column[k] - 1, 0);
      const int right = std::min(column[k], level.width - 1);
      return right < visibleBegin || left >= visibleEnd;
    };
    int k0 = 0, k1 = count;
    while (k0 < k1 && hidden(k0))
      ++k0;
    while (k1 > k0 && hidden(k1 - 1))
      --k1;
    if (k0 == k1) continue;

    const uint8_t* top = resampled(row0, k0, k1, lastRow) + k0 * 4;
    uint8_t* dst = image.At(rect.left + k0, y);
    if (rowWeight != 0) {
      const uint8_t* bottom = resampled(row1, k0, k1, row0) + k0 * 4;
      BlendLerpSpan(dst, top, bottom, rowWeight, rect.tinted ? rect.color : nullptr, k1 - k0);
    } else if (rect.tinted) {
      BlendSpanTinted(dst, top, rect.color, k1 - k0);
    } else {
      BlendSpan(dst, top, k1 - k0);
    }
  }
}

// Finds the run of pixels inside the triangle for each row, then fills it with a plain colour or
// builds texels and colours in scratch.span and blends those.
void Rasterizer::DrawTriangle(const TrianglePrimitive& tri, int y0, int y1,
                              const RasterImage& image, Scratch& scratch) const {
  uint8_t* span = scratch.span.data();
  for (int y = y0; y < y1; ++y) {
    // The run of pixels inside every edge, solved per edge rather than tested per pixel.
    int64_t lo = tri.left, hi = tri.right - 1;
    for (int e = 0; e < 3; ++e) {
      const int64_t atRowStart = tri.b[e] * y + tri.c[e];
      if (tri.a[e] > 0) {
        // The edge value rises with x, so the run starts at the first pixel where it reaches zero:
        // with a = 512 and -1300 at the row's start, 1300 / 512 = 2.54 gives pixel 3.
        lo = std::max(lo, CeilDiv(-atRowStart, tri.a[e]));
      } else if (tri.a[e] < 0) {
        // Here the value falls with x, so the division is rounded down to the last pixel that is
        // still inside.
        hi = std::min(hi, FloorDiv(atRowStart, -tri.a[e]));
      } else if (atRowStart < 0) {
        // A horizontal edge has the same value along the whole row, so the row is either untouched
        // by it or emptied.
        hi = lo - 1;
      }
    }
    if (lo > hi) continue;
    const int x0 = static_cast<int>(lo);
    const int count = static_cast<int>(hi - lo + 1);
    uint8_t* dst = image.At(x0, y);
    if (tri.level == nullptr && !tri.shaded) {
      if (tri.color[3] == 255) {
        FillSpan(dst, tri.color, count);
      } else {
        BlendSolid(dst, tri.color, count);
      }
      continue;
    }
    if (tri.level != nullptr) {
      const TextureLevel& level = *tri.level;
      // Starts at the spare texel before the first row's first, as the resampling of rectangles
      // does.
      const TexelGrid grid{level.Row(0) - 4, level.Stride(), level.width, level.height};
      // Both coordinates advance along the row, since the picture may be turned. Their start comes
      // from x0 and y alone, so a row does not depend on which rows were drawn before it.
      SampleBilinearSpan(span, grid,
                         ToFixed(tri.planes[0][0] + tri.planes[0][1] * x0 + tri.planes[0][2] * y),
                         ToFixed(tri.planes[1][0] + tri.planes[1][1] * x0 + tri.planes[1][2] * y),
                         ToFixed(tri.planes[0][1]), ToFixed(tri.planes[1][1]), count);
    }
    if (tri.shaded) {
      float channel[4], step[4];
      for (int c = 0; c < 4; ++c) {
        channel[c] = static_cast<float>(tri.planes[2 + c][0] + tri.planes[2 + c][1] * x0 +
                                        tri.planes[2 + c][2] * y);
        step[c] = static_cast<float>(tri.planes[2 + c][1]);
      }
      for (int k = 0; k < count; ++k) {
        uint8_t straight[4], color[4];
        for (int c = 0; c < 4; ++c) {
          // Clamped before the half is added, so rounding errors cannot push the cast out of
          // range: 254.6 becomes 255, and 255 stays 255.
          straight[c] =
              static_cast<uint8_t>(std::clamp(channel[c] + step[c] * k, 0.0f, 255.0f) + 0.5f);
        }
        Premultiply(straight, color);
        uint8_t* s = span + k * 4;
        // Texel and colour are both premultiplied, so one product per channel, alpha included,
        // gives a premultiplied result. Without a texture the colour itself goes into the span.
        for (int c = 0; c < 4; ++c)
          s[c] = tri.level != nullptr ? static_cast<uint8_t>(Div255(s[c] * color[c])) : color[c];
      }
      BlendSpan(dst, span, count);
    } else if (tri.tinted) {
      BlendSpanTinted(dst, span, tri.color, count);
    } else {
      BlendSpan(dst, span, count);
    }
  }
}

}  // namespace quadrille
