// SDL events as platform events; what it implements and what not: SdlEventPump.h.

#include "platform/sdl/SdlEventPump.h"

#include <SDL.h>

#include <cmath>
#include <utility>

namespace quadrille {
namespace {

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
}

SdlEventPump::~SdlEventPump() {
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
    case SDL_KEYDOWN:
      if (!event.key.repeat && (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                                event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
        out.push_back({Type::Back, 0.0f, 0.0f});
      }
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

}  // namespace quadrille
