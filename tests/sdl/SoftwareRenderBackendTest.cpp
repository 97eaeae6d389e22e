// The software renderer draws a draw list the way the engine means it: coverage by pixel
// centres, straight-alpha colours blended source over, textures tinted by the vertex colour,
// crisp at one texel per pixel and filtered when scaled, clipping, and screenshots that hold
// what was drawn; the same bytes however many threads draw; and pictures kept filtered at the
// size they are drawn at look as when they are filtered every frame.
#include "platform/soft/SoftwareRenderBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/DrawListBuilder.h"

namespace quadrille {
namespace {

namespace fs = std::filesystem;

using testing::AddQuad;
using testing::AddTriangles;
using testing::NearColor;
using testing::Rgba;
using testing::Vertex;

// Blending and filtering round to within this of the exact colour.
constexpr int kDrawnColorTolerance = 2;

// Calls at for each pixel, row by row from the top, and appends its four channels as R, G, B, A
// bytes. The cast keeps just the low eight bits, so at has to return values from 0 to 255.
std::vector<uint8_t> Pixels(int width, int height, const std::function<Rgba(int, int)>& at) {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c : at(x, y))
        pixels.push_back(static_cast<uint8_t>(c));
    }
  }
  return pixels;
}

// Returns the backend's id for a texture filled from at. The pixel bytes live in a local vector
// and are gone once this returns.
TextureId MakeTexture(IRenderBackend& backend, int width, int height,
                      const std::function<Rgba(int, int)>& at) {
  const auto pixels = Pixels(width, height, at);
  return backend.CreateTexture(width, height, pixels.data());
}

