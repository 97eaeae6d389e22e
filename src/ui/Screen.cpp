#include "ui/Screen.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace quadrille::ui {

void Screen::Show(bool back, bool immediate) {
  Transition(showTransition, back, immediate, true);
}

void Screen::Hide(bool back, bool immediate) {
  Transition(hideTransition, back, immediate, false);
}

CanvasGroup& Screen::GetCanvasGroup() {
  if (canvasGroup == nullptr) canvasGroup = GetComponent<CanvasGroup>();
  if (canvasGroup == nullptr) canvasGroup = &gameObject().AddComponent<CanvasGroup>();
  return *canvasGroup;
}

void Screen::SetVisibility(bool isVisible) {
  CanvasGroup& group = GetCanvasGroup();
  group.alpha = isVisible ? 1.0f : 0.0f;
  group.interactable = isVisible;
  group.blocksRaycasts = isVisible;
}

void Screen::StopTransition() {
  GameObject& object = gameObject();
  for (UIAnimation::Type type : {UIAnimation::Type::Alpha, UIAnimation::Type::PositionX}) {
    for (UIAnimation* animation : object.GetComponents<UIAnimation>()) {
      if (animation->type == type && !animation->isDestroyed) animation->DestroyAnimation();
    }
  }
}

void Screen::Transition(TransitionInfo& info, bool back, bool immediate, bool show) {
  // A screen shown again before its hide has ended (a quick back) must not vanish when that
  // hide finishes, whatever kind of transition the show is.
  StopTransition();
  RectTransform* rect = GetComponent<RectTransform>();
  const bool swipe = info.animate && info.animationType == TransitionInfo::AnimationType::Swipe;
  if (show && !swipe && rect != nullptr) {
    // A screen that left by a swipe waits beside the view; one shown without a swipe stands
    // in its place.
    Vector2 position = rect->anchoredPosition();
    position.x = 0;
    rect->SetAnchoredPosition(position);
  }

  if (!info.animate) {
    SetVisibility(show);
  } else {
    SetVisibility(true);
    const float duration = immediate ? 0.0f : info.animationDuration;
    auto hideAtEnd = [this](GameObject&) { SetVisibility(false); };
    UIAnimation* animation = nullptr;
    if (info.animationType == TransitionInfo::AnimationType::Fade) {
      animation =
          &UIAnimation::Alpha(gameObject(), show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, duration);
    } else if (rect != nullptr) {
      // Forward, the new screen comes in from the right and the old one leaves to the left;
      // going back, the other way round.
      const float w = rect->rect().width;
      float from = 0;
      float to = 0;
      if (show) {
        from = back ? -w : w;
      } else {
        to = back ? w : -w;
      }
      animation = &UIAnimation::PositionX(*rect, from, to, duration);
    }
    if (animation != nullptr) {
      animation->style = info.animationStyle;
      animation->animationCurve = info.animationCurve;
      animation->startOnFirstFrame = true;
      animation->OnAnimationFinished = nullptr;
      if (!show) animation->OnAnimationFinished = hideAtEnd;
      animation->Play();
    } else if (!show) {
      SetVisibility(false);  // a swipe without a rectangle cannot run: hide at once
    }
    if (immediate && !show) SetVisibility(false);
  }
  info.onTransition.Invoke();
}

}  // namespace quadrille::ui
