// SDL events as platform events; what it implements and what not: SdlEventPump.h.

#include "platform/sdl/SdlEventPump.h"

#include <SDL.h>

#include <cmath>
#include <utility>

namespace quadrille {
namespace {

// A stick pushed this far (of 32767) counts as an arrow; it must come back within the lower mark
// before the same push counts again, so a stick resting near the mark does not chatter.
constexpr int kStickPress = 20000;
constexpr int kStickRelease = 12000;

// The play key of a keyboard key, by its place on the keyboard (WASD stays WASD on every
// layout); None for keys the game does not use.
PlayKey KeyOf(const SDL_Keysym& keysym) {
  switch (keysym.scancode) {
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      return PlayKey::Left;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      return PlayKey::Right;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      return PlayKey::Up;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      return PlayKey::Down;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE:
      return PlayKey::Confirm;
    case SDL_SCANCODE_R:
      return PlayKey::Rotate;
    case SDL_SCANCODE_TAB:
      return (keysym.mod & KMOD_SHIFT) != 0 ? PlayKey::Previous : PlayKey::Next;
    default:
      return PlayKey::None;
  }
}

// A held arrow moves the cursor on; a held Enter or Tab does its work once.
bool Repeats(PlayKey key) {
  return key == PlayKey::Left || key == PlayKey::Right || key == PlayKey::Up ||
         key == PlayKey::Down;
}

PlayKey ButtonKey(uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PlayKey::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PlayKey::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PlayKey::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PlayKey::Down;
    case SDL_CONTROLLER_BUTTON_A:
      return PlayKey::Confirm;
    case SDL_CONTROLLER_BUTTON_Y:
      return PlayKey::Rotate;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PlayKey::Previous;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PlayKey::Next;
    default:
      return PlayKey::None;
  }
}

// Where a stick axis points now, given where it pointed: -1, 0 or +1.
int StickDirection(int16_t value, int was) {
  const int magnitude = value < 0 ? -static_cast<int>(value) : value;
  if (magnitude >= kStickPress) return value < 0 ? -1 : 1;
  if (magnitude <= kStickRelease) return 0;
  return was;
}

// Output pixels per window unit on each axis; 1 when the window reports no size.
float Scale(int pixels, int units) {
  return units > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(units) : 1.0f;
}

}  // namespace

SdlEventPump::SdlEventPump(SDL_Window* window)
    : SdlEventPump([window] {
        Metrics metrics;
        SDL_GetWindowSize(window, &metrics.windowWidth, &metrics.windowHeight);
        SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
        if (renderer) {
          SDL_GetRendererOutputSize(renderer, &metrics.pixelWidth, &metrics.pixelHeight);
        } else {
          SDL_GetWindowSizeInPixels(window, &metrics.pixelWidth, &metrics.pixelHeight);
        }
        return metrics;
      }) {}

