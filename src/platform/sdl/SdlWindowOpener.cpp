// The game's window; what it implements and what not: SdlWindowOpener.h.

#include "platform/sdl/SdlWindowOpener.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace quadrille {

SDL_Window* SdlWindowOpener::Open(const std::string& title, int width, int height,
                                  std::string* error) {
  auto fail = [error](const std::string& message) -> SDL_Window* {
    if (error) *error = message;
    return nullptr;
  };
  if (width <= 0 || height <= 0) return fail("window size must be positive");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return fail(std::string("no display to open a window on: ") + SDL_GetError());
  }
  // Without a display SDL falls back to its invisible drivers; a window nobody can see is no
  // window, unless they were asked for by name (as tests do).
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver != nullptr) {
    const std::string name = driver;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((name == "offscreen" || name == "dummy") && (asked == nullptr || name != asked)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return fail("no display to open a window on");
    }
  }
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    const std::string message = std::string("could not open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail(message);
  }
  return window;
}

bool SdlWindowOpener::DrawsOnGraphicsCard(SDL_Window* window) {
  if (SDL_getenv("SDL_RENDER_DRIVER") != nullptr) return true;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info)) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) {
    int opcode = 0, event = 0, error = 0;
    Display* display = info.info.x11.display;
    return XQueryExtension(display, "DRI3", &opcode, &event, &error) ||
           XQueryExtension(display, "DRI2", &opcode, &event, &error);
  }
#endif
  // Other displays are taken to have a graphics card; should SDL find none there, the renderer
  // falls back to its own software drawing.
  return true;
}

}  // namespace quadrille
