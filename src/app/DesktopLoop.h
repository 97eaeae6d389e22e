// The desktop's frame loop: steps the application until its run ends, measuring each frame's
// length and holding a window to the game's frame rate; a window at rest sleeps until an event
// or its next resting frame.
#pragma once

namespace quadrille {

class GameApp;

class DesktopLoop {
 public:
  // Init, Step until the run ends, Finish; returns the process exit status.
  static int Run(GameApp& app);
};

}  // namespace quadrille
