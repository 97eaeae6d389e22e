// One of the month's trophies on the calendar's progress bar: it stands at a day count, shows
// the gold it pays until it is reached, and then its check mark.
#pragma once

#include <string>

#include "core/MonoHandler.h"

namespace quadrille {

class EffectObj;
class GameObject;
class RectTransform;
class Text;
class Transform;

class CalendarReward : public MonoHandler {
 public:
  // Set with the scene.
  Text* progressDayText = nullptr;
  Text* goldRewardText = nullptr;
  Transform* goldPoint = nullptr;
  GameObject* checkCompleteObj = nullptr;

  // Pulse of the check mark when it is earned, and the delay before the effect.
  float pulseScale = 1.3f;
  float pulseDuration = 0.3f;

  int DayComplete = 0;
  int GoldReward = 0;

  // The marker's gold and day count; the third argument is not used.
  void Setup(int goldReward, int dayComplete, bool complete);
  // The check mark exactly when complete, the gold exactly when not.
  void RewardComplete(bool complete);
  // The check mark appears with a pulse; the effect plays over it a moment later.
  void AnimationEarnReward(EffectObj* effectReward);
  Transform* GetGoldPoint() const { return goldPoint; }
  RectTransform* GetRectT();
  bool IsComplete() const;
  // "day 7, gold 25": for the log.
  std::string ToString() const;

 private:
  RectTransform* rectT_ = nullptr;
};

}  // namespace quadrille
