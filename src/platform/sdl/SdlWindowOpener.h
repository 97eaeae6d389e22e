// Opens the game's window, and tells whether the display can draw it on the graphics card.
//
// Implements: SDL's video subsystem and a resizable high-DPI window, refusing SDL's invisible
// drivers unless they were asked for by name; on X11, whether the display offers direct
// rendering (the DRI2 or DRI3 extension).
// Does not: choose a renderer itself, or look at Wayland, Windows or macOS displays beyond
// assuming that they draw on the graphics card.
#pragma once

#include <string>

struct SDL_Window;

namespace quadrille {

class SdlWindowOpener {
 public:
  // A window of width x height window units, with the video subsystem started for it. Returns
  // nullptr and sets *error when there is no display to open it on; the subsystem is then left
  // as it was. Whoever takes the window destroys it and quits the video subsystem once.
  static SDL_Window* Open(const std::string& title, int width, int height, std::string* error);

  // Whether SDL's accelerated renderer would draw on the graphics card. Without direct
  // rendering (a virtual display such as Xvfb, most remote sessions, a machine without a
  // graphics driver) an accelerated renderer would be Mesa drawing OpenGL on the processor:
  // about a tenth of a second to start, and no faster per frame than the game's own
  // rasterizer. A renderer asked for by name (SDL_RENDER_DRIVER) counts as the card's.
  static bool DrawsOnGraphicsCard(SDL_Window* window);
};

}  // namespace quadrille
