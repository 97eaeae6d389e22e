// The offer made when no piece of the tray fits ("outofmove"): a new tray of pieces that fit,
// bought for gold or given for a rewarded video, or no thanks, which ends the game. While it is
// open the player cannot pick up pieces.
#pragma once

#include "ui/Popup.h"

namespace quadrille {

class Button;
class RectTransform;
class Text;

class OutOfMovePopup : public Popup {
 public:
  using Popup::Hide;
  using Popup::OnShowing;

  // The offer's picture starts to beat this long after the popup opens, once it has zoomed in.
  static constexpr float kAnimationDelay = 0.2f;
  // A refusal closes the popup; the game-over fade follows this long after.
  static constexpr float kGameOverDelay = 0.1f;
  // One beat of the offer's picture: up to this scale and back, in this many seconds each way.
  static constexpr float kBeatScale = 1.1f;
  static constexpr float kBeatDuration = 0.45f;

  // Set by the builder.
  Text* goldText = nullptr;                     // the price
  RectTransform* outOfMoveAnimation = nullptr;  // the offer's picture, which beats
  Button* goldButton = nullptr;
  Button* watchButton = nullptr;
  Button* refuseButton = nullptr;

  // Takes the pieces from the player's hand and shows the price.
  void OnShowing(const PopupData& inData) override;
  void OnHiding() override;

  // A rewarded video; watched to the end, the popup closes and a new tray is dealt.
  void OnEventWatchVideo();
  // Buys the new tray when the player has the gold; otherwise the gold counter pulses.
  void OnEventGold();
  // No thanks: the popup closes and the game ends.
  void OnEventGameOver();

 protected:
  void Awake() override;

 private:
  void PlayAnimation();
  void StopAnimation();
};

}  // namespace quadrille
