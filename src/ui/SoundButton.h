// The click-sound marker of a button: the moment the pointer goes down on the button of its
// object, the scene's button sound plays (before the release decides whether it was a click).
#pragma once

#include "core/MonoHandler.h"

namespace quadrille {

class IButtonSound;

class SoundButton : public MonoHandler {
 protected:
  // Listens to the press of the Button on the same object.
  void Awake() override;

 private:
  void OnPointerDown();

  IButtonSound* sound_ = nullptr;  // found on the first press
};

}  // namespace quadrille
