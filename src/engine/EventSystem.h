// Sends the pointer to the interface: a press goes to the topmost element under it (canvases
// from the highest sorting order down, within one the last-drawn raycast-target graphic), and
// from there to the nearest pointer handler at or above that graphic. A click is a release
// over the handler that took the press; drags go to the nearest handler that wants them once
// the pointer has moved a few pixels. The wheel goes to the nearest handler that wants it above
// the element under the pointer.
#pragma once

#include <cstdint>

#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace quadrille {

class Component;
class Engine;
class Graphic;
class InputState;
class PointerHandler;
struct Rect;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}
  // Called once a frame after input is read, before any Update.
  void Process(const InputState& input);

  // Pixels the pointer must travel from the press before a drag begins.
  float dragThreshold = 10.0f;

  // True while the current press (on the frame it ends too) began over a raycast-target
  // graphic, or, with nothing pressed, while the pointer is over one. Game code asks before it
  // acts on a press, so a popup's full-screen blocker keeps presses off the board below.
  bool IsPointerOverInterface();
  // This frame's press landed on the interface.
  bool pressConsumed() const { return pressConsumed_; }
  // The handler holding the current press; nullptr when none.
  PointerHandler* pressedHandler() const { return press_.handler; }

  // The topmost raycast-target graphic at a screen point (pixels from the lower-left corner)
  // that no group hides from the pointer; nullptr when there is none.
  Graphic* RaycastAt(Vector2 screenPosition);
  // The component a press at a screen point (pixels from the lower-left corner) would go to
  // now; nullptr when the press would reach no handler, or one that would not take it.
  Component* PressTargetAt(Vector2 screenPosition);

  // The component is being removed (and is freed at the end of the frame): a press or drag
  // that it holds is dropped, so the pointer never reaches it again.
  void Forget(const Component& component);

 private:
  struct Target {
    Component* component = nullptr;
    PointerHandler* handler = nullptr;
  };

  // What a handler is looked for to take.
  enum class Wants { Press, Drag, Scroll };

  void Press(Vector2 position);
  void Scroll(Vector2 position, Vector2 notches);
  void Move(Vector2 position);
  void Release(Vector2 position);
  void DropVanishedTargets();
  bool StillThere(const Target& target) const;
  static Target HandlerAbove(Graphic* hit, Wants wants);
  void RaycastBranch(Transform& node, const Affine2D& localToScreen, const Rect& rect,
                     Vector2 point, Graphic*& hit);

  Engine& engine_;
  Target press_;
  Target drag_;
  bool pressActive_ = false;
  bool pressOverInterface_ = false;
  bool pressEndedThisFrame_ = false;
  bool pressConsumed_ = false;
  bool clickAllowed_ = false;
  bool dragging_ = false;
  Vector2 pressPosition_;
  Vector2 lastPosition_;
  int64_t hoverFrame_ = -1;
  bool hoverOverInterface_ = false;
};

}  // namespace quadrille
