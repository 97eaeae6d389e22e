/*
 * Converts between world units and screen pixels for an orthographic view, and keeps the camera
 * registered with the scene renderer from Awake to OnDestroy. The conversions share one scale,
 * PixelsPerUnit, taken from the screen's height alone, and centre the view on the object's world
 * position; the object's rotation and scale play no part.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneRenderer.h"

namespace quadrille {
namespace {

// A zero or negative size would put the whole world on one pixel; keep the view finite.
constexpr float kMinOrthographicSize = 1e-4f;

}  // namespace

Camera::Camera() : drawSequence_(SceneRenderer::NextDrawSequence()) {}

void Camera::Awake() {
  engine().sceneRenderer().Register(*this);
}

void Camera::OnDestroy() {
  engine().sceneRenderer().Unregister(*this);
}

Camera* Camera::main() {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) return nullptr;
  return engine->sceneRenderer().MainCamera();
}

float Camera::PixelsPerUnit(float screenHeight) const {
  // Size 5 on a screen 1000 pixels high shows 10 units, so 100 pixels per unit.
  return screenHeight / (2.0f * std::max(orthographicSize, kMinOrthographicSize));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float w = static_cast<float>(engine().screenWidth());
  const float h = static_cast<float>(engine().screenHeight());
  const float ppu = PixelsPerUnit(h);
  const Vector3 centre = transform().position();
  // On an 800 by 1000 screen, with size 5 and the camera at the origin, pixel (500, 700) is 100
  // right of and 200 above the middle, so world (1, 2).
  return {centre.x + (screen.x - w * 0.5f) / ppu, centre.y + (screen.y - h * 0.5f) / ppu,
          centre.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const float w = static_cast<float>(engine().screenWidth());
  const float h = static_cast<float>(engine().screenHeight());
  const float ppu = PixelsPerUnit(h);
  const Vector3 centre = transform().position();
  return {(world.x - centre.x) * ppu + w * 0.5f, (world.y - centre.y) * ppu + h * 0.5f,
          world.z - centre.z};
}

Affine2D Camera::WorldToScreenTopDown(float screenWidth, float screenHeight) const {
  const float ppu = PixelsPerUnit(screenHeight);
  const Vector3 centre = transform().position();
  Affine2D m;
  m.a = ppu;
  // The minus turns y up into y down, which is why ty adds the camera's y while tx subtracts its
  // x; the camera's own position lands mid-screen.
  m.d = -ppu;
  m.tx = screenWidth * 0.5f - centre.x * ppu;
  m.ty = screenHeight * 0.5f + centre.y * ppu;
  return m;
}

}  // namespace quadrille
