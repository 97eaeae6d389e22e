// The keys the game is played with, named by what they do rather than where they sit: the
// platform maps the keyboard (arrows or WASD, Enter or Space, R, Tab and Shift+Tab) and a game
// controller (d-pad or stick, A, Y, the shoulder buttons) onto them. The back key is an event of
// its own (Escape, a phone's back button, a controller's B).
#pragma once

namespace quadrille {

enum class PlayKey {
  None = 0,
  Left,
  Right,
  Up,
  Down,
  Confirm,   // pick up, place, press the focused button
  Rotate,    // turn a tray piece while the rotation booster is active
  Next,      // the next button of the screen or popup
  Previous,  // the button before
};

// How many values PlayKey has, for tables indexed by it.
inline constexpr int kPlayKeyCount = static_cast<int>(PlayKey::Previous) + 1;

}  // namespace quadrille
