// Sits on every button that asks for a rewarded video and keeps it pressable exactly while a
// video is ready, asking the advertising service every frame. A press disables the button for
// half a second, so a double press cannot ask for two videos.
#pragma once

#include "core/MonoHandler.h"
#include "engine/Routine.h"

namespace quadrille {

class Button;

class ButtonWatchAds : public MonoHandler {
 public:
  // How long a press keeps the button off before it follows the service again.
  static constexpr float kPressPause = 0.5f;

  Button* button = nullptr;  // the button on the same object, found when this is made
  bool isUpdate = true;      // follow the video availability every frame

 protected:
  // Finds the button, which stays off until the service has answered once.
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void OnPressed();
  Routine ResumeLater();
};

}  // namespace quadrille
