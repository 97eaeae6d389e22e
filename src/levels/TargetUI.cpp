#include "levels/TargetUI.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Timer.h"
#include "levels/CollectTarget.h"
#include "presentation/EffectObj.h"
#include "presentation/SoundManager.h"
#include "ui/UIAnimation.h"

namespace quadrille {
namespace {

// The pulse of a goal element that arrives or counts.
constexpr float kPulseScale = 1.2f;
// A count pulses this fast, and its number changes this long after it arrived.
constexpr float kCountPulseDuration = 0.2f;
constexpr float kCountShowDelay = 0.04f;

}  // namespace

void TargetUI::Setup(std::shared_ptr<Target> goal, TargetType type, const Sprite* blockImage) {
  if (checkMark != nullptr) checkMark->SetActive(false);
  if (numCompleteText != nullptr) numCompleteText->gameObject().SetActive(true);
  target = std::move(goal);
  targetType = type;
  auto* collect = dynamic_cast<CollectTarget*>(target.get());
  if (type != TargetType::COLLECT || collect == nullptr) return;

  if (blockImage == nullptr) Log::Error("Target Not Set In Game.Please Set Target");
  if (icon != nullptr) {
    icon->sprite = blockImage;
    // No picture: no square of plain colour either.
    icon->SetEnabled(blockImage != nullptr);
  }
  numCompleteOrigin = collect->numComplete;
  ShowCount(collect->numComplete);
}

void TargetUI::ShowStartGame(float animDuration, Component& runner) {
  if (GetRect() != nullptr) {
    runner.StartRoutine(UIAnimation::Pulse(GetRect(), kPulseScale, 1.0f, animDuration));
  }
  if (eff_earnTarget != nullptr && !eff_earnTarget->gameObject().activeSelf()) {
    eff_earnTarget->gameObject().SetActive(true);
    eff_earnTarget->Play();
  }
}

void TargetUI::UpdateTarget() {
  ShowStartGame(kCountPulseDuration, *this);
  PlaySound("targetbox");
  Timer::Schedule(*this, kCountShowDelay, [this] {
    if (target == nullptr) return;
    // The number is truncated toward zero; a goal below zero is met and shows its check mark.
    ShowCount(static_cast<int>(target->GetTargetInfor()));
    const bool met = target->CompleteTarget();
    if (checkMark != nullptr) checkMark->SetActive(met);
    if (numCompleteText != nullptr) numCompleteText->gameObject().SetActive(!met);
    if (resultCheck) resultCheck();
  });
}

void TargetUI::GameOver() {
  if (numCompleteText != nullptr) numCompleteText->gameObject().SetActive(true);
  ShowCount(numCompleteOrigin);
  if (checkMark != nullptr) checkMark->SetActive(false);
}

int TargetUI::GetTargetID() const {
  return target != nullptr ? target->GetTargetID() : -1;
}

RectTransform* TargetUI::GetRect() const {
  return GetComponent<RectTransform>();
}

void TargetUI::ShowCount(int count) {
  if (numCompleteText != nullptr) numCompleteText->SetText(std::to_string(count));
}

}  // namespace quadrille
