// How a screen shows or hides: whether it animates, by a fade or a sideways swipe, for how long
// and with which easing. Set with the scene, one for showing and one for hiding.
#pragma once

#include "core/GameEvent.h"
#include "engine/AnimationCurve.h"
#include "ui/UIAnimation.h"

namespace quadrille {

struct TransitionInfo {
  enum class AnimationType { Fade = 0, Swipe = 1 };

  bool animate = false;
  AnimationType animationType = AnimationType::Fade;
  float animationDuration = 0;  // seconds
  UIAnimation::Style animationStyle = UIAnimation::Style::Linear;
  AnimationCurve animationCurve = AnimationCurve::Linear(0, 0, 1, 1);  // for the Custom style
  GameEvent onTransition;  // raised at every transition, animated or not
};

}  // namespace quadrille