Rgba At(const std::vector<uint8_t>& pixels, int width, int x, int y) {
  // Rows are packed without padding, so width must be that of the output the pixels came from. In
  // a 16 wide image, pixel (2, 8) starts at byte (8 * 16 + 2) * 4 = 520. Nothing checks the range.
  const size_t i =
      (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// One pixel to look at after a case is drawn. The colour may be off by kDrawnColorTolerance in a
// channel, and what ends up in the failure message.
struct Probe {
  int x, y;
  Rgba expected;
  const char* what;
};

struct DrawCase {
  const char* name;
  // Fills the list (on a black 16 x 16 output), making its textures on the backend.
  std::function<void(IRenderBackend&, DrawList&)> build;
  // Probes name pixels, whose centres lie half a pixel further on. A quad from x = 2.5 to 10.5
  // thus holds columns 2 (centre 2.5, on the left edge) to 9, while column 10 (centre 10.5, on the
  // right edge) is out.
  std::vector<Probe> probes;
};

// A 4 x 4 texture whose every texel is different, to see which texel lands where.
Rgba Gradient(int x, int y) {
  // The largest value is 3 * 80 = 240, which fits a byte. Neighbours are 80 apart, far beyond the
  // tolerance, so a wrong texel or a mix of two fails the probe.
  return {x * 80, y * 80, 200, 255};
}

// The table is built on the first call and kept, so the returned reference stays good. The build
// functions run later, once per case, each on a backend of its own.
const std::vector<DrawCase>& DrawCases() {
  static const std::vector<DrawCase> cases = {
      {"an empty list is the clear colour",
       [](IRenderBackend&, DrawList& list) { list.clearColor = Color(0.2f, 0.4f, 0.6f, 1); },
       {{0, 0, {51, 102, 153, 255}, "top-left"}, {15, 15, {51, 102, 153, 255}, "bottom-right"}}},

      {"an untextured quad covers the pixels whose centres it holds",
       [](IRenderBackend&, DrawList& list) { AddQuad(list, 2.5f, 2.6f, 10.5f, 10.6f, kRed); },
       {{2, 3, kRed, "a centre on the left edge is inside"},
        {9, 10, kRed, "last column and row"},
        {10, 5, kBlack, "a centre on the right edge is outside"},
        {5, 2, kBlack, "a centre just above the top edge"},
        {1, 5, kBlack, "left of it"}}},

      {"a half-transparent quad blends over what is below",
       [](IRenderBackend&, DrawList& list) {
         // Commands are drawn in list order, so the red has to come first for the green to blend
         // over it.
         AddQuad(list, 0, 0, 8, 16, kRed);
         // Alpha 128 is 128 / 255, about half: over red it leaves 255 - 128 = 127 of the red and
         // adds 128 of green, and over the black background it gives 128 of green alone.
         AddQuad(list, 4, 0, 12, 16, {0, 255, 0, 128});
       },
       {{2, 8, kRed, "red alone"},
        {6, 8, {127, 128, 0, 255}, "half green over red"},
        {10, 8, {0, 128, 0, 255}, "half green over black"}}},

      {"edges shared by two triangles are drawn once",
       [](IRenderBackend&, DrawList& list) {
         // A diamond (the general triangle path) and two rectangles meeting mid-pixel.
         const Rgba half{255, 255, 255, 128};
         // The two triangles share the edge from (4.5, 0.5) to (4.5, 8.5), which runs exactly
         // through the centres of column 4. White at half alpha tells the outcomes apart: drawn
         // once gives 128, drawn by both about 192, and drawn by neither 0.
         AddTriangles(list,
                      {Vertex(4.5f, 0.5f, half), Vertex(8.5f, 4.5f, half), Vertex(4.5f, 8.5f, half),
                       Vertex(0.5f, 4.5f, half)},
                      {0, 1, 2, 0, 2, 3});
         // This rectangle and the next meet at x = 12.5, the centre of column 12. That column
         // belongs to the right one, for which the centre lies on the left edge.
         AddQuad(list, 8, 8, 12.5f, 16, half);
         AddQuad(list, 12.5f, 8, 16, 16, half);
       },
       {{4, 4, {128, 128, 128, 255}, "a centre on the diamond's inner edge"},
        {4, 1, {128, 128, 128, 255}, "another one"},
        {12, 12, {128, 128, 128, 255}, "where the rectangles meet"},
        {13, 12, {128, 128, 128, 255}, "right of the seam"}}},

      {"a texture at one texel per pixel is copied texel for texel, even off the pixel grid",
       [](IRenderBackend& backend, DrawList& list) {
         // The quad is 4 pixels wide for 4 texels but starts at 4.3, so the centre of pixel 5
         // falls at 1.2 texels. Plain filtering there would mix texels 0 and 1 into a red of 56;
         // the probe wants texel 1 untouched, which is 80.
         AddQuad(list, 4.3f, 4.3f, 8.3f, 8.3f, kWhite, MakeTexture(backend, 4, 4, Gradient));
       },
       {{4, 4, Gradient(0, 0), "texel 0, 0"},
        {7, 4, Gradient(3, 0), "texel 3, 0"},
        {5, 7, Gradient(1, 3), "texel 1, 3"},
        {8, 8, kBlack, "past the quad"}}},

      {"a mirrored texture at one texel per pixel",
       [](IRenderBackend& backend, DrawList& list) {
         // The last four arguments are the texture coordinates at the first and the second corner.
         // Here they are swapped, so pixel (4, 4) shows texel (3, 3), and pixel (7, 5), three
         // right and one down, shows texel (0, 2).
         AddQuad(list, 4, 4, 8, 8, kWhite, MakeTexture(backend, 4, 4, Gradient), 1, 1, 0, 0);
       },
       {{4, 4, Gradient(3, 3), "texel 3, 3"}, {7, 5, Gradient(0, 2), "texel 0, 2"}}},

      {"a texture scaled twice as large is filtered between texels",
       [](IRenderBackend& backend, DrawList& list) {
         const TextureId pair =
             MakeTexture(backend, 2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
         // Pixel 1 has its centre at 1.5 of 4 pixels, or 0.75 of 2 texels. The texel centres are
         // at 0.5 and 1.5, so it is a quarter of the way: 191 red and 64 blue. Pixel 0 lies before
         // the first centre and takes that texel's colour.
         AddQuad(list, 0, 0, 4, 2, kWhite, pair);
         // The left corner is given as x = 12 and the right one as 8. Pixel 9 is 2.5 pixels from
         // the edge at 12, or 1.25 texels, hence three quarters of the way to blue.
         AddQuad(list, 12, 0, 8, 2, kWhite, pair);  // the same, mirrored by its corners
       },
       {{0, 0, kRed, "left texel's centre and beyond"},
        {1, 1, {191, 0, 64, 255}, "a quarter of the way to the right texel"},
        {2, 0, {64, 0, 191, 255}, "three quarters of the way"},
        {3, 1, kBlue, "right texel"},
        {9, 0, {64, 0, 191, 255}, "mirrored"}}},

      {"scaled edges do not pick up the colour of transparent texels",
       [](IRenderBackend& backend, DrawList& list) {
         // The clear texel still has red in its colour bytes, and that red must not show.
         const TextureId edge = MakeTexture(backend, 2, 1, [](int x, int) {
           return x == 0 ? Rgba{255, 0, 0, 0} : kBlue;
         });
         // Pixel 7 is at 7.5 / 16 * 2 = 0.94 texels, so the blue texel weighs 0.44 and gives 112
         // over black. Mixing the colours without weighting them by alpha would bring in about 63
         // of red.
         AddQuad(list, 0, 0, 16, 4, kWhite, edge);
       },
       {{7, 1, {0, 0, 112, 255}, "between a clear red texel and a blue one: blue, fading"},
        {1, 1, kBlack, "the transparent texel"}}},

      {"a texture drawn much smaller averages its texels instead of picking a few",
       [](IRenderBackend& backend, DrawList& list) {
         // Black and white alternate, so the true average is about 128. At four texels per pixel,
         // pixel x has its centre at texel 4x + 1, which is odd both across and down; picking that
         // one texel would make the whole quad black.
         const TextureId checks = MakeTexture(
             backend, 64, 64, [](int x, int y) { return (x + y) % 2 == 0 ? kBlack : kWhite; });
         // Placed so that every pixel centre falls on a texel centre of the full size.
         AddQuad(list, 0.125f, 0.125f, 16.125f, 16.125f, kWhite, checks);
       },
       {{3, 3, {128, 128, 128, 255}, "an even pixel"},
        {8, 11, {128, 128, 128, 255}, "an odd one"}}},

      {"the vertex colour tints textures and carries alpha",
       [](IRenderBackend& backend, DrawList& list) {
         const TextureId white = MakeTexture(backend, 2, 2, [](int, int) { return kWhite; });
         const TextureId faint = MakeTexture(backend, 2, 2, [](int, int) {
           return Rgba{255, 0, 0, 128};
         });
         // White times the vertex colour is the vertex colour, so the texture comes out plain
         // yellow.
         AddQuad(list, 0, 0, 8, 8, {255, 255, 0, 255}, white);
         AddQuad(list, 8, 0, 16, 8, {0, 255, 0, 128}, white);
         AddQuad(list, 0, 8, 8, 16, kWhite, faint);
         // The alphas of texel and vertex multiply: 128 * 128 / 255 is about 64, the red left over
         // black. The two quads before this one have just one alpha of 128 each and so give 128.
         AddQuad(list, 8, 8, 16, 16, {255, 255, 255, 128}, faint);
       },
       {{4, 4, {255, 255, 0, 255}, "white texture tinted yellow"},
        {12, 4, {0, 128, 0, 255}, "tinted green at half alpha"},
        {4, 12, {128, 0, 0, 255}, "half-transparent texels"},
        {12, 12, {64, 0, 0, 255}, "half-transparent texels at half alpha"}}},

      {"vertex colours that differ are shaded across the triangles",
       [](IRenderBackend&, DrawList& list) {
         // Colour runs linearly from red at x = 0 to blue at x = 16 and is taken at pixel centres.
         // Pixel 0 is at 0.5 / 16, which gives 8 of blue; pixel 8 is at 8.5 / 16, which gives
         // about 135.
         AddTriangles(
             list,
             {Vertex(0, 16, kRed), Vertex(0, 0, kRed), Vertex(16, 0, kBlue), Vertex(16, 16, kBlue)},
             {0, 1, 2, 0, 2, 3});
       },
       {{0, 8, {247, 0, 8, 255}, "left"}, {8, 8, {120, 0, 135, 255}, "middle"}}},

      {"a clipped command draws only inside its clip rectangle",
       [](IRenderBackend& backend, DrawList& list) {
         // The reference points at the command in the list. Its fields are all set before the next
         // command is added, since a growing list may move the ones it has.
         DrawCommand& solid = AddQuad(list, 0, 0, 16, 8, kWhite);
         solid.clip = true;
         solid.clipX = 4;
         solid.clipY = 2;
         // The clip is a start and a size: 4 + 4 = 8 is the first column outside, so columns 4 to
         // 7 and rows 2 to 5 are drawn.
         solid.clipWidth = 4;
         solid.clipHeight = 4;
         const TextureId white = MakeTexture(backend, 2, 2, [](int, int) { return kWhite; });
         // A diamond around (12, 12) takes the path for general triangles, which has to respect
         // the clip as well. Pixel (11, 12) is well inside the shape but one column left of the
         // clip.
         DrawCommand& rotated =
             AddTriangles(list,
                          {Vertex(12, 8, kRed, 0, 0), Vertex(16, 12, kRed, 1, 0),
                           Vertex(12, 16, kRed, 1, 1), Vertex(8, 12, kRed, 0, 1)},
                          {0, 1, 2, 0, 2, 3}, white);
         rotated.clip = true;
         rotated.clipX = 12;
         rotated.clipY = 0;
         // The clip reaches far past the 16 x 16 output, so drawing has to stop at whichever of
         // the two ends first.
         rotated.clipWidth = 100;
         rotated.clipHeight = 100;
       },
       {{4, 2, kWhite, "clip's first pixel"},
        {7, 5, kWhite, "clip's last pixel"},
        {8, 4, kBlack, "right of the clip"},
        {5, 6, kBlack, "below the clip"},
        {3, 3, kBlack, "left of the clip"},
        {13, 12, kRed, "rotated, inside its clip"},
        {11, 12, kBlack, "rotated, outside its clip"}}},

      {"a rotated pair of triangles covers what it holds and misses what it does not",
       [](IRenderBackend& backend, DrawList& list) {
         // A pixel is inside when the distances of its centre from (8, 8), across and down, add up
         // to less than 6. Pixel (12, 7) has 4.5 + 0.5 = 5. Pixel (3, 3) has 4.5 + 4.5 = 9 and is
         // out, although it lies within the square's bounding box.
         const TextureId blue = MakeTexture(backend, 4, 4, [](int, int) { return kBlue; });
         // A 45 degree square around (8, 8), textured.
         AddTriangles(list,
                      {Vertex(8, 2, kWhite, 0, 0), Vertex(14, 8, kWhite, 1, 0),
                       Vertex(8, 14, kWhite, 1, 1), Vertex(2, 8, kWhite, 0, 1)},
                      {0, 1, 2, 0, 2, 3}, blue);
       },
       {{8, 8, kBlue, "centre"},
        {12, 7, kBlue, "near the right corner"},
        {3, 3, kBlack, "outside the top-left side"},
        {12, 12, kBlack, "outside the bottom-right side"}}},

      {"quads partly outside the output are cut at its edges",
       [](IRenderBackend& backend, DrawList& list) {
         // Every row from 10 down, far past the output on three sides.
         AddTriangles(list,
                      {Vertex(-1e6f, 10, kRed), Vertex(1e6f, 10, kRed), Vertex(0, 1e6f, kRed)},
                      {0, 1, 2});
         AddQuad(list, -10, -10, 5, 5, kWhite);
         const TextureId pair =
             MakeTexture(backend, 2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
         // The quad runs from x = 12 to 20 but the output ends at 16. Texture positions must still
         // be counted over all 8 pixels: pixel 15 is at 3.5 / 8 * 2 = 0.875 texels, so 0.375 of
         // the way to blue, or (159, 0, 96). Squeezing the texture into the visible part would
         // make it plain blue.
         AddQuad(list, 12, -30, 20, 40, kWhite, pair);
         // These corners are far beyond the range of an int. The quad ends at y = -5, above the
         // output, so no blue from it may appear.
         AddQuad(list, -1e30f, -1e30f, 1e30f, -5, kBlue);
       },
       {{0, 0, kWhite, "top-left corner"},
        {4, 4, kWhite, "last covered pixel"},
        {5, 5, kBlack, "past it"},
        {8, 9, kBlack, "above the huge triangle"},
        {8, 10, kRed, "inside the huge triangle"},
        {13, 3, kRed, "the stretched texture's left texel"},
        {15, 15, {159, 0, 96, 255}, "towards its middle"}}},

      {"degenerate and broken triangles draw nothing",
       [](IRenderBackend&, DrawList& list) {
         // Three corners on one line enclose no area, though the line passes through the centres
         // of the probed pixels (4, 4) and (8, 8).
         AddTriangles(list, {Vertex(0, 0, kWhite), Vertex(8, 8, kWhite), Vertex(16, 16, kWhite)},
                      {0, 1, 2});
         AddTriangles(list, {Vertex(4, 4, kWhite), Vertex(4, 4, kWhite), Vertex(4, 4, kWhite)},
                      {0, 1, 2});
         // Left and right edge are both at x = 6, so there is no width to cover.
         AddQuad(list, 6, 6, 6, 12, kWhite);
         // Comparisons with NaN are false, so a bounds test written the wrong way round would let
         // this triangle through. With a 0 in place of the NaN it would cover the probe at (2, 2).
         const float nan = std::numeric_limits<float>::quiet_NaN();
         AddTriangles(list, {Vertex(nan, 0, kWhite), Vertex(16, 0, kWhite), Vertex(0, 16, kWhite)},
                      {0, 1, 2});
         // Five indices are one triangle and two left over; the case counts the whole command as
         // broken.
         AddQuad(list, 0, 0, 16, 16, kWhite).indexCount = 5;  // not whole triangles
       },
       {{4, 4, kBlack, "on the line"},
        {8, 8, kBlack, "on the line"},
        {6, 8, kBlack, "thin quad"},
        {2, 2, kBlack, "NaN corner"}}},

      {"bad commands are skipped and the rest drawn",
       [](IRenderBackend& backend, DrawList& list) {
         const TextureId gone = MakeTexture(backend, 1, 1, [](int, int) { return kWhite; });
         backend.DestroyTexture(gone);
         backend.DestroyTexture(gone);  // twice is harmless
         // The id was valid once and its texture is destroyed by now. The command must be skipped,
         // not drawn as plain white.
         AddQuad(list, 0, 0, 16, 16, kWhite, gone);
         // More indices than the whole list holds, so the count has to be checked before the
         // indices are read.
         AddQuad(list, 0, 0, 16, 16, kWhite).indexCount = 600;
         AddQuad(list, 0, 0, 16, 16, kWhite);
         // The last index belongs to the quad just added, so this has to stand between that quad
         // and the next one.
         list.indices.back() = 1000;
         // Covers the left half only. The three bad quads span the whole output, so if one of them
         // were drawn the right half would no longer be black.
         AddQuad(list, 0, 0, 8, 16, {0, 255, 0, 255});
       },
       {{4, 8, {0, 255, 0, 255}, "the good quad"}, {12, 8, kBlack, "nothing else"}}},
  };
  return cases;
}

TEST(SoftwareRenderBackendTest, DrawsEachCaseAsMeant) {
  for (const DrawCase& c : DrawCases()) {
    SCOPED_TRACE(c.name);
    // A new backend for each case, so that textures and pixels of one case cannot affect the next.
    auto backend = SoftwareRenderBackend::Create(16, 16, nullptr, 1);
    ASSERT_NE(backend, nullptr);
    DrawList list;
    list.width = list.height = 16;
    // The build function makes its textures on this backend, and the ids in the list mean
    // something only there.
    c.build(*backend, list);
    backend->Render(list);
    const std::vector<uint8_t> pixels = backend->ReadPixels();
    for (const Probe& probe : c.probes) {
      EXPECT_THAT(At(pixels, 16, probe.x, probe.y), NearColor(probe.expected, kDrawnColorTolerance))
          << probe.what << " at " << probe.x << ", " << probe.y;
    }
  }
}

// A frame with a bit of everything, across many bands of rows.
DrawList BusyList(IRenderBackend& backend) {
  // The four corners, 4 x 4 texels each, are clear, like those of a rounded block. The rest has
  // alphas of 200, 220 and 240, so the colour below shows through everywhere.
  const TextureId block = MakeTexture(backend, 32, 32, [](int x, int y) {
    const bool corner = (x < 4 || x > 27) && (y < 4 || y > 27);
    return corner ? Rgba{0, 0, 0, 0} : Rgba{x * 8, y * 8, 128, 200 + (x % 3) * 20};
  });
  const TextureId text = MakeTexture(backend, 40, 12, [](int x, int y) {
    return Rgba{255, 255, 255, (x * 7 + y * 13) % 5 == 0 ? 255 : 0};
  });
  DrawList list;
  list.clearColor = Color::FromHex(0x1E2A44);
  // The fixed seed gives the same list on each call, which the comparison of two backends relies
  // on.
  std::mt19937 random(3);
  // The ranges reach 20 pixels past a 200 x 150 output on every side, so shapes are also cut at
  // its edges.
  std::uniform_real_distribution<float> across(-20.0f, 220.0f), down(-20.0f, 170.0f);
  std::uniform_real_distribution<float> size(3.0f, 70.0f), turn(0.0f, 6.28f);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 300; ++i) {
    const float x = across(random), y = down(random), s = size(random);
    // Values in braces are evaluated from left to right, so the four random bytes are taken in a
    // fixed order.
    const Rgba color{byte(random), byte(random), byte(random), byte(random)};
    // The five kinds take turns, 60 of each, so plain, textured, rotated and clipped shapes keep
    // overlapping one another.
    switch (i % 5) {
      case 0:
        AddQuad(list, x, y, x + s, y + s * 0.7f, color);
        break;
      case 1:
        AddQuad(list, x, y, x + s, y + s, color, block);
        break;
      case 2:
        // 40 x 12 is the texture's own size, so this is drawn texel for texel, at a fractional
        // position.
        AddQuad(list, x, y, x + 40, y + 12, kWhite, text);
        break;
      case 3: {
        // (c, d) is one side of a square of side s turned by a, and (-d, c) is the side at right
        // angles to it. With a = 0 and s = 10 the corners are (0, 0), (10, 0), (10, 10) and (0,
        // 10) from (x, y).
        const float a = turn(random), c = std::cos(a) * s, d = std::sin(a) * s;
        AddTriangles(list,
                     {Vertex(x, y, color, 0, 0), Vertex(x + c, y + d, color, 1, 0),
                      Vertex(x + c - d, y + d + c, color, 1, 1), Vertex(x - d, y + c, color, 0, 1)},
                     {0, 1, 2, 0, 2, 3}, block);
        break;
      }
      default: {
        DrawCommand& command = AddTriangles(
            list, {Vertex(x, y, color), Vertex(x + s, y + 5, kRed), Vertex(x + 3, y + s, kBlue)},
            {0, 1, 2});
        command.clip = true;
        // The clip starts about 4 pixels inside the shape's corner. It can be negative near the
        // left and top edges, and can run past the output on the others.
        command.clipX = static_cast<int>(x) + 4;
        command.clipY = static_cast<int>(y) + 4;
        command.clipWidth = 30;
        command.clipHeight = 30;
        break;
      }
    }
  }
  return list;
}

// Draws one list on two backends that differ only in their thread count and asks for equal bytes,
// with no tolerance. The output is 150 rows high, so the work can be split among the threads.
TEST(SoftwareRenderBackendTest, ThreadsDrawTheSameBytesAsOne) {
  auto one = SoftwareRenderBackend::Create(200, 150, nullptr, 1);
  auto several = SoftwareRenderBackend::Create(200, 150, nullptr, 4);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(several, nullptr);
  const DrawList list = BusyList(*one);
  BusyList(*several);  // the same textures, under the same ids
  // The first frame filters every scaled picture as it draws it; the second draws the ones
  // drawn at the same size before from copies filtered once.
  for (const char* frame : {"first frame", "second frame"}) {
    one->Render(list);
    several->Render(list);
    EXPECT_TRUE(one->ReadPixels() == several->ReadPixels())
        << frame << ": with " << several->threadCount() << " threads the picture differs";
  }
  // Taken from the second frame of the single thread and compared with a third frame of the other
  // backend. Anything left over from the frame before would show through the see-through shapes.
  const auto expected = one->ReadPixels();
  several->Render(list);  // a frame over the last one like it changes nothing
  EXPECT_TRUE(expected == several->ReadPixels());
}

// A 64 x 64 texture with no two neighbours alike and some clear texels.
Rgba Busy(int x, int y) {
  // The remainders keep each channel within a byte. The step to the right adds 37 to the red,
  // modulo 256, so neighbours differ strongly, and the texel is clear where x * 3 + y divides by
  // 7, as at (0, 0) and (2, 1).
  return {(x * 37 + y * 11) % 256, (x * 5 + y * 29) % 256, 90, (x * 3 + y) % 7 == 0 ? 0 : 255};
}

// Compares a backend that may keep scaled copies with one that has no room for them and so filters
// in each frame. The copy counts at the end prove that the two really took different paths.
TEST(SoftwareRenderBackendTest, ScaledCopiesDrawWhatFilteringEachFrameDraws) {
  struct Case {
    const char* name;
    float x0, y0, x1, y1;
    Rgba color;
    float u0, v0, u1, v1;
    // A whole-size copy filtered in the other direction may round its weights differently; a
    // copy of a picture as drawn at its place holds the very bytes.
    int tolerance;
  };
  const Case cases[] = {
      // Whole sizes on the pixel grid: the whole texture filtered to that size.
      {"drawn smaller", 3, 5, 27, 29, kWhite, 0, 0, 1, 1, 0},
      {"drawn smaller, mirrored both ways", 30, 2, 51, 20, kWhite, 1, 1, 0, 0, 2},
      {"drawn larger", 0, 30, 100, 98, kWhite, 0, 0, 1, 1, 0},
      {"tinted and see-through", 40, 40, 80, 60, {255, 128, 0, 160}, 0, 0, 1, 1, 0},
      {"partly off the output", -10, 90, 30, 130, kWhite, 0, 0, 1, 1, 0},
      // Anything else: the picture as drawn at its place, as board cells lie.
      {"a fractional size at a fractional place", 10.3f, 7.8f, 62.02f, 59.52f, kWhite, 0, 0, 1, 1,
       0},
      {"fractional, tinted and see-through",
       5.6f,
       40.2f,
       36.1f,
       70.7f,
       {90, 200, 255, 170},
       0,
       0,
       1,
       1,
       0},
      {"fractional and mirrored", 60.5f, 3.25f, 97.75f, 40.5f, kWhite, 1, 1, 0, 0, 0},
      {"part of the texture (a nine-slice piece)", 20, 62.4f, 84.6f, 71.1f, kWhite, 0.25f, 0, 0.75f,
       0.2f, 0},
      {"fractional, partly off the output", 80.4f, -6.3f, 121.9f, 30.2f, kWhite, 0, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cached = SoftwareRenderBackend::Create(100, 100, nullptr, 1);
    auto filtered = SoftwareRenderBackend::Create(100, 100, nullptr, 1);
    // With a budget of 0 no copy is kept, which makes this backend the reference.
    filtered->SetScaledCopyBudget(0);
    const TextureId texture = MakeTexture(*cached, 64, 64, Busy);
    // It is the first texture on both backends, so the id from the other one is good here too and
    // one list serves both.
    MakeTexture(*filtered, 64, 64, Busy);
    DrawList list;
    list.clearColor = Color::FromHex(0x1E2A44);
    // Twice over, so that the second blends over the first.
    for (int i = 0; i < 2; ++i)
      AddQuad(list, c.x0, c.y0, c.x1, c.y1, c.color, texture, c.u0, c.v0, c.u1, c.v1);
    filtered->Render(list);
    // The first frame has no copy to draw from yet. The later ones use it, so all three have to
    // match the reference.
    for (int frame = 0; frame < 3; ++frame) {
      cached->Render(list);
      const auto got = cached->ReadPixels(), expected = filtered->ReadPixels();
      int worst = 0;
      for (size_t i = 0; i < got.size(); ++i)
        worst = std::max(worst, std::abs(got[i] - expected[i]));
      EXPECT_LE(worst, c.tolerance) << "frame " << frame;
    }
    // Both quads have the same size, place and texture, and share a single copy.
    EXPECT_EQ(cached->scaledCopies().copyCount(), 1u) << "the copy was not used";
    EXPECT_EQ(filtered->scaledCopies().copyCount(), 0u);
  }
}

// A copy pays off only if later frames can use it again. These pictures either need no filtering
// or differ from frame to frame, so none may be made.
TEST(SoftwareRenderBackendTest, PicturesDrawnAsTheyAreOrChangingGetNoCopy) {
  struct Case {
    const char* name;
    float x0, y0, x1, y1;
    float moveEachFrame;  // right and down, in pixels
    float growEachFrame;
  };
  const Case cases[] = {
      {"one texel per pixel: copied as it is", 0, 0, 64, 64, 0, 0},
      {"a fractional size moving by a fraction of a pixel", 3, 3, 27.5f, 27.5f, 0.3f, 0},
      {"a fractional size growing", 3, 3, 27.5f, 27.5f, 0, 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto backend = SoftwareRenderBackend::Create(300, 100, nullptr, 1);
    const TextureId texture = MakeTexture(*backend, 64, 64, Busy);
    // Four frames are enough to tell: a picture drawn the same way would have its copy by the
    // second.
    for (int frame = 0; frame < 4; ++frame) {
      DrawList list;
      // The third case has widths of 24.5, 25.2, 25.9 and 26.6, no two alike. The second keeps its
      // 24.5 but starts at 3, 3.3, 3.6 and 3.9, each time at another place within a pixel.
      const float move = c.moveEachFrame * static_cast<float>(frame);
      const float grow = c.growEachFrame * static_cast<float>(frame);
      AddQuad(list, c.x0 + move, c.y0 + move, c.x1 + move + grow, c.y1 + move + grow, kWhite,
              texture);
      backend->Render(list);
    }
    EXPECT_EQ(backend->scaledCopies().copyCount(), 0u);
  }
}

TEST(SoftwareRenderBackendTest, DestroyingATextureDropsItsCopies) {
  auto backend = SoftwareRenderBackend::Create(64, 64, nullptr, 1);
  const TextureId gone = MakeTexture(*backend, 64, 64, Busy);
  const TextureId kept = MakeTexture(*backend, 64, 64, Busy);
  DrawList list;
  AddQuad(list, 0, 0, 20, 20, kWhite, gone);
  AddQuad(list, 0, 0, 30, 30, kWhite, gone);
  // The same 20 x 20 size as the first quad but another texture, so the two must not share a copy.
  AddQuad(list, 32, 32, 52, 52, kWhite, kept);
  backend->Render(list);
  // The second frame is needed: a size gets its copy when it is drawn in two frames running.
  backend->Render(list);
  ASSERT_EQ(backend->scaledCopies().copyCount(), 3u);
  const size_t before = backend->scaledCopies().bytes();

  backend->DestroyTexture(gone);
  // Both sizes of the destroyed texture are gone, and the one copy of the other texture stays.
  EXPECT_EQ(backend->scaledCopies().copyCount(), 1u);
  EXPECT_LT(backend->scaledCopies().bytes(), before);
  // Its quads are now skipped; the other texture still draws from its copy.
  backend->Render(list);
  const auto pixels = backend->ReadPixels();
  // Pixel (10, 10) lay under both quads of the destroyed texture, so a copy still in use would
  // show here.
  EXPECT_THAT(At(pixels, 64, 10, 10), NearColor(kBlack, kDrawnColorTolerance));
  EXPECT_EQ(backend->scaledCopies().copyCount(), 1u);
}

// Gives each test a folder of its own under the system's temporary folder and removes it with all
// its files afterwards.
class SoftwareRenderBackendFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() /
           ("quadrille_soft_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_F(SoftwareRenderBackendFiles, ScreenshotHoldsTheFrameAndNeedsNoDisplay) {
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  auto backend = SoftwareRenderBackend::Create(200, 150, nullptr, 2);
  ASSERT_NE(backend, nullptr);
  EXPECT_FALSE(backend->SaveScreenshot(dir_ / "early.png")) << "nothing drawn yet";

  DrawList list = BusyList(*backend);
  list.clearColor = Color(0.1f, 0.2f, 0.3f, 0.5f);  // a see-through background survives too
  backend->Render(list);
  ASSERT_TRUE(backend->SaveScreenshot(dir_ / "shot.png"));
  // The parent folders do not exist; saving has to report that by its result.
  EXPECT_FALSE(backend->SaveScreenshot(dir_ / "no" / "such" / "folder.png"));
  // SDL keeps this state for the whole process, so the check also relies on nothing before it
  // having left video switched on.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);

  SDL_Surface* loaded = IMG_Load((dir_ / "shot.png").c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The loaded surface may have another pixel format. RGBA32 has its bytes in the order R, G, B, A
  // on any machine, the same as ReadPixels.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->w, 200);
  ASSERT_EQ(shot->h, 150);
  std::vector<uint8_t> read;
  for (int y = 0; y < shot->h; ++y) {
    // A surface's rows may be padded, so each one starts at a multiple of pitch and only its w * 4
    // bytes of pixels are taken.
    const auto* row = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch;
    read.insert(read.end(), row, row + shot->w * 4);
  }
  SDL_FreeSurface(shot);
  // PNG loses nothing, so the file has to hold the very bytes, the see-through background's alpha
  // included.
  EXPECT_TRUE(read == backend->ReadPixels());
}

// The same pictures and the same refusals whether the files were read ahead or not.
TEST_F(SoftwareRenderBackendFiles, LoadsPngsAndRefusesWhatItCannotRead) {
  // A 2 x 1 PNG, one opaque texel and one half-transparent, written as the art tools write.
  std::vector<uint8_t> pixels = {10, 200, 30, 255, 255, 0, 0, 128};
  // The surface uses the vector's memory instead of a copy, so pixels has to outlive it. The pitch
  // of 8 is 2 texels of 4 bytes.
  SDL_Surface* image =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 2, 1, 32, 8, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(IMG_SavePNG(image, (dir_ / "two.png").c_str()), 0);
  SDL_FreeSurface(image);
  std::FILE* junk = std::fopen((dir_ / "junk.png").c_str(), "wb");
  std::fputs("not a picture", junk);
  std::fclose(junk);
  // The order matters below: 0 can be loaded, 1 does not exist and 2 is no picture.
  const std::vector<std::string> files = {dir_ / "two.png", dir_ / "missing.png",
                                          dir_ / "junk.png"};

  for (const bool readAhead : {false, true}) {
    SCOPED_TRACE(readAhead ? "read ahead" : "read when asked for");
    auto backend = SoftwareRenderBackend::Create(8, 8, nullptr, 1);
    ASSERT_NE(backend, nullptr);
    // The two bad files are read ahead as well, so a failure met early still has to come out as
    // kNoTexture when the file is asked for.
    if (readAhead) backend->PrefetchTextures(files);
    const TextureId texture = backend->LoadTexture(files[0]);
    ASSERT_NE(texture, kNoTexture);
    EXPECT_NE(backend->LoadTexture(files[0]), kNoTexture) << "a second load reads it again";

    DrawList list;
    // Two pixels for two texels, so each texel lands unfiltered on a pixel of its own.
    AddQuad(list, 0, 0, 2, 1, kWhite, texture);
    backend->Render(list);
    const auto drawn = backend->ReadPixels();
    EXPECT_THAT(At(drawn, 8, 0, 0), NearColor(Rgba{10, 200, 30, 255}, kDrawnColorTolerance));
    // Red at alpha 128 over the black background leaves 128.
    EXPECT_THAT(At(drawn, 8, 1, 0), NearColor(Rgba{128, 0, 0, 255}, kDrawnColorTolerance));

    EXPECT_EQ(backend->LoadTexture(files[1]), kNoTexture);
    EXPECT_EQ(backend->LoadTexture(files[2]), kNoTexture);
    EXPECT_EQ(backend->CreateTexture(0, 4, pixels.data()), kNoTexture);
    EXPECT_EQ(backend->CreateTexture(2, 1, nullptr), kNoTexture);
  }

  std::string error;
  EXPECT_EQ(SoftwareRenderBackend::Create(0, 10, &error), nullptr);
  EXPECT_FALSE(error.empty());
}

// A window that changes size gets frames of its new size, drawn with the textures it had.
TEST(SoftwareRenderBackendTest, ResizeDrawsTheNextFramesAtTheNewSize) {
  auto backend = SoftwareRenderBackend::Create(8, 8, nullptr, 2);
  ASSERT_NE(backend, nullptr);
  const std::vector<uint8_t> red = {255, 0, 0, 255};
  const TextureId texture = backend->CreateTexture(1, 1, red.data());
  DrawList list;
  list.clearColor = Color(0, 0, 1, 1);
  AddQuad(list, 0, 0, 4, 4, kWhite, texture);
  backend->Render(list);

  ASSERT_TRUE(backend->Resize(30, 20));
  EXPECT_EQ(backend->OutputWidth(), 30);
  EXPECT_EQ(backend->OutputHeight(), 20);
  backend->Render(list);
  const auto drawn = backend->ReadPixels();
  // Four bytes for each pixel of the new size; the old one would give 8 * 8 * 4 = 256.
  ASSERT_EQ(drawn.size(), 30u * 20u * 4u);
  EXPECT_THAT(At(drawn, 30, 1, 1), NearColor(Rgba{255, 0, 0, 255}, kDrawnColorTolerance));
  // The last pixel of the new size, far outside the old 8 x 8, must hold the clear colour.
  EXPECT_THAT(At(drawn, 30, 29, 19), NearColor(Rgba{0, 0, 255, 255}, kDrawnColorTolerance));
  // DrawnPixels gives the premultiplied bytes and ReadPixels the straight ones. They agree here
  // because every alpha is 255, which changes nothing when multiplied in.
  EXPECT_EQ(std::vector<uint8_t>(backend->DrawnPixels(), backend->DrawnPixels() + drawn.size()),
            drawn)
      << "an opaque frame is the same premultiplied or not";

  // Zero, negative and too large sizes are refused, and the backend keeps the 30 x 20 it had.
  for (const auto& [width, height] : {std::pair{0, 10}, {10, -1}, {20000, 10}}) {
    EXPECT_FALSE(backend->Resize(width, height)) << width << " x " << height;
    EXPECT_EQ(backend->OutputWidth(), 30);
  }
}

TEST(SoftwareRenderBackendTest, APictureOverTheWholeOutputHidesTheLastFrameOnlyWhereOpaque) {
  // Over 300 x 300 pixels, past the size of the small pictures' copies: the screen-sized copy.
  const auto opaque = [](int x, int y) {
    // Clear texels get a solid colour, so the whole picture hides what is below it.
    return Busy(x, y)[3] == 0 ? Rgba{20, 30, 40, 255} : Busy(x, y);
  };
  struct Case {
    const char* name;
    bool seeThroughTexels;
    Rgba tint;
    float side;  // 64: texel for texel; 300: scaled to fit
  };
  const Case cases[] = {
      {"opaque, texel for texel", false, kWhite, 64},
      {"opaque, scaled to the output", false, kWhite, 300},
      {"opaque under a see-through tint", false, {255, 255, 255, 128}, 300},
      {"with clear texels", true, kWhite, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The output is exactly as large as the picture, which therefore covers all of it.
    const int size = c.side == 64 ? 64 : 300;
    auto reused = SoftwareRenderBackend::Create(size, size, nullptr, 1);
    auto fresh = SoftwareRenderBackend::Create(size, size, nullptr, 1);
    fresh->SetScaledCopyBudget(0);
    const std::function<Rgba(int, int)> at = c.seeThroughTexels
                                                 ? std::function<Rgba(int, int)>(Busy)
                                                 : std::function<Rgba(int, int)>(opaque);
    const TextureId texture = MakeTexture(*reused, 64, 64, at);
    MakeTexture(*fresh, 64, 64, at);
    DrawList red;
    AddQuad(red, 0, 0, c.side, c.side, {255, 0, 0, 255}, kNoTexture);
    DrawList list;
    list.clearColor = Color::FromHex(0x1E2A44);
    AddQuad(list, 0, 0, c.side, c.side, c.tint, texture);
    // Drawn once on a new backend, so no earlier frame can show through in the reference.
    fresh->Render(list);
    for (int frame = 0; frame < 2; ++frame)
      reused->Render(list);  // a size drawn two frames running gets its copy
    for (int frame = 0; frame < 3; ++frame) {
      // A full red frame comes before each one compared. If the background were wrongly left out
      // under a see-through tint or clear texels, this red would show.
      reused->Render(red);
      reused->Render(list);
      EXPECT_TRUE(reused->ReadPixels() == fresh->ReadPixels()) << "frame " << frame;
    }
    // Texel for texel needs no filtering and so no copy. At 300 pixels the scaled picture has its
    // one copy, and the red quad has no texture to copy.
    EXPECT_EQ(reused->scaledCopies().copyCount(), c.side == 64 ? 0u : 1u);
  }
}

}  // namespace
}  // namespace quadrille
