// Turns SDL's events into the engine's platform events: the primary pointer (left mouse button or
// the first finger) in output pixels, the back key, the play keys of the keyboard and of game
// controllers, window size changes and quit.
//
// Implements: left mouse button and the first finger as one pointer (SDL's made-up mouse events
// for touches are dropped), the mouse wheel in notches (a flipped wheel turned back), Escape and
// the platform's back key (AC Back), the play keys (arrows and WASD by their place on the
// keyboard, held ones repeating; Enter, keypad Enter and Space; R; Tab and Shift+Tab), game
// controllers through SDL's game controller API (opened as they are plugged in: d-pad and left
// stick as arrows, A confirms, B is the back key, Y rotates, the shoulder buttons step between
// buttons; unplugging one is reported), SIZE_CHANGED, focus loss, minimising, hiding and a
// phone's move to the background as FocusLost, exposing, showing, restoring and the return to
// the foreground as Exposed, quit.
// Does not: other mouse buttons, other keys or text input, further fingers (multi-touch).
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/PlatformEvent.h"

struct SDL_Window;
union SDL_Event;
struct _SDL_GameController;

namespace quadrille {

class SdlEventPump {
 public:
  // The window's size in window units and in drawable pixels; they differ on high-DPI screens.
  struct Metrics {
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
  };
  using MetricsSource = std::function<Metrics()>;

  // Reads the metrics of this window (the render backend's) as events arrive.
  explicit SdlEventPump(SDL_Window* window);
  explicit SdlEventPump(MetricsSource metrics);
  ~SdlEventPump();
  SdlEventPump(const SdlEventPump&) = delete;
  SdlEventPump& operator=(const SdlEventPump&) = delete;

  // Everything that happened since the last call, in order.
  PlatformEvents Poll();
  // Sleeps until an event arrives or seconds pass, without taking the event.
  void Wait(double seconds);

 private:
  void Translate(const SDL_Event& event, const Metrics& metrics, PlatformEvents& out);

  void TranslateStick(const SDL_Event& event, PlatformEvents& out);

  MetricsSource metrics_;
  bool controllers_ = false;  // the game controller subsystem started
  // The game controllers opened, by their instance id.
  std::map<int32_t, _SDL_GameController*> open_;
  // Where each controller's stick points now (-1, 0 or +1 on each axis), so that a push is one
  // press until the stick comes back.
  struct Stick {
    int x = 0;
    int y = 0;
  };
  std::map<int32_t, Stick> sticks_;
  // The finger that drives the pointer until it lifts; other fingers are ignored meanwhile.
  bool fingerDown_ = false;
  int64_t touchId_ = 0;
  int64_t fingerId_ = 0;
};

}  // namespace quadrille
