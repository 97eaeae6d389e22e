/*
 * Fills in the title and the score-and-time display from the current level each time the popup
 * opens, then puts the panel and goals back to their starting look. A timer later starts the fade,
 * rise and shrink together. The popup does not close itself when they end.
 */
#include "gameflow/TargetPopup.h"

#include <memory>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Timer.h"
#include "gameflow/GameManager.h"
#include "levels/LevelData.h"
#include "levels/ScoreTimeTarget.h"
#include "ui/UIAnimation.h"

namespace quadrille {

void TargetPopup::OnShowing(const PopupData&) {
  GameManager* game = GameManager::InstanceIfExists();
  const LevelData* level = game != nullptr ? game->GetCurrentLevelData() : nullptr;
  if (titleText != nullptr && level != nullptr) {
    // Level ids count from zero, so id 0 is named as level 1; the daily mode shows the challenge
    // word instead.
    titleText->SetText(game->GetGameMode() == GameMode::DAILY
                           ? game->CurrentLanguageData().challenge
                           : game->GetLevelName(level->id + 1));
  }
  const ScoreTimeTarget* scoreTime = nullptr;
  if (level != nullptr && level->targetType == TargetType::SCORE_TIME && !level->targets.empty()) {
    // Only the first target is looked at; if it is not a ScoreTimeTarget the cast gives null and
    // the score-and-time display stays hidden.
    scoreTime = dynamic_cast<const ScoreTimeTarget*>(level->targets.front().get());
  }
  if (scoreTimeObj != nullptr) scoreTimeObj->SetActive(scoreTime != nullptr);
  if (scoreTime != nullptr) {
    if (scoreRequestText != nullptr) {
      // Shows the score still missing: 1000 asked with 300 already made reads 700.
      scoreRequestText->SetText(std::to_string(scoreTime->scoreRequest - scoreTime->currentScore));
    }
    if (timeText != nullptr) timeText->SetText(std::to_string(scoreTime->timeRemain) + "s");
  }

  // Running animations are stopped before the values are reset, since they could otherwise go on
  // changing the alpha, position and scale set below.
  StopAnimation();
  if (fadeGroup != nullptr) fadeGroup->alpha = 1;
  if (goalsRect != nullptr) {
    goalsRect->SetAnchoredPosition({0, 0});
    goalsRect->transform().SetLocalScale(Vector3::One());
  }
  Timer::Schedule(*this, kAnimationDelay, [this] { PlayAnimation(); });
}

void TargetPopup::PlayAnimation() {
  if (fadeGroup != nullptr) {
    UIAnimation::Alpha(fadeGroup->gameObject(), 1, 0, kAnimationDuration).Play();
  }
  if (goalsRect == nullptr) return;
  UIAnimation& rise = UIAnimation::PositionY(*goalsRect, 0, riseDistance, kAnimationDuration);
  rise.style = UIAnimation::Style::EaseIn;
  rise.Play();
  UIAnimation::ScaleX(*goalsRect, 1, kRiseScale, kAnimationDuration).Play();
  UIAnimation::ScaleY(*goalsRect, 1, kRiseScale, kAnimationDuration).Play();
}

void TargetPopup::StopAnimation() {
  if (fadeGroup != nullptr) {
    if (UIAnimation* fade =
            UIAnimation::GetAnimation(fadeGroup->gameObject(), UIAnimation::Type::Alpha)) {
      fade->Stop();
    }
  }
  if (goalsRect == nullptr) return;
  // These are the three kinds PlayAnimation starts on the goals; one added there needs adding here
  // too, or it would survive a reopening.
  for (UIAnimation::Type type :
       {UIAnimation::Type::PositionY, UIAnimation::Type::ScaleX, UIAnimation::Type::ScaleY}) {
    if (UIAnimation* animation = UIAnimation::GetAnimation(goalsRect->gameObject(), type)) {
      animation->Stop();
    }
  }
}

}  // namespace quadrille
