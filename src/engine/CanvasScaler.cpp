/*
 * Blends the screen's width and height ratios to the reference into one scale factor.
 */
#include "engine/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace quadrille {

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
  if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 ||
      referenceResolution.y <= 0) {
    return 1.0f;
  }
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float byWidth = std::log2(screenWidth / referenceResolution.x);
  const float byHeight = std::log2(screenHeight / referenceResolution.y);
  // Half the reference width and double its height give -1 and 1; match 0.5 makes 0, a factor of
  // 1.
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace quadrille
