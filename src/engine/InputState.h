// The pointer, the wheel, the back key, the play keys and a loss of focus as the game sees them
// in one frame: pressed this frame, held, released this frame, and where (screen pixels, origin
// bottom-left, y up).
#pragma once

#include <array>

#include "engine/PlatformEvent.h"
#include "engine/PlayKey.h"
#include "engine/Vector2.h"

namespace quadrille {

class InputState {
 public:
  // Folds the events that arrived since the last frame into this frame's state. A press outside
  // the screen is ignored; a release anywhere ends a press, so a drag that leaves the window
  // cannot stick.
  void BeginFrame(const PlatformEvents& events, int screenWidth, int screenHeight);

  bool pointerDown() const { return down_; }
  bool pointerHeld() const { return held_; }
  bool pointerUp() const { return up_; }
  Vector2 pointerPosition() const { return position_; }
  // The wheel's turn in this frame, in notches: x to the right, y away from the user (up).
  Vector2 wheelDelta() const { return wheel_; }
  bool backPressed() const { return back_; }
  // The back press has been answered (a key cursor put its piece back): nothing else sees it.
  void ConsumeBack() { back_ = false; }
  bool quitRequested() const { return quit_; }
  // The window lost the player's attention in this frame (focus, minimise, a hidden page).
  bool focusLost() const { return focusLost_; }

  // Times the key went down this frame (a repeat counts again); 0 when it did not.
  int keyPresses(PlayKey key) const { return keys_[static_cast<size_t>(key)]; }
  bool keyDown(PlayKey key) const { return keyPresses(key) > 0; }
  // The last key press of this frame came from a game controller.
  bool keysFromController() const { return keysFromController_; }
  // Any play key went down this frame.
  bool anyKeyDown() const { return anyKey_; }
  // A game controller went away this frame.
  bool controllerRemoved() const { return controllerRemoved_; }

 private:
  bool down_ = false;
  bool held_ = false;
  bool up_ = false;
  bool back_ = false;
  bool quit_ = false;
  std::array<int, kPlayKeyCount> keys_{};
  bool keysFromController_ = false;
  bool anyKey_ = false;
  bool controllerRemoved_ = false;
  bool focusLost_ = false;
  Vector2 position_;
  Vector2 wheel_;
};

}  // namespace quadrille
