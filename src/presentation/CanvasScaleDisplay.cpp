/*
 * Keeps the interface scaler's width-or-height balance in step with the screen's shape, once at
 * start and then on each change event.
 */
#include "presentation/CanvasScaleDisplay.h"

#include <algorithm>

#include "engine/CanvasScaler.h"
#include "engine/Screen.h"
#include "presentation/DeviceScreenChanged.h"

namespace quadrille {

// A 1080 x 1920 screen gives 0.5625; 1920 x 1080 gives 1.78, clamped to 1. A height of zero or
// less gives 1 and avoids the division.
float CanvasScaleDisplay::BalanceFor(int width, int height) {
  if (height <= 0) return 1.0f;
  return std::clamp(static_cast<float>(width) / static_cast<float>(height), 0.0f, 1.0f);
}

void CanvasScaleDisplay::Start() {
  if (scaler == nullptr) scaler = GetComponent<CanvasScaler>();
  if (DeviceScreenChanged* watcher = DeviceScreenChanged::instance()) {
    watcher->OnScreenChangedStart += [this] { OnScreenChangedStart(); };
  }
  OnScreenChangedStart();
}

void CanvasScaleDisplay::OnScreenChangedStart() {
  if (scaler != nullptr) scaler->matchWidthOrHeight = BalanceFor(Screen::width(), Screen::height());
}

}  // namespace quadrille
