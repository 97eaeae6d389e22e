#include "presentation/LevelCompleteBanner.h"

#include "engine/RectTransform.h"
#include "ui/UIAnimation.h"

namespace quadrille {
namespace {

// Of the growing time, this share swells to the overshoot; the rest settles back.
constexpr float kSwellShare = 0.7f;

}  // namespace

void LevelCompleteBanner::OnEnable() {
  StartRoutine(Grow());
}

Routine LevelCompleteBanner::Grow() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (rect == nullptr) co_return;
  const float swell = growDuration * kSwellShare;
  const float settle = growDuration - swell;
  for (UIAnimation* axis : {&UIAnimation::ScaleX(*rect, overshoot, swell),
                            &UIAnimation::ScaleY(*rect, overshoot, swell)}) {
    axis->style = UIAnimation::Style::EaseOut;
    axis->Play();
  }
  co_await WaitForSeconds{swell};
  UIAnimation::ScaleX(*rect, 1.0f, settle).Play();
  UIAnimation::ScaleY(*rect, 1.0f, settle).Play();
}

}  // namespace quadrille
