// The page's events; what it implements and what not: WebEventQueue.h.
#include "platform/web/WebEventQueue.h"

#include <array>

extern "C" {
void quadrille_input_attach();
void quadrille_input_detach();
void quadrille_input_poll_pads();
// Fills up to capacity events of three floats each, a kind and two values, and returns how many
// events, not floats, it wrote.
int quadrille_input_drain(float* events, int capacity);
}

namespace quadrille {
namespace {

// What WebEventQueue.js queues, in its order.
constexpr PlatformEvent::Type kKinds[] = {PlatformEvent::Type::PointerDown,
                                          PlatformEvent::Type::PointerMove,
                                          PlatformEvent::Type::PointerUp,
                                          PlatformEvent::Type::Back,
                                          PlatformEvent::Type::Wheel,
                                          PlatformEvent::Type::KeyDown,
                                          PlatformEvent::Type::ControllerRemoved,
                                          PlatformEvent::Type::FocusLost,
                                          PlatformEvent::Type::Exposed};
constexpr int kKindCount = static_cast<int>(sizeof kKinds / sizeof kKinds[0]);

// Events taken from the page per call into it.
constexpr int kDrainBatch = 32;

}  // namespace

// The starting size counts as reported already, so the first Poll sends Resized only if the canvas
// has changed since.
WebEventQueue::WebEventQueue(WebCanvas::Size size) : reported_(size) {
  quadrille_input_attach();
}

WebEventQueue::~WebEventQueue() {
  quadrille_input_detach();
}

PlatformEvents WebEventQueue::Poll() {
  PlatformEvents out;
  // This runs before the draining, so that whatever it queues is taken in this same call.
  quadrille_input_poll_pads();
  std::array<float, kDrainBatch * 3> drained;
  int count = 0;
  // A full batch may mean that more is queued. 40 events take two calls, 32 and 8; exactly 32 also
  // take two, the second returning 0.
  do {
    count = quadrille_input_drain(drained.data(), kDrainBatch);
    for (int i = 0; i < count; ++i) {
      const int kind = static_cast<int>(drained[static_cast<size_t>(3 * i)]);
      // The kind indexes kKinds, so one outside the table is skipped.
      if (kind < 0 || kind >= kKindCount) continue;
      PlatformEvent event;
      event.type = kKinds[kind];
      event.x = drained[static_cast<size_t>(3 * i + 1)];
      event.y = drained[static_cast<size_t>(3 * i + 2)];
      if (event.type == PlatformEvent::Type::KeyDown) {
        const int key = static_cast<int>(event.x);
        // The number is checked before the cast; 0 and anything from kPlayKeyCount up is dropped.
        if (key <= 0 || key >= kPlayKeyCount) continue;
        event.key = static_cast<PlayKey>(key);
        // For a key, x carried its number and y the controller flag. Both are cleared once read,
        // so no one takes them for a position.
        event.fromController = event.y != 0.0f;
        event.x = 0.0f;
        event.y = 0.0f;
      }
      out.push_back(event);
    }
  } while (count == kDrainBatch);
  // A hidden page keeps the size it had: the game lays out for the page it will show again.
  const WebCanvas::Size size = WebCanvas::MeasuredSize();
  // Only the size at the end of the call counts: several changes between two calls give one
  // Resized, and a change that was undone gives none.
  if (size.width > 0 && size.height > 0 && !(size == reported_)) {
    reported_ = size;
    PlatformEvent resized;
    resized.type = PlatformEvent::Type::Resized;
    resized.x = static_cast<float>(size.width);
    resized.y = static_cast<float>(size.height);
    out.push_back(resized);
  }
  return out;
}

}  // namespace quadrille
