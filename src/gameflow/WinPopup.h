// The popup of a won level ("win"): the level just completed and the gold it pays. Its claim
// button pays that gold once, as coins flying to the counter, and 1.1 s later plays the next
// level, or returns to the menu once every level has been won.
#pragma once

#include <string>

#include "ui/Popup.h"

namespace quadrille {

class Button;
class Text;
class Transform;

class WinPopup : public Popup {
 public:
  using Popup::Hide;
  using Popup::OnShowing;

  // The pause between the claim and the next level, while the coins fly.
  static constexpr float kNextLevelDelay = 1.1f;

  // Set by the builder.
  Text* levelCompleteText = nullptr;  // "Level 12"
  Text* goldRewardText = nullptr;
  Transform* goldPoint = nullptr;  // the reward's coins start here
  Button* claimButton = nullptr;

  bool claim = false;  // the reward of this opening has been paid

  // Shows the level and the reward; in the numbered levels also an interstitial.
  void OnShowing(const PopupData& inData) override;
  // Pays the reward once per opening, then moves on.
  void OnEventClaim();

 protected:
  void Awake() override;

 private:
  void MoveOn();
};

}  // namespace quadrille
