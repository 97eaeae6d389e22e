// A sprite (or a plain colour when it has none) filling its rectangle: stretched, nine-sliced
// from the sprite's border, or filled part way (progress bars, radial timers).
#pragma once

#include "engine/Graphic.h"

namespace quadrille {

struct Sprite;

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin values per method.
  static constexpr int kOriginLeft = 0, kOriginRight = 1;                    // Horizontal
  static constexpr int kOriginBottom = 0, kOriginTop = 1;                    // Vertical
  static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2,  // Radial360
      kRadialLeft = 3;

  const Sprite* sprite = nullptr;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;  // 0..1
  bool fillClockwise = true;
  // Simple and Filled: shrink to the sprite's aspect inside the rectangle, placed by the pivot.
  bool preserveAspect = false;
  // Sliced: the border is the sprite's border pixels at 100 pixels per canvas unit for a
  // sprite of 100 pixels per unit; this scales it.
  float pixelsPerUnitMultiplier = 1.0f;

  void Draw(DrawListWriter& writer, const GraphicDrawContext& context) override;

 private:
  Rect AspectRect(const Rect& rect, Vector2 pivot) const;
  void DrawFilled(DrawListWriter& writer, const Rect& rect) const;
  void DrawRadial(DrawListWriter& writer, const Rect& rect, float amount) const;
};

}  // namespace quadrille
