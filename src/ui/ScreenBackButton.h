// A back control that returns to a given screen along the back stack. It fades out, and stops
// taking presses, while the home screen is current, and fades back in when another screen is.
#pragma once

#include <string>

#include "core/MonoHandler.h"

namespace quadrille {

class Button;
class CanvasGroup;

class ScreenBackButton : public MonoHandler {
 public:
  float fadeDuration = 0.5f;  // seconds
  std::string scene;          // the screen it returns to
  float alphaStart = 1.0f;    // its alpha before the first switch

 protected:
  // When it first becomes active: wires the click, sets the starting alpha and follows the
  // screen switches.
  void Awake() override;

 private:
  void OnSwitchingScreens(const std::string& from, const std::string& to);
  void Fade(float from, float to, bool clickable);

  Button* button_ = nullptr;
  CanvasGroup* group_ = nullptr;
};

}  // namespace quadrille
