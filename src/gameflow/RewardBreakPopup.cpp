/*
 * Runs a countdown from OnShowing through Update, which waits for the popup's own animation and
 * closes it at zero; the completed flag decides whether that close counts as cancelled.
 */
#include "gameflow/RewardBreakPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace quadrille {

void RewardBreakPopup::Awake() {
  if (closeButton != nullptr) closeButton->onClick.AddListener([this] { Hide(true); });
}

void RewardBreakPopup::OnShowing(const PopupData& inData) {
  total_ = countdownSeconds;
  if (!inData.empty()) {
    // The pointer form of any_cast gives null for another type, so an int or double here leaves
    // countdownSeconds in force.
    if (const auto* seconds = std::any_cast<float>(&inData[0])) total_ = *seconds;
  }
  total_ = std::max(0.0f, total_);
  remaining_ = total_;
  running_ = true;
  completed_ = false;
  ShowRemaining();
}

void RewardBreakPopup::Update() {
  if (!running_ || isPlayingAnimation) return;
  remaining_ = std::max(0.0f, remaining_ - Time::deltaTime());
  ShowRemaining();
  if (remaining_ > 0) return;
  // Set before Hide, which would otherwise report the finished break as cancelled.
  completed_ = true;
  Hide(false);
}

void RewardBreakPopup::Hide(bool cancelled) {
  Popup::Hide(cancelled || !completed_);
}

void RewardBreakPopup::OnHiding() {
  running_ = false;
  Popup::OnHiding();
}

void RewardBreakPopup::ShowRemaining() {
  if (countdownText != nullptr) {
    // Rounded up: 4.2 s left reads 5, and 0 appears only at the end.
    countdownText->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
  }
  if (progressFill != nullptr) progressFill->fillAmount = total_ > 0 ? 1 - remaining_ / total_ : 1;
}

}  // namespace quadrille
