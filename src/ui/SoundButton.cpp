#include "ui/SoundButton.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/IButtonSound.h"

namespace quadrille {

void SoundButton::Awake() {
  Button* button = GetComponent<Button>();
  if (button == nullptr) {
    Log::Warning("[SoundButton] " + gameObject().name + " has no Button to sound");
    return;
  }
  button->onPointerDown.AddListener([this] { OnPointerDown(); });
}

void SoundButton::OnPointerDown() {
  if (sound_ == nullptr) {
    // The sound service is a singleton of the scene, so any component of the scene may be it.
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr) return;
    for (Component* c : engine->allComponents()) {
      if (auto* sound = dynamic_cast<IButtonSound*>(c); sound != nullptr) {
        sound_ = sound;
        break;
      }
    }
  }
  if (sound_ != nullptr) sound_->ButtonClickedSound();
}

}  // namespace quadrille
