// Pointer movements arrive in screen pixels; the interface is laid out in canvas units. The
// scroll views turn one into the other with the scale at which their rectangle is drawn.
#pragma once

#include <cmath>

#include "engine/Engine.h"
#include "engine/SceneRenderer.h"
#include "engine/Transform.h"

namespace quadrille::ui {

// Screen pixels per canvas unit along the x axis of the transform; 1 when it is drawn at no size.
inline float ScreenPixelsPerUnit(const Transform& transform) {
  const Affine2D toScreen =
      Engine::Current().sceneRenderer().WorldToScreen() * transform.LocalToWorld();
  const float scale = std::hypot(toScreen.a, toScreen.b);
  return scale > 1e-6f ? scale : 1.0f;
}

}  // namespace quadrille::ui
