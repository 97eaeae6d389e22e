/*
 * Sizes rectangles from the top down, because each child's rectangle is derived from its parent's.
 * A canvas is placed first, on the screen or within its parent, and its children follow from the
 * resulting rectangle. The canvas remembers the rectangle its children were last laid out in,
 * which lets PlaceCanvas tell whether they need it again.
 */
#include "engine/LayoutRebuilder.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SceneRenderer.h"

namespace quadrille {

void LayoutRebuilder::LayoutChildren(Transform& parent, const Rect& parentRect) {
  // Inactive branches are laid out too, so a popup shown after a resize opens in place.
  for (Transform* child : parent.children()) {
    RectTransform* rect = child->gameObject().GetComponent<RectTransform>();
    // A child without a RectTransform passes this default rectangle on to its own children.
    Rect childRect;
    if (rect != nullptr) {
      rect->FollowParentRect(parentRect);
      childRect = rect->RectWithin(parentRect.Size());
    }
    LayoutChildren(*child, childRect);
  }
}

bool LayoutRebuilder::PlaceCanvas(Canvas& canvas) {
  RectTransform* rect = canvas.rectTransform();
  if (rect == nullptr) return false;
  if (canvas.renderMode == Canvas::RenderMode::ScreenSpaceCamera) {
    Engine& engine = canvas.engine();
    canvas.PlaceOnScreen(engine.screenWidth(), engine.screenHeight(),
                         engine.sceneRenderer().MainCamera());
  } else {
    rect->FollowParentRect(rect->ParentRect());
  }
  const Rect now = rect->rect();
  if (canvas.childrenLaidOut_ && canvas.childrenLaidOutIn_ == now) return false;
  // Recorded before any child is touched, so a caller that gets true must lay the children out;
  // asking again with the same rectangle returns false.
  canvas.childrenLaidOut_ = true;
  canvas.childrenLaidOutIn_ = now;
  return true;
}

void LayoutRebuilder::LayoutCanvas(Canvas& canvas) {
  RectTransform* rect = canvas.rectTransform();
  if (rect == nullptr) return;
  // The answer is ignored: the children are laid out even if the canvas kept its rectangle.
  PlaceCanvas(canvas);
  LayoutChildren(canvas.transform(), rect->rect());
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  // Start from the highest rectangle of the chain, so the parents' sizes are current first.
  RectTransform* top = &rect;
  for (Transform* t = rect.transform().parent(); t != nullptr; t = t->parent()) {
    RectTransform* above = t->gameObject().GetComponent<RectTransform>();
    // The first ancestor without a RectTransform ends the chain, even if there are rectangles
    // above it.
    if (above == nullptr) break;
    top = above;
  }
  Canvas* canvas = top->GetComponent<Canvas>();
  if (canvas != nullptr && canvas->enabled() && canvas->isRootCanvas()) {
    LayoutCanvas(*canvas);
    return;
  }
  top->FollowParentRect(top->ParentRect());
  LayoutChildren(top->transform(), top->rect());
}

}  // namespace quadrille
