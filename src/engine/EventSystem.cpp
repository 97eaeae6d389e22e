/*
 * Turns each frame's pointer state into calls on pointer handlers. Process refreshes the layout,
 * drops targets that have gone, then runs press, move, release and wheel in that order, so a press
 * and release arriving in one frame still make a click. A hit test walks the canvas trees to a
 * graphic, and a climb up its parents finds the handler. The press and drag targets are kept
 * between frames, and because handlers may remove or disable components while being called, they
 * are checked again before later calls.
 */
#include "engine/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/InputState.h"
#include "engine/PointerHandler.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/SceneRenderer.h"

namespace quadrille {

// Layout comes first because the hit tests below read the rectangles it sets. lastPosition_ is
// stored last because Move and Release both subtract it to get this frame's movement; Press sets
// it too, so a new press starts with a delta of zero.
void EventSystem::Process(const InputState& input) {
  pressConsumed_ = false;
  pressEndedThisFrame_ = false;
  engine_.sceneRenderer().UpdateLayout();
  DropVanishedTargets();

  const Vector2 position = input.pointerPosition();
  if (input.pointerDown()) Press(position);
  if (pressActive_ && (input.pointerHeld() || input.pointerUp())) Move(position);
  if (input.pointerUp() && pressActive_) Release(position);
  const Vector2 wheel = input.wheelDelta();
  if (wheel.x != 0.0f || wheel.y != 0.0f) Scroll(position, wheel);
  lastPosition_ = position;
}

// During a press, and on the frame it ends, the answer is the one fixed when the press began,
// wherever the pointer is now. Otherwise one hit test serves the whole frame, so interface changes
// later in that frame do not alter the answer.
bool EventSystem::IsPointerOverInterface() {
  if (pressActive_ || pressEndedThisFrame_) return pressOverInterface_;
  if (hoverFrame_ != engine_.frameCount()) {
    hoverFrame_ = engine_.frameCount();
    hoverOverInterface_ = RaycastAt(engine_.input().pointerPosition()) != nullptr;
  }
  return hoverOverInterface_;
}

void EventSystem::Press(Vector2 position) {
  Graphic* hit = RaycastAt(position);
  pressActive_ = true;
  pressOverInterface_ = hit != nullptr;
  pressConsumed_ = hit != nullptr;
  pressPosition_ = position;
  lastPosition_ = position;
  dragging_ = false;
  clickAllowed_ = false;

  // A handler that does not take the pointer now (a disabled button, or one in a group that
  // turns interaction off) still swallows the press: nothing below it reacts.
  auto usable = [](const Target& t) {
    return t.handler != nullptr && t.handler->AcceptsPointer() &&
           CanvasGroup::AllowsInteraction(t.component->gameObject());
  };
  press_ = HandlerAbove(hit, Wants::Press);
  if (!usable(press_)) press_ = {};
  drag_ = HandlerAbove(hit, Wants::Drag);
  if (!usable(drag_)) drag_ = {};

  if (press_.handler != nullptr) {
    // Set before the call, since OnPointerDown may remove its own component and Forget must have
    // the last word on this flag.
    clickAllowed_ = true;
    press_.handler->OnPointerDown({position, pressPosition_, {}, {}});
  }
}

void EventSystem::Move(Vector2 position) {
  const Vector2 delta = position - lastPosition_;
  if (drag_.handler == nullptr) return;
  const PointerEventData data{position, pressPosition_, delta, {}};
  if (!dragging_) {
    // Measured from the press point, not from the last frame: with a threshold of 10, a press at
    // (100, 100) starts dragging at (106, 108), which is exactly 10 away.
    if (Vector2::Distance(position, pressPosition_) < dragThreshold) return;
    dragging_ = true;
    // Another handler taking the drag (a list under a button) ends the press without a click.
    if (press_.handler != nullptr && press_.handler != drag_.handler) {
      press_.handler->OnPointerUp(data);
      press_ = {};
      clickAllowed_ = false;
    }
    drag_.handler->OnBeginDrag(data);
    // OnBeginDrag may have removed or disabled the target; removal empties drag_ through Forget,
    // so the handler is tested again before use.
    if (drag_.handler != nullptr && StillThere(drag_)) drag_.handler->OnDrag(data);
    return;
  }
  if (delta.x != 0.0f || delta.y != 0.0f) drag_.handler->OnDrag(data);
}

void EventSystem::Release(Vector2 position) {
  const PointerEventData data{position, pressPosition_, position - lastPosition_, {}};
  // Copies are taken and the members cleared before any handler runs, so handlers already see the
  // press as over. Forget cannot reach these copies, hence the StillThere checks below.
  const Target pressed = press_;
  const Target dragged = dragging_ ? drag_ : Target{};
  pressActive_ = false;
  pressEndedThisFrame_ = true;
  press_ = {};
  drag_ = {};
  dragging_ = false;

  if (pressed.handler != nullptr) {
    pressed.handler->OnPointerUp(data);
    // Handlers are compared, not graphics: pressing a button's label and releasing on its icon
    // still clicks. The hit test runs after OnPointerUp, so it sees whatever that call changed.
    const bool overSame =
        HandlerAbove(RaycastAt(position), Wants::Press).handler == pressed.handler;
    if (clickAllowed_ && overSame && StillThere(pressed)) pressed.handler->OnPointerClick(data);
  }
  if (dragged.handler != nullptr && StillThere(dragged)) dragged.handler->OnEndDrag(data);
  clickAllowed_ = false;
}

void EventSystem::Scroll(Vector2 position, Vector2 notches) {
  const Target target = HandlerAbove(RaycastAt(position), Wants::Scroll);
  if (target.handler == nullptr || !target.handler->AcceptsPointer() ||
      !CanvasGroup::AllowsInteraction(target.component->gameObject())) {
    return;
  }
  target.handler->OnScroll({position, position, {}, notches});
}

Component* EventSystem::PressTargetAt(Vector2 screenPosition) {
  // Callers may ask outside Process, so the layout is refreshed here as well. The press state is
  // left untouched.
  engine_.sceneRenderer().UpdateLayout();
  const Target target = HandlerAbove(RaycastAt(screenPosition), Wants::Press);
  if (target.handler == nullptr || !target.handler->AcceptsPointer() ||
      !CanvasGroup::AllowsInteraction(target.component->gameObject())) {
    return nullptr;
  }
  return target.component;
}

bool EventSystem::StillThere(const Target& target) const {
  // A target removed in an earlier frame was forgotten before it was freed; one removed during
  // this frame's handling is still there to ask.
  return target.component != nullptr && target.component->isActiveAndEnabled();
}

// pressActive_ and pressOverInterface_ stay as they are, so IsPointerOverInterface keeps answering
// for a press whose target has gone.
void EventSystem::Forget(const Component& component) {
  if (press_.component == &component) {
    press_ = {};
    clickAllowed_ = false;
  }
  if (drag_.component == &component) {
    drag_ = {};
    dragging_ = false;
  }
}

// Covers targets disabled or deactivated since the last frame; they are dropped without
// OnPointerUp or OnEndDrag.
void EventSystem::DropVanishedTargets() {
  if (press_.component != nullptr && !StillThere(press_)) {
    press_ = {};
    clickAllowed_ = false;
  }
  if (drag_.component != nullptr && !StillThere(drag_)) {
    drag_ = {};
    dragging_ = false;
  }
}

// The search starts at the graphic's own object and takes the first active match. It does not test
// AcceptsPointer, so that callers can let an unwilling handler block those above it.
EventSystem::Target EventSystem::HandlerAbove(Graphic* hit, Wants wants) {
  if (hit == nullptr) return {};
  for (Transform* t = &hit->transform(); t != nullptr; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* handler = dynamic_cast<PointerHandler*>(c.get());
      if (handler == nullptr || !c->isActiveAndEnabled()) continue;
      if (wants == Wants::Drag && !handler->HandlesDrag()) continue;
      if (wants == Wants::Scroll && !handler->HandlesScroll()) continue;
      return {c.get(), handler};
    }
  }
  return {};
}