SdlEventPump::SdlEventPump(MetricsSource metrics) : metrics_(std::move(metrics)) {
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  // Controllers plugged in already are announced as added by the first poll. A machine without
  // the subsystem plays on without them.
  controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlEventPump::~SdlEventPump() {
  for (auto& [id, controller] : open_)
    SDL_GameControllerClose(controller);
  open_.clear();
  if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

PlatformEvents SdlEventPump::Poll() {
  PlatformEvents out;
  SDL_Event event;
  bool haveMetrics = false;
  Metrics metrics;
  while (SDL_PollEvent(&event)) {
    if (!haveMetrics && metrics_) {
      metrics = metrics_();  // once per poll, after SDL has gathered this poll's events
      haveMetrics = true;
    }
    Translate(event, metrics, out);
  }
  return out;
}

void SdlEventPump::Wait(double seconds) {
  const int ms = static_cast<int>(std::ceil(seconds * 1000.0));
  if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

void SdlEventPump::Translate(const SDL_Event& event, const Metrics& metrics, PlatformEvents& out) {
  using Type = PlatformEvent::Type;
  const float scaleX = Scale(metrics.pixelWidth, metrics.windowWidth);
  const float scaleY = Scale(metrics.pixelHeight, metrics.windowHeight);
  auto pointer = [&](Type type, float x, float y) {
    out.push_back({type, x * scaleX, y * scaleY});
  };
  // A finger's position is a fraction of the window.
  auto finger = [&](Type type) {
    out.push_back({type, event.tfinger.x * static_cast<float>(metrics.pixelWidth),
                   event.tfinger.y * static_cast<float>(metrics.pixelHeight)});
  };
  auto isPrimaryFinger = [&] {
    return fingerDown_ && event.tfinger.touchId == touchId_ && event.tfinger.fingerId == fingerId_;
  };

  switch (event.type) {
    // Touches also arrive as mouse events made up by SDL; they are taken from the finger events.
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        pointer(Type::PointerMove, static_cast<float>(event.motion.x),
                static_cast<float>(event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        pointer(event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      }
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which != SDL_TOUCH_MOUSEID) {
        // A "natural" wheel reports the other way round; the game wants the turn of the hand.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        out.push_back({Type::Wheel, sign * event.wheel.preciseX, sign * event.wheel.preciseY});
      }
      break;
    // Likewise, touches SDL makes up from the mouse are left out.
    case SDL_FINGERDOWN:
      if (!fingerDown_ && event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
        fingerDown_ = true;
        touchId_ = event.tfinger.touchId;
        fingerId_ = event.tfinger.fingerId;
        finger(Type::PointerDown);
      }
      break;
    case SDL_FINGERMOTION:
      if (isPrimaryFinger()) finger(Type::PointerMove);
      break;
    case SDL_FINGERUP:
      if (isPrimaryFinger()) {
        fingerDown_ = false;
        finger(Type::PointerUp);
      }
      break;
    case SDL_KEYDOWN: {
      if (!event.key.repeat && (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                                event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
        out.push_back({Type::Back, 0.0f, 0.0f});
        break;
      }
      const PlayKey key = KeyOf(event.key.keysym);
      if (key != PlayKey::None && (!event.key.repeat || Repeats(key))) {
        out.push_back({Type::KeyDown, 0.0f, 0.0f, key, false});
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (open_.count(id) > 0) {
          SDL_GameControllerClose(pad);  // opened twice: SDL counts the opens
        } else {
          open_[id] = pad;
        }
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = open_.find(event.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      sticks_.erase(event.cdevice.which);
      out.push_back({Type::ControllerRemoved, 0.0f, 0.0f});
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_B) {
        out.push_back({Type::Back, 0.0f, 0.0f});
      } else if (const PlayKey key = ButtonKey(event.cbutton.button); key != PlayKey::None) {
        out.push_back({Type::KeyDown, 0.0f, 0.0f, key, true});
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      TranslateStick(event, out);
      break;
    case SDL_WINDOWEVENT:
      // SIZE_CHANGED follows every resize, by the user or not; RESIZED would come twice.
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          out.push_back({Type::Resized, std::round(static_cast<float>(event.window.data1) * scaleX),
                         std::round(static_cast<float>(event.window.data2) * scaleY)});
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          out.push_back({Type::FocusLost, 0.0f, 0.0f});
          break;
        // The window's picture may be gone: the next frame is drawn whatever it shows.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          out.push_back({Type::Exposed, 0.0f, 0.0f});
          break;
        default:
          break;
      }
      break;
    // A phone's app switch.
    case SDL_APP_WILLENTERBACKGROUND:
      out.push_back({Type::FocusLost, 0.0f, 0.0f});
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      out.push_back({Type::Exposed, 0.0f, 0.0f});
      break;
    case SDL_QUIT:
      out.push_back({Type::Quit, 0.0f, 0.0f});
      break;
    default:
      break;
  }
}

void SdlEventPump::TranslateStick(const SDL_Event& event, PlatformEvents& out) {
  const bool horizontal = event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
  if (!horizontal && event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  Stick& stick = sticks_[event.caxis.which];
  int& was = horizontal ? stick.x : stick.y;
  const int now = StickDirection(event.caxis.value, was);
  if (now != 0 && now != was) {
    // The stick's y grows downwards.
    const PlayKey key = horizontal ? (now < 0 ? PlayKey::Left : PlayKey::Right)
                                   : (now < 0 ? PlayKey::Up : PlayKey::Down);
    out.push_back({PlatformEvent::Type::KeyDown, 0.0f, 0.0f, key, true});
  }
  was = now;
}

}  // namespace quadrille
