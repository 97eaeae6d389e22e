// What the game tells the page it runs in: a problem the player must read (a bad command line,
// broken resources), shown over the canvas instead of a blank page, and the end of a run.
//
// Implements: a text box over the canvas (the page's #problem, or one made for it); a closed
// game going back in the browser's history (saying so, should there be nowhere to go back to);
// the exit status kept as Module.exitStatus and sent as the window's 'quadrille-exit' event;
// the moments of start-up as the page's performance marks ('quadrille-' and a name), for
// measurements; whether the page has put the second part of the resources in place (the level
// files and the sounds, which it fetches while the game starts).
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
  // Whether every resource is in place under /resources, putting the second part there first if
  // the page has it by now. Until then only the first part is: what the game's start and its
  // first frame read, everything but the level files and the sounds. A page that packs
  // everything in one part has it all from the start.
  static bool ResourcesComplete();
};

}  // namespace quadrille
