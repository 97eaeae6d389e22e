/*
 * Ties a canvas to the rectangle on its object and to the scene renderer, and fits that rectangle
 * to the view. Awake finds or adds the rectangle, links it back to the canvas and registers;
 * OnDestroy undoes the link and the registration. SizeToScreen sets the scale factor that
 * PlaceOnScreen then needs for the object's scale, so sizing comes first. A nested canvas walks up
 * its parents to the root and reads the factor there.
 */
#include "engine/Canvas.h"

#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SceneRenderer.h"

namespace quadrille {

Canvas::Canvas() : drawSequence_(SceneRenderer::NextDrawSequence()) {}

void Canvas::Awake() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (rect == nullptr) rect = &gameObject().AddComponent<RectTransform>();
  rect->canvas_ = this;
  engine().sceneRenderer().Register(*this);
  // Sized at once, so the rectangles built under it read the screen's size before any frame.
  // Its placement waits for the layout pass: the game may still make it a world canvas.
  if (renderMode == RenderMode::ScreenSpaceCamera && isRootCanvas()) {
    SizeToScreen(engine().screenWidth(), engine().screenHeight());
  }
}

void Canvas::OnDestroy() {
  // Cleared only while the link still points here, so a link to another canvas is left alone.
  if (RectTransform* rect = GetComponent<RectTransform>(); rect && rect->canvas_ == this) {
    rect->canvas_ = nullptr;
  }
  engine().sceneRenderer().Unregister(*this);
}

RectTransform* Canvas::rectTransform() const {
  return GetComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
    const Canvas* above = t->gameObject().GetComponent<Canvas>();
    // A disabled canvas above does not count, so the walk passes over it.
    if (above != nullptr && above->enabled()) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
    Canvas* above = t->gameObject().GetComponent<Canvas>();
    // No early exit: the outermost enabled canvas wins, not the nearest. With none above, the
    // canvas is its own root.
    if (above != nullptr && above->enabled()) root = above;
  }
  return root;
}

float Canvas::scaleFactor() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  return root->renderMode == RenderMode::ScreenSpaceCamera ? root->scaleFactor_ : 1.0f;
}

void Canvas::SizeToScreen(int screenWidth, int screenHeight) {
  RectTransform* rect = rectTransform();
  // A screen without area leaves the last size and factor standing.
  if (rect == nullptr || screenWidth <= 0 || screenHeight <= 0) return;
  const float w = static_cast<float>(screenWidth);
  const float h = static_cast<float>(screenHeight);
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  scaleFactor_ = scaler != nullptr && scaler->enabled() ? scaler->ScaleFactorFor(w, h) : 1.0f;
  rect->anchorMin_ = {0.5f, 0.5f};
  rect->anchorMax_ = {0.5f, 0.5f};
  rect->pivot_ = {0.5f, 0.5f};
  // A 1080 by 1920 screen at factor 2 gives 540 by 960 canvas units.
  rect->sizeDelta_ = {w / scaleFactor_, h / scaleFactor_};
}

void Canvas::PlaceOnScreen(int screenWidth, int screenHeight, const Camera* camera) {
  if (rectTransform() == nullptr || screenWidth <= 0 || screenHeight <= 0) return;
  SizeToScreen(screenWidth, screenHeight);
  const float w = static_cast<float>(screenWidth);
  const float h = static_cast<float>(screenHeight);
  // World units per canvas unit, and the centre of the view.
  float unit = scaleFactor_;
  Vector3 centre{w * 0.5f, h * 0.5f, 0.0f};
  if (camera != nullptr) {
    // At factor 2 and 100 pixels per world unit, a canvas unit is 0.02 world units, which shows as
    // 2 pixels.
    unit = scaleFactor_ / camera->PixelsPerUnit(h);
    const Vector3 eye = camera->transform().position();
    centre = {eye.x, eye.y, 0.0f};
  }
  Transform& t = transform();
  t.SetPosition(centre);
  t.SetRotationZ(0.0f);
  // The parents' scale multiplies the local one, so it is divided out to leave the canvas at unit
  // in the world; a zero parent scale cannot be undone and is skipped.
  const Vector3 parentScale = t.parent() != nullptr ? t.parent()->lossyScale() : Vector3::One();
  auto divide = [](float v, float by) { return by == 0.0f ? v : v / by; };
  t.SetLocalScale({divide(unit, parentScale.x), divide(unit, parentScale.y), 1.0f});
}

}  // namespace quadrille
