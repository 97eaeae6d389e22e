// A picture drawn by the art generator: its file, size, pivot and pixels per world unit, and the
// nine-slice border of panels and buttons. The texture is loaded the first time it is drawn.
#pragma once

#include <string>

#include "engine/DrawList.h"
#include "engine/Vector2.h"

namespace quadrille {

struct Sprite {
  std::string name;
  std::string file;  // full path of the PNG
  int width = 0;     // pixels
  int height = 0;
  float pixelsPerUnit = 100.0f;
  Vector2 pivot{0.5f, 0.5f};  // 0..1 from the lower-left corner
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;  // pixels

  mutable TextureId texture = kNoTexture;
  mutable bool textureRequested = false;

  // Size in world units at scale 1.
  Vector2 WorldSize() const {
    return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
  }
  bool HasBorder() const {
    return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0;
  }
};

}  // namespace quadrille
