// The offline stand-in for a rewarded video: a short "reward break" over the game, with a
// friendly message, a countdown shown as it runs and a close control. It counts as an open popup,
// so the game is paused while it shows. Run to its end it closes by itself, not cancelled; the
// close control and the back key close it cancelled.
#pragma once

#include "ui/Popup.h"

namespace quadrille {

class Button;
class Image;
class Text;

class RewardBreakPopup : public Popup {
 public:
  using Popup::Hide;
  using Popup::OnShowing;

  // The break's length in seconds; the data it is opened with may give another (a float).
  float countdownSeconds = 5.0f;

  // Set by the builder; each is optional.
  Text* countdownText = nullptr;  // the whole seconds left
  Image* progressFill = nullptr;  // fills up as the break runs
  Button* closeButton = nullptr;

  // Whether the break ran to its end.
  bool IsCompleted() const { return completed_; }
  bool IsRunning() const { return running_; }

  // Any close before the end counts as cancelled, whoever asks (the back key closes popups
  // with cancelled false).
  void Hide(bool cancelled) override;
  void OnShowing(const PopupData& inData) override;
  void OnHiding() override;

 protected:
  void Awake() override;
  // Counts down once the popup has finished coming in.
  void Update() override;

 private:
  void ShowRemaining();

  float total_ = 0;
  float remaining_ = 0;
  bool running_ = false;
  bool completed_ = false;
};

}  // namespace quadrille
