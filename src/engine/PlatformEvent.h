// What the platform reports between two frames: pointer (mouse or the first touch), the mouse
// wheel, the back key, the play keys (keyboard or game controller), a game controller going away,
// window size changes, the window losing the player's eye (focus lost, minimised, a hidden tab)
// or needing its picture again, and a request to quit. Positions are in output pixels, origin at
// the top-left corner, y growing downwards (the engine turns them around for the game).
#pragma once

#include <vector>

#include "engine/PlayKey.h"

namespace quadrille {

struct PlatformEvent {
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    Back,
    Resized,
    Quit,
    Wheel,
    KeyDown,            // key: which one; a held key repeats only where repeating makes sense
    ControllerRemoved,  // a game controller was unplugged (or lost its link)
    // The player looks away: the window lost focus or was minimised, the page was hidden.
    FocusLost,
    // What the window showed is gone (uncovered, restored) and must be drawn again.
    Exposed
  };
  Type type = Type::PointerMove;
  // Pointer position; the new output size for Resized; for Wheel the turn in notches, x to the
  // right and y away from the user (up), at the pointer's last position.
  float x = 0.0f;
  float y = 0.0f;
  PlayKey key = PlayKey::None;
  // KeyDown: the press came from a game controller rather than the keyboard.
  bool fromController = false;
};

using PlatformEvents = std::vector<PlatformEvent>;

}  // namespace quadrille
