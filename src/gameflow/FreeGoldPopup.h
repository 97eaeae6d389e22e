// Explains the free-gold video: watched to the end, it pays GOLD_FREE_WATCH_VIDEO. Its watch
// button asks the game manager for the video (OnEventEarnFreeGold); it is opened from a control
// by its id, kPopupId.
#pragma once

#include <string>

#include "ui/Popup.h"

namespace quadrille {

class Button;
class Text;

class FreeGoldPopup : public Popup {
 public:
  using Popup::Hide;
  using Popup::OnShowing;

  static constexpr const char* kPopupId = "freegold";

  // Set by the builder.
  Text* goldText = nullptr;
  Button* watchButton = nullptr;
  Button* closeButton = nullptr;

  // The words around the amount (English unless the scene sets others).

  void OnShowing(const PopupData& inData) override;

 protected:
  void Awake() override;
};

}  // namespace quadrille
