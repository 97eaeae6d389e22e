// Builds the settings popup ("setting") on the shared popup frame: the music and sound
// switches, the language and rate buttons, and its two button groups (replay and home during
// play, the menu's own while over the menu).
#pragma once

#include <string>

namespace quadrille {

class SettingPopup;
class Switch;
class Transform;

class SettingsBuilder {
 public:
  static constexpr float kAnimDuration = 0.3f;

  // The store page address the rate button opens, as the build sets it.
  static std::string RateAddress();
  // Under parent (the popup canvas), switched off until shown.
  static SettingPopup& Build(Transform& parent);
  // An on/off switch: its two looks, a press that flips it, and the click sound.
  static Switch& MakeSwitch(const char* name, Transform& parent, float x, float y);
};

}  // namespace quadrille
