// What a component implements (beside Component) to take the pointer from the event system:
// the press, its release and click, and drags. A handler receives the press when the pointer
// goes down over one of its object's (or its children's) raycast-target graphics and no
// nearer handler lies between.
#pragma once

#include "engine/Vector2.h"

namespace quadrille {

// Screen pixels from the lower-left corner.
struct PointerEventData {
  Vector2 position;       // where the pointer is now
  Vector2 pressPosition;  // where it went down
  Vector2 delta;          // movement since the last event
  Vector2 scrollDelta;    // OnScroll: the wheel's turn in notches (x right, y up)
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  // The release came over the handler that took the press.
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
  // The wheel turned over the handler (the nearest one above the graphic under the pointer that
  // wants the wheel).
  virtual void OnScroll(const PointerEventData&) {}

  // A handler that wants drags says so; the first one above the pressed graphic gets them, and
  // when that is not the pressed handler (a list that scrolls under a button) the press ends
  // there without a click.
  virtual bool HandlesDrag() const { return false; }
  virtual bool HandlesScroll() const { return false; }
  // False makes the handler swallow presses without reacting (a disabled button).
  virtual bool AcceptsPointer() const { return true; }
};

}  // namespace quadrille