Graphic* EventSystem::RaycastAt(Vector2 screenPosition) {
  SceneRenderer& renderer = engine_.sceneRenderer();
  const std::vector<Canvas*>& canvases = renderer.SortedCanvases();
  if (canvases.empty()) return nullptr;
  // Input counts y from the bottom, the hit test from the top: on a screen 960 high, y = 100
  // becomes 860.
  const Vector2 point{screenPosition.x,
                      static_cast<float>(engine_.screenHeight()) - screenPosition.y};
  const Affine2D worldToScreen = renderer.WorldToScreen();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas& canvas = **it;
    const RectTransform* rect = canvas.rectTransform();
    // The walk below starts at the canvas itself and would not meet groups on its ancestors, so
    // those are asked about here.
    if (rect == nullptr || CanvasGroup::HiddenFromPointerAbove(canvas.gameObject())) continue;
    Graphic* hit = nullptr;
    RaycastBranch(canvas.transform(), worldToScreen * canvas.transform().LocalToWorld(),
                  rect->rect(), point, hit);
    if (hit != nullptr) return hit;
  }
  return nullptr;
}

// Visits a node before its children, overwriting hit as it goes. localToScreen and rect both
// belong to the node, rect being in its local space.
void EventSystem::RaycastBranch(Transform& node, const Affine2D& localToScreen, const Rect& rect,
                                Vector2 point, Graphic*& hit) {
  // Scaled to nothing (a popup about to zoom in): neither it nor anything below can be hit.
  const float det = localToScreen.a * localToScreen.d - localToScreen.b * localToScreen.c;
  // This also keeps the inverses below from dividing by almost nothing. An overall scale of
  // 0.00001 on both axes gives 1e-10 and stops here.
  if (std::fabs(det) < 1e-9f) return;
  const RectTransform* rectTransform = node.gameObject().GetComponent<RectTransform>();
  if (rectTransform != nullptr) {
    const CanvasGroup* group = rectTransform->canvasGroup();
    // Leaves the whole branch out, while a graphic that fails the next test still has its children
    // tried.
    if (group != nullptr && group->enabled() && !group->blocksRaycasts) return;
    Graphic* graphic = rectTransform->graphic();
    if (graphic != nullptr && graphic->raycastTarget && graphic->isActiveAndEnabled() &&
        rect.Contains(localToScreen.Inverse().Apply(point))) {
      hit = graphic;  // later in hierarchy order is drawn on top, so the last one wins
    }
    // What a mask cuts away cannot be pressed either.
    const RectMask2D* mask = rectTransform->mask();
    // Returning keeps any hit already found in an earlier sibling. Without a mask, children
    // reaching outside this rectangle can still be hit.
    if (mask != nullptr && mask->enabled() && !rect.Contains(localToScreen.Inverse().Apply(point)))
      return;
  }
  for (Transform* child : node.children()) {
    GameObject& object = child->gameObject();
    if (!object.activeInHierarchy()) continue;
    const RectTransform* childRect = object.GetComponent<RectTransform>();
    if (childRect != nullptr && childRect->StartsOwnCanvasItem())
      continue;  // its own item, tried in its own turn
    // The product below applies the child's own placement first, then everything above it.
    const Affine2D local = child->LocalToParent();
    RaycastBranch(*child, localToScreen * local,
                  childRect != nullptr ? childRect->RectWithin(rect.Size()) : Rect{}, point, hit);
  }
}

}  // namespace quadrille
