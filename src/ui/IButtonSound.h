// What plays the press-down sound of the buttons that carry SoundButton. The sound service lies
// above the interface kit, so it implements this and the kit finds it in the scene.
#pragma once

namespace quadrille {

class IButtonSound {
 public:
  virtual ~IButtonSound() = default;
  virtual void ButtonClickedSound() = 0;
};

}  // namespace quadrille
