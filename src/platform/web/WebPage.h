// What the game tells the page it runs in: a problem the player must read (a bad command line,
// broken resources), shown over the canvas instead of a blank page, and the end of a run.
//
// Implements: a text box over the canvas (the page's #problem, or one made for it); a closed
// game going back in the browser's history (saying so, should there be nowhere to go back to);
// the exit status kept as Module.exitStatus and sent as the window's 'quadrille-exit' event;
// the moments of start-up as the page's performance marks ('quadrille-' and a name), for
// measurements.
// Does not: style the page, or close it.
#pragma once

#include <string>

namespace quadrille {

class WebPage {
 public:
  static void ShowProblem(const std::string& text);
  // The player closed the game.
  static void Closed();
  static void Ended(int status);
  // Marks a moment of the page's start-up (performance.mark("quadrille-" + name)).
  static void Mark(const char* name);
};

}  // namespace quadrille
