// Turns what happens on the page into the engine's platform events: the first pointer on the
// canvas (finger, pen or mouse) in the canvas's drawing pixels, the back key, the page hidden or
// shown again, and changes of the canvas's drawing size.
//
// Implements: Pointer Events on the canvas with pointer capture and touch-action none, one
// pointer at a time (others are ignored until it lifts; a cancelled pointer lifts where it was
// last seen), moves between two frames merged into one; the wheel over the canvas in notches
// (pixel and line deltas turned into notches, turns between two frames added up); Escape, and the
// browser's back gesture through a history entry of the page's own, made again on the next press
// after each use (a browser skips entries made without the user's touch); the play keys (arrows
// and WASD by their place on the keyboard, held ones repeating; Enter and Space; R; Tab and
// Shift+Tab, kept from moving the page's focus); game controllers of the standard mapping through
// the Gamepad API, read once a frame (d-pad and left stick as arrows, A confirms, B is the back
// key, Y rotates, the shoulders step between buttons) and their disconnection; Resized when the
// canvas's drawing size changes to another size that is not 0 x 0; FocusLost when the page is
// hidden or the window loses focus, Exposed when the page shows again. Does not: multi-touch,
// other mouse buttons or keys, text input, controllers without the standard mapping, or a
// request to quit (a page is closed, not quit).
#pragma once

#include "engine/PlatformEvent.h"
#include "platform/web/WebCanvas.h"

namespace quadrille {

class WebEventQueue {
 public:
  // Starts listening to the page's canvas; size is the drawing size the game starts with.
  explicit WebEventQueue(WebCanvas::Size size);
  // Stops listening.
  ~WebEventQueue();
  WebEventQueue(const WebEventQueue&) = delete;
  WebEventQueue& operator=(const WebEventQueue&) = delete;

  // Everything that happened since the last call, in order, then the new size if it changed.
  PlatformEvents Poll();

 private:
  WebCanvas::Size reported_;
};

}  // namespace quadrille
