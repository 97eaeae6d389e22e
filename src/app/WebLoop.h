// The browser's frame loop: steps the application on the page's animation frames until its run
// ends, then finishes it and reports how it ended. A headless run, which shows nothing, steps
// as many frames as fit in a few milliseconds of each animation frame, so that it ends about as
// soon as it would on the desktop while the page stays responsive. Frames after the first (and
// Init itself, for a start that reads the levels at once) wait until the page has put the rest
// of the resources in place; the page's events wait with them.
#pragma once

#include <functional>

namespace quadrille {

class GameApp;

class WebLoop {
 public:
  // Called once with the exit status after Finish.
  using Ended = std::function<void(int status)>;

  // A headless run's share of each animation frame, in seconds.
  static constexpr double kHeadlessBudget = 0.008;

  // Init, then Step on every animation frame until the run ends, then Finish and ended. Returns
  // at once; app must outlive the run.
  static void Start(GameApp& app, Ended ended);
};

}  // namespace quadrille
