// Calls a function on every animation frame of the page (requestAnimationFrame, through
// emscripten's main loop) until it says to stop, then a last function once.
//
// Implements: one loop at a time, its first frame at once and the others driven by the browser's
// animation frames (which stop while the page is hidden), the time of each frame in seconds.
// Does not: pace frames to a rate of its own, run when the tab is hidden, or run two loops.
#pragma once

#include <functional>

namespace quadrille {

class WebFrameLoop {
 public:
  // Called with the time in seconds (from an arbitrary start); returns whether to go on.
  using Frame = std::function<bool(double seconds)>;
  using Done = std::function<void()>;

  // Starts the loop, runs its first frame there and then, and returns; the page calls back for
  // the others. done runs after the frame that returned false, outside the loop (within Start
  // when the first frame is the last).
  static void Start(Frame frame, Done done);
  // The time now in seconds, on the clock the frames are given.
  static double Now();
};

}  // namespace quadrille
