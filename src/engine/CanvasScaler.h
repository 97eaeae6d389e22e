// Scales a root canvas with the screen: the canvas is laid out for the reference resolution
// and grows or shrinks by a factor between the width's and the height's ratio.
#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace quadrille {

class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{1080.0f, 1920.0f};
  // 0 follows the width, 1 the height; between them the factor is taken on a log scale, so
  // that halving one side and doubling the other balances out.
  float matchWidthOrHeight = 0.0f;

  // Pixels per canvas unit on a screen of that size.
  float ScaleFactorFor(float screenWidth, float screenHeight) const;
};

}  // namespace quadrille
