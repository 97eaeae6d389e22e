/*
 * Shows one trophy in two states, gold amount or check mark, and plays the change between them.
 * There is no separate flag: the active state of the check mark object is what IsComplete reads.
 * AnimationEarnReward switches the state at once, starts the pulse, and plays the given effect
 * over the mark when the pulse time has passed.
 */
#include "daily/CalendarReward.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Timer.h"
#include "gameflow/GameManager.h"
#include "presentation/EffectObj.h"

namespace quadrille {

void CalendarReward::Setup(int goldReward, int dayComplete, bool) {
  if (goldRewardText != nullptr) goldRewardText->SetText(std::to_string(goldReward));
  if (progressDayText != nullptr) progressDayText->SetText(std::to_string(dayComplete));
  GoldReward = goldReward;
  DayComplete = dayComplete;
}

void CalendarReward::RewardComplete(bool complete) {
  if (checkCompleteObj != nullptr) checkCompleteObj->SetActive(complete);
  if (goldRewardText != nullptr) goldRewardText->gameObject().SetActive(!complete);
}

bool CalendarReward::IsComplete() const {
  return checkCompleteObj != nullptr && checkCompleteObj->activeSelf();
}

void CalendarReward::AnimationEarnReward(EffectObj* effectReward) {
  RewardComplete(true);
  if (checkCompleteObj != nullptr) {
    if (auto* rect = checkCompleteObj->GetComponent<RectTransform>()) {
      StartRoutine(GameManager::ScaleAnimation(rect, pulseScale, 1.0f, pulseDuration));
    }
  }
  Timer::Schedule(*this, pulseDuration, [this, effectReward] {
    if (effectReward == nullptr || checkCompleteObj == nullptr) return;
    // Switched on and moved before Play, because the calendar screen hides the effect whenever it
    // is shown.
    effectReward->gameObject().SetActive(true);
    effectReward->transform().SetPosition(checkCompleteObj->transform().position());
    effectReward->Play();
  });
}

RectTransform* CalendarReward::GetRectT() {
  // Looked up once and kept; while none is found, the next call searches again.
  if (rectT_ == nullptr) rectT_ = GetComponent<RectTransform>();
  return rectT_;
}

std::string CalendarReward::ToString() const {
  return "day " + std::to_string(DayComplete) + ", gold " + std::to_string(GoldReward);
}

}  // namespace quadrille
