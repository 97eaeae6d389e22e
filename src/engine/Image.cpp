/*
 * Emits an image's geometry for one frame: the tint and texture are set first, then the quads or
 * triangles that use them. The layout type decides the path: one stretched quad, a nine-slice
 * built from the sprite's border, or a partial fill that is either a cropped quad or a fan around
 * the centre. Simple and filled images first pass through the aspect fit, while sliced ones take
 * the whole rectangle. Texture coordinates run from 0 to 1 across the sprite.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/DrawListWriter.h"
#include "engine/Engine.h"
#include "engine/ResourceLibrary.h"
#include "engine/Sprite.h"

namespace quadrille {
namespace {

// Sprite border pixels per canvas unit for a sprite of 100 pixels per unit.
constexpr float kReferencePixelsPerUnit = 100.0f;

}  // namespace

void Image::Draw(DrawListWriter& writer, const GraphicDrawContext& context) {
  const Color drawn = DrawnColor(context.alpha);
  // A fully transparent image writes nothing, not even a colour or texture change.
  if (drawn.a <= 0.0f) return;
  writer.SetColor(drawn);
  writer.SetTexture(sprite != nullptr ? context.engine.resources().TextureOf(*sprite) : kNoTexture);
  const Rect full{0, 0, 1, 1};
  switch (type) {
    case Type::Simple:
      writer.Quad(AspectRect(context.rect, context.pivot), full);
      break;
    case Type::Sliced:
      // Without a border there is nothing to slice, and a zero size would divide by zero in the
      // texture fractions below, so both cases become a plain stretched quad.
      if (sprite != nullptr && sprite->HasBorder() && sprite->width > 0 && sprite->height > 0) {
        const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
        const float multiplier = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
        // A 20 pixel border on a sprite of 200 pixels per unit gives unit 0.5 and so 10 canvas
        // units; a multiplier of 2 halves that to 5.
        const float unit = kReferencePixelsPerUnit / (ppu * multiplier);
        const float w = static_cast<float>(sprite->width);
        const float h = static_cast<float>(sprite->height);
        // The border goes in twice, in the order left, bottom, right, top: first as canvas
        // lengths, then as fractions of the texture, so 20 pixels of an 80 pixel wide sprite
        // become 0.25.
        writer.Sliced(context.rect,
                      {sprite->borderLeft * unit, sprite->borderBottom * unit,
                       sprite->borderRight * unit, sprite->borderTop * unit},
                      {sprite->borderLeft / w, sprite->borderBottom / h, sprite->borderRight / w,
                       sprite->borderTop / h});
      } else {
        writer.Quad(context.rect, full);
      }
      break;
    case Type::Filled:
      DrawFilled(writer, AspectRect(context.rect, context.pivot));
      break;
  }
}

Rect Image::AspectRect(const Rect& rect, Vector2 pivot) const {
  if (!preserveAspect || sprite == nullptr || sprite->width <= 0 || sprite->height <= 0 ||
      rect.width <= 0 || rect.height <= 0) {
    return rect;
  }
  const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
  Rect fitted = rect;
  // The rectangle is wider than the sprite, so its height stays and the spare width is shared out
  // by the pivot. A square sprite in 200 by 100 becomes 100 wide, and pivot.x 0.5 moves it right
  // by 50.
  if (rect.width / rect.height > aspect) {
    fitted.width = rect.height * aspect;
    fitted.x += (rect.width - fitted.width) * pivot.x;
  } else {
    fitted.height = rect.width / aspect;
    fitted.y += (rect.height - fitted.height) * pivot.y;
  }
  return fitted;
}

void Image::DrawFilled(DrawListWriter& writer, const Rect& rect) const {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      // The kept part and its texture coordinates are cut the same way, so nothing stretches.
      const float start = fillOrigin == kOriginRight ? 1.0f - amount : 0.0f;
      writer.Quad({rect.x + rect.width * start, rect.y, rect.width * amount, rect.height},
                  {start, 0, amount, 1});
      break;
    }
    case FillMethod::Vertical: {
      const float start = fillOrigin == kOriginTop ? 1.0f - amount : 0.0f;
      writer.Quad({rect.x, rect.y + rect.height * start, rect.width, rect.height * amount},
                  {0, start, 1, amount});
      break;
    }
    case FillMethod::Radial360:
      // A full turn is the whole rectangle, so one quad does; the fan therefore receives amounts
      // strictly between 0 and 1.
      if (amount >= 1.0f) {
        writer.Quad(rect, {0, 0, 1, 1});
      } else {
        DrawRadial(writer, rect, amount);
      }
      break;
  }
}

void Image::DrawRadial(DrawListWriter& writer, const Rect& rect, float amount) const {
  // A fan from the centre over the part of the square [-1, 1]^2 swept from the origin's
  // direction, mapped onto the rectangle; its outline follows the square's edges, turning at
  // the corners it passes.
  constexpr float kPi = std::numbers::pi_v<float>;
  auto toLocal = [&](float nx, float ny) {
    return Vector2{rect.x + (nx + 1.0f) * 0.5f * rect.width,
                   rect.y + (ny + 1.0f) * 0.5f * rect.height};
  };
  auto vertex = [&](float nx, float ny) {
    return writer.Vertex(toLocal(nx, ny), {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f});
  };
  auto onEdge = [&](float angle) {
    const float cx = std::cos(angle);
    const float cy = std::sin(angle);
    // Scaling by the larger component pushes the direction out to the square's edge: 45 degrees
    // gives (0.707, 0.707) and lands on the corner (1, 1). That component is at least about 0.707,
    // so the division is safe from zero.
    const float k = 1.0f / std::max(std::fabs(cx), std::fabs(cy));
    return vertex(cx * k, cy * k);
  };
  float startAngle = -kPi / 2;  // bottom
  switch (fillOrigin) {
    case kRadialRight:
      startAngle = 0.0f;
      break;
    case kRadialTop:
      startAngle = kPi / 2;
      break;
    case kRadialLeft:
      startAngle = kPi;
      break;
    default:
      break;
  }
  const float sweep = amount * 2.0f * kPi;
  const float direction = fillClockwise ? -1.0f : 1.0f;

  const int centre = vertex(0, 0);
  int previous = onEdge(startAngle);
  // The square's corners lie at a quarter turn's half plus whole quarter turns; start from the
  // first one past the origin in the fill's direction.
  const float quarter = kPi / 2;
  // Filling clockwise from the bottom, steps is (-90 - 45) / 90 = -1.5; its ceiling less one is
  // -2, which puts the first corner at -135 degrees, the lower left.
  const float steps = (startAngle - kPi / 4) / quarter;
  const float firstCorner =
      kPi / 4 + (fillClockwise ? std::ceil(steps) - 1.0f : std::floor(steps) + 1.0f) * quarter;
  for (int i = 0; i < 4; ++i) {
    const float corner = firstCorner + direction * static_cast<float>(i) * quarter;
    const float travelled = (corner - startAngle) * direction;
    if (travelled <= 1e-5f) continue;
    // The end point added after the loop closes the fan. Half a turn passes corners at 45 and 135
    // degrees, stops before 225, and so makes three triangles.
    if (travelled >= sweep) break;
    const int next = onEdge(corner);
    writer.Triangle(centre, previous, next);
    previous = next;
  }
  const int last = onEdge(startAngle + direction * sweep);
  writer.Triangle(centre, previous, last);
}

}  // namespace quadrille
