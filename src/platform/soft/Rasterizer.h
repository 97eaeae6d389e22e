// Draws a draw list into a premultiplied RGBA8 image in two steps: Prepare reads the list once
// into primitives (axis-aligned textured rectangles, which most of a frame is, and general
// triangles) and sorts them into bands of rows; DrawBand then draws one band, and different
// bands may be drawn by different threads at once. A pixel's value depends only on the list (and
// on which scaled copies Prepare found), so the picture is the same however the bands are shared
// out.
//
// Implements: clipping to the output and to clip rectangles, axis-aligned rectangles copied texel
// for texel or filtered, general triangles with interpolated colour and texture coordinates.
// Does not: own textures or threads (the backend hands both in), or draw anything but triangles.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/DrawList.h"
#include "platform/soft/PixelSpans.h"
#include "platform/soft/ScaledCopyCache.h"

namespace quadrille {

class SoftwareTexture;
struct TextureLevel;

// Premultiplied RGBA8 pixels, rows of width * 4 bytes, top row first. The first pixel is the
// output's pixel (originX, originY): an image may hold just a part of the output.
struct RasterImage {
  uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int originX = 0;
  int originY = 0;

  uint8_t* At(int x, int y) const {
    return pixels + (static_cast<size_t>(y - originY) * static_cast<size_t>(width) +
                     static_cast<size_t>(x - originX)) *
                        4;
  }
};

class Rasterizer {
 public:
  // Rows per band: enough that a band's work outweighs handing it to a thread, few enough that
  // bands share out evenly and a band's pixels stay in the cache while it is drawn.
  static constexpr int kBandHeight = 32;

  // The texture of an id, or nullptr when there is none.
  using TextureFinder = std::function<SoftwareTexture*(TextureId)>;

  // What the list held that could not be drawn (those commands are skipped whole).
  struct Problems {
    int badIndexCommands = 0;  // indices past the list, or not whole triangles
    int missingTextureCommands = 0;
  };

  // Working memory of one thread drawing bands, for an output of a given width.
  class Scratch {
   public:
    explicit Scratch(int width = 0);

   private:
    friend class Rasterizer;
    std::vector<int32_t> columnIndex;
    std::vector<pixelspans::ColumnWeights> columnWeight;
    std::vector<uint8_t> rowA, rowB, span;
  };

  // Reads the list for an output of width x height pixels. Scaled pictures are drawn from
  // copies already filtered when copies (if given) has one for them: a picture drawn whole at a
  // whole number of pixels each way from a copy of the texture at that size, any other from a
  // copy of it as drawn at that place. Textures may gain smaller sizes, and copies new copies,
  // here, so no band may be drawn meanwhile.
  Problems Prepare(const DrawList& list, int width, int height, const TextureFinder& find,
                   ScaledCopyCache* copies = nullptr);

  int bandCount() const { return static_cast<int>(bands_.size()); }
  // Clears the band's rows to the list's clear colour, then draws what falls in them.
  void DrawBand(int band, const RasterImage& image, Scratch& scratch) const;

 private:
  enum class Filter : uint8_t { kSolid, kNearest, kBilinear };

  // Two triangles that make an axis-aligned rectangle with texture coordinates along its axes:
  // sprites, interface pictures, text and nine-slice pieces.
  struct RectPrimitive {
    const TextureLevel* level = nullptr;  // nullptr: the colour alone
    Filter filter = Filter::kSolid;
    bool tinted = false;    // the colour is not opaque white, so it multiplies the texels
    uint8_t color[4] = {};  // premultiplied
    int left = 0, top = 0, right = 0, bottom = 0;  // pixels [left, right) x [top, bottom)
    // The texel coordinate at the centre of pixel (x, y) is (ax * x + bx, ay * y + by), with
    // texel centres at whole numbers.
    double ax = 0, bx = 0, ay = 0, by = 0;
  };

