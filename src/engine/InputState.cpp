/*
 * Turns one frame's platform events into the state the game polls. What describes a single frame
 * is cleared first, then the events are applied in arrival order, so later ones win where they
 * overlap. The held flag, the position, the quit request and the source of the last key outlive
 * the frame.
 */
#include "engine/InputState.h"

namespace quadrille {

void InputState::BeginFrame(const PlatformEvents& events, int screenWidth, int screenHeight) {
  down_ = false;
  up_ = false;
  back_ = false;
  focusLost_ = false;
  wheel_ = {};
  keys_.fill(0);
  anyKey_ = false;
  controllerRemoved_ = false;
  // Event y counts down from the top, so on a 600 pixel high screen a y of 10 becomes 590.
  auto toScreen = [screenHeight](const PlatformEvent& e) {
    return Vector2(e.x, static_cast<float>(screenHeight) - e.y);
  };
  for (const PlatformEvent& e : events) {
    switch (e.type) {
      case PlatformEvent::Type::PointerDown: {
        const bool inside = e.x >= 0 && e.y >= 0 && e.x < static_cast<float>(screenWidth) &&
                            e.y < static_cast<float>(screenHeight);
        // One pointer only: a second press while one is held is not a new press.
        if (!inside || held_) break;
        down_ = true;
        held_ = true;
        position_ = toScreen(e);
        break;
      }
      case PlatformEvent::Type::PointerMove:
        position_ = toScreen(e);
        break;
      case PlatformEvent::Type::PointerUp:
        // A press and release within one frame leave both down_ and up_ set, with held_ false.
        if (!held_) break;  // a release with nothing pressed is nothing
        held_ = false;
        up_ = true;
        position_ = toScreen(e);
        break;
      case PlatformEvent::Type::Back:
        back_ = true;
        break;
      case PlatformEvent::Type::Quit:
        quit_ = true;
        break;
      case PlatformEvent::Type::Wheel:
        wheel_ = wheel_ + Vector2(e.x, e.y);
        break;
      case PlatformEvent::Type::KeyDown:
        if (e.key == PlayKey::None) break;
        // The key indexes the array unchecked, so its value must stay below kPlayKeyCount.
        ++keys_[static_cast<size_t>(e.key)];
        keysFromController_ = e.fromController;
        anyKey_ = true;
        break;
      case PlatformEvent::Type::ControllerRemoved:
        controllerRemoved_ = true;
        break;
      case PlatformEvent::Type::FocusLost:
        focusLost_ = true;
        break;
      case PlatformEvent::Type::Resized:
      case PlatformEvent::Type::Exposed:
        break;  // the engine resizes the screen and draws it again
    }
  }
}

}  // namespace quadrille
