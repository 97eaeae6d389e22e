// The pointer (mouse or the first touch), the back key and the play keys, as read at the start
// of this frame.
// Positions are screen pixels from the lower-left corner.
#pragma once

#include "engine/Engine.h"
#include "engine/PlayKey.h"
#include "engine/Vector3.h"

namespace quadrille {

class Input {
 public:
  static bool GetPointerDown() { return Engine::Current().input().pointerDown(); }
  static bool GetPointer() { return Engine::Current().input().pointerHeld(); }
  static bool GetPointerUp() { return Engine::Current().input().pointerUp(); }
  static Vector3 pointerPosition() { return Engine::Current().input().pointerPosition(); }
  // Escape on a keyboard, the back button of a phone.
  static bool GetBackKeyDown() { return Engine::Current().input().backPressed(); }
  // A play key (keyboard or game controller) went down this frame.
  static bool GetKeyDown(PlayKey key) { return Engine::Current().input().keyDown(key); }
  // The window lost focus, was minimised or its page hidden in this frame.
  static bool GetFocusLost() { return Engine::Current().input().focusLost(); }
  static bool multiTouchEnabled() { return Engine::Current().multiTouchEnabled; }
  static void SetMultiTouchEnabled(bool on) { Engine::Current().multiTouchEnabled = on; }
};

}  // namespace quadrille
