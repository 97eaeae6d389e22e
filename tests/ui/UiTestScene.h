// A headless scene for the screen and popup tests: frames of a chosen length, the back key, and
// taps on an interface rectangle where it lies on the screen.
#pragma once

#include "engine/PlatformEvent.h"
#include "engine/RectTransform.h"
#include "engine/Vector3.h"
#include "support/SceneFixture.h"

namespace quadrille::testing {

class UiTestScene : public SceneFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  void Step(int frames = 1, float dt = kFrame) { StepFrames(frames, dt); }
  // Steps whole frames until at least that much time has passed.
  void Wait(float seconds) {
    const double until = engine.time() + seconds - 1e-6;
    while (engine.time() < until)
      engine.Frame(kFrame);
  }
  void PressBack() { engine.Frame(kFrame, {{PlatformEvent::Type::Back}}); }

  // The rectangle's middle as the platform reports pointers: pixels from the top-left corner.
  // Without a camera a screen canvas puts world units on screen pixels from the lower left.
  PlatformEvent At(const RectTransform& rect, PlatformEvent::Type type) const {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    const float x = (corners[0].x + corners[2].x) * 0.5f;
    const float y = (corners[0].y + corners[2].y) * 0.5f;
    return {type, x, static_cast<float>(engine.screenHeight()) - y};
  }
  // Pressed in one frame, released in the next.
  void Tap(const RectTransform& rect) {
    engine.Frame(kFrame, {At(rect, PlatformEvent::Type::PointerDown)});
    engine.Frame(kFrame, {At(rect, PlatformEvent::Type::PointerUp)});
  }
};

}  // namespace quadrille::testing