  // Any other triangle: rotated sprites, radial fills, shaded colours.
  struct TrianglePrimitive {
    const TextureLevel* level = nullptr;
    bool shaded = false;  // the vertices differ in colour
    bool tinted = false;
    uint8_t color[4] = {};                         // premultiplied, when not shaded
    int left = 0, top = 0, right = 0, bottom = 0;  // the clipped bounding box
    // Edge functions over pixel indices: pixel (x, y) is inside when every
    // a[i] * x + b[i] * y + c[i] >= 0 (the top-left rule is folded into c).
    int64_t a[3] = {}, b[3] = {}, c[3] = {};
    // Planes over pixel indices (value at the centre of pixel (x, y) is q0 + qx * x + qy * y):
    // texel coordinates, then straight colour channels 0..255 when shaded.
    double planes[6][3] = {};
  };

  struct Primitive {
    bool isRect = true;
    uint32_t index = 0;
  };

  // A rectangle read from two triangles: corners (x0, y0) top-left to (x1, y1) bottom-right,
  // texture coordinate u0 along the left edge and u1 along the right, v0 along the top and v1
  // along the bottom, one straight-alpha colour.
  struct RectShape {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    uint8_t rgba[4] = {};
  };

  // True when the triangles v[0..2] and v[3..5] exactly cover an axis-aligned rectangle, with
  // texture coordinates that follow its axes and one colour at every corner.
  static bool FindRect(const DrawVertex* const v[6], RectShape& shape);

  void AddRect(const RectShape& shape, TextureId id, SoftwareTexture* texture, const int clip[4],
               ScaledCopyCache* copies);
  // The copy of texture filtered to the size shape is drawn at, when there is one for it.
  const TextureLevel* ScaledCopyFor(const RectShape& shape, TextureId id, SoftwareTexture& texture,
                                    ScaledCopyCache& copies);
  // The texture filtered to width x height pixels, as the bilinear path would draw it on a
  // rectangle of that size lying on the pixel grid.
  TextureLevel Prescale(SoftwareTexture& texture, int width, int height);
  // The copy of a filtered rectangle's pixels as it draws them (untinted), when there is one.
  const TextureLevel* PlacedCopyFor(const RectPrimitive& rect, TextureId id,
                                    ScaledCopyCache& copies);
  // A filtered rectangle's pixels, untinted and over nothing: blended over the output (tinted
  // as the rectangle is), they give the very bytes the rectangle itself would.
  TextureLevel DrawnCopy(const RectPrimitive& rect);
  // Sets rect's map from pixels to texels of rect.level: texture coordinate u0 at x0 changing
  // by du over width pixels, and likewise down.
  static void MapTexels(RectPrimitive& rect, double x0, double width, double u0, double du,
                        double y0, double height, double v0, double dv);
  void AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                   SoftwareTexture* texture, const int clip[4]);
  void Enrol(bool isRect, uint32_t index, int top, int bottom);
  // True when every pixel rect draws comes out opaque, whatever was under it.
  static bool CoversOpaquely(const RectPrimitive& rect);

  void DrawRect(const RectPrimitive& rect, int y0, int y1, const RasterImage& image,
                Scratch& scratch) const;
  void DrawSolidRect(const RectPrimitive& rect, int y0, int y1, const RasterImage& image) const;
  void DrawNearestRect(const RectPrimitive& rect, int y0, int y1, const RasterImage& image,
                       Scratch& scratch) const;
  void DrawBilinearRect(const RectPrimitive& rect, int y0, int y1, const RasterImage& image,
                        Scratch& scratch) const;
  void DrawTriangle(const TrianglePrimitive& triangle, int y0, int y1, const RasterImage& image,
                    Scratch& scratch) const;

  uint8_t clear_[4] = {0, 0, 0, 255};
  int width_ = 0;
  int height_ = 0;
  std::vector<Primitive> primitives_;
  std::vector<RectPrimitive> rects_;
  std::vector<TrianglePrimitive> triangles_;
  std::vector<std::vector<uint32_t>> bands_;  // primitives touching each band, in list order
  // For making scaled copies; grown to the widest copy made.
  Scratch prescaleScratch_;
  // For each band, whether its first primitive covers the whole band with opaque pixels, so that
  // clearing it first would be wasted.
  std::vector<uint8_t> bandCovered_;
};

}  // namespace quadrille
