/*
 * Turns a sprite into quads on the draw list. Draw first hands the writer the transform, colour
 * and texture that the quads share, then the draw mode decides between one quad, a nine-slice and
 * a clipped grid of tiles, laid out over the area LocalRect measures around the pivot. The
 * sequence number is taken at construction and the enrolment with the scene renderer happens
 * later, in Awake, so ties in sorting order do not depend on when objects wake.
 */
#include "engine/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/DrawListWriter.h"
#include "engine/Engine.h"
#include "engine/ResourceLibrary.h"
#include "engine/SceneRenderer.h"
#include "engine/Sprite.h"

namespace quadrille {
namespace {

// A tiled sprite far smaller than its drawn area would flood the draw list; past this many
// visible tiles the rest is left out.
constexpr int kMaxTiles = 4096;

}  // namespace

SpriteRenderer::SpriteRenderer() : drawSequence_(SceneRenderer::NextDrawSequence()) {}

void SpriteRenderer::Awake() {
  engine().sceneRenderer().Register(*this);
}

// The scene renderer lists sprites by plain pointer, so this must undo the enrolment made in Awake
// before the component goes away.
void SpriteRenderer::OnDestroy() {
  engine().sceneRenderer().Unregister(*this);
}

void SpriteRenderer::SetDrawMode(DrawMode mode) {
  // Going between Sliced and Tiled keeps the size, and so does leaving Simple before a sprite is
  // assigned.
  if (drawMode_ == DrawMode::Simple && mode != DrawMode::Simple && sprite != nullptr) {
    size = sprite->WorldSize();
  }
  drawMode_ = mode;
}

Rect SpriteRenderer::LocalRect() const {
  if (sprite == nullptr) return {};
  const Vector2 drawn = drawMode_ == DrawMode::Simple ? sprite->WorldSize() : size;
  // A 200 × 100 pixel sprite at 100 pixels per unit with a centred pivot gives {-1, -0.5, 2, 1}.
  return {-sprite->pivot.x * drawn.x, -sprite->pivot.y * drawn.y, drawn.x, drawn.y};
}

void SpriteRenderer::Draw(DrawListWriter& writer, ResourceLibrary& resources,
                          const Affine2D& localToOutput, Vector2 outputSize) const {
  if (sprite == nullptr || color.a <= 0.0f) return;
  Affine2D m = localToOutput;
  if (flipX || flipY) {
    Affine2D mirror;
    mirror.a = flipX ? -1.0f : 1.0f;
    mirror.d = flipY ? -1.0f : 1.0f;
    // The mirror stands on the right, so it acts first, in local space, where the pivot is the
    // origin.
    m = localToOutput * mirror;
  }
  writer.SetTransform(m);
  writer.SetColor(color);
  writer.SetTexture(resources.TextureOf(*sprite));
  const Rect local = LocalRect();
  const Rect fullUv{0, 0, 1, 1};
  switch (drawMode_) {
    case DrawMode::Simple:
      writer.Quad(local, fullUv);
      break;
    case DrawMode::Sliced:
      if (sprite->HasBorder() && sprite->width > 0 && sprite->height > 0) {
        const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
        const float w = static_cast<float>(sprite->width);
        const float h = static_cast<float>(sprite->height);
        // The borders go in twice: in world units for the geometry and as shares of the picture
        // for the texture. At 100 pixels per unit, a 20 pixel border of a 50 pixel wide sprite is
        // 0.2 units and 0.4 of the width.
        writer.Sliced(local,
                      {sprite->borderLeft / ppu, sprite->borderBottom / ppu,
                       sprite->borderRight / ppu, sprite->borderTop / ppu},
                      {sprite->borderLeft / w, sprite->borderBottom / h, sprite->borderRight / w,
                       sprite->borderTop / h});
      } else {
        writer.Quad(local, fullUv);
      }
      break;
    case DrawMode::Tiled:
      DrawTiled(writer, local, m, outputSize);
      break;
  }
}

void SpriteRenderer::DrawTiled(DrawListWriter& writer, const Rect& local,
                               const Affine2D& localToOutput, Vector2 outputSize) const {
  const Vector2 tile = sprite->WorldSize();
  if (tile.x <= 0 || tile.y <= 0 || local.width <= 0 || local.height <= 0) return;
  // The small allowance absorbs rounding: a quotient of 3.00001 stays 3 columns, while 2.5 still
  // becomes 3 with the last one cut.
  const int columns = static_cast<int>(std::ceil(local.width / tile.x - 1e-4f));
  const int rows = static_cast<int>(std::ceil(local.height / tile.y - 1e-4f));

  // The part of the local plane the output shows: the tiles outside it are not drawn.
  const Affine2D toLocal = localToOutput.Inverse();
  // A turned object sees the output as a slanted shape, so the bounds need all four corners.
  const Vector2 corners[4] = {toLocal.Apply({0, 0}), toLocal.Apply({outputSize.x, 0}),
                              toLocal.Apply({0, outputSize.y}), toLocal.Apply(outputSize)};
  Vector2 lo = corners[0];
  Vector2 hi = corners[0];
  for (const Vector2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  auto first = [](float from, float origin, float step) {
    return std::max(0, static_cast<int>(std::floor((from - origin) / step)));
  };
  auto last = [](float to, float origin, float step, int count) {
    return std::min(count - 1, static_cast<int>(std::floor((to - origin) / step)));
  };
  // When the area lies wholly outside the output, the first index passes the last and the loops
  // draw nothing.
  const int col0 = first(lo.x, local.x, tile.x);
  const int col1 = last(hi.x, local.x, tile.x, columns);
  const int row0 = first(lo.y, local.y, tile.y);
  const int row1 = last(hi.y, local.y, tile.y, rows);
  int drawn = 0;
  for (int row = row0; row <= row1; ++row) {
    const float y = local.y + static_cast<float>(row) * tile.y;
    const float h = std::min(tile.y, local.y + local.height - y);
    for (int col = col0; col <= col1; ++col) {
      if (++drawn > kMaxTiles) return;
      const float x = local.x + static_cast<float>(col) * tile.x;
      const float w = std::min(tile.x, local.x + local.width - x);
      // A cut tile takes the same share of the texture as of its size, so it is cropped, not
      // squeezed.
      writer.Quad({x, y, w, h}, {0, 0, w / tile.x, h / tile.y});
    }
  }
}

}  // namespace quadrille
