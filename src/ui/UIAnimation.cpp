/*
 * Runs tweens of interface properties, each held by a component on the object it changes. A static
 * request finds or adds the component for a property and sets its end points and duration, but
 * nothing moves until Play is called. Play looks up what the property needs, reads the start value
 * if asked, and then sets isPlaying at once or through a delay routine. While isPlaying holds,
 * Update advances elapsedTime and Apply eases that time into a value and writes it. At the end a
 * looping tween calls Play again; any other removes itself if destroyOnFinish is set and then
 * reports through OnAnimationFinished.
 */
#include "ui/UIAnimation.h"

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace quadrille {

const char* ToString(UIAnimation::Type type) {
  switch (type) {
    case UIAnimation::Type::PositionX:
      return "PositionX";
    case UIAnimation::Type::PositionY:
      return "PositionY";
    case UIAnimation::Type::ScaleX:
      return "ScaleX";
    case UIAnimation::Type::ScaleY:
      return "ScaleY";
    case UIAnimation::Type::RotationZ:
      return "RotationZ";
    case UIAnimation::Type::Width:
      return "Width";
    case UIAnimation::Type::Height:
      return "Height";
    case UIAnimation::Type::Color:
      return "Color";
    case UIAnimation::Type::Alpha:
      return "Alpha";
  }
  return "?";
}

namespace {

// Scale and rotation are left out because CurrentValue and Apply reach them through transform(),
// not through rectT.
bool UsesRect(UIAnimation::Type type) {
  return type == UIAnimation::Type::PositionX || type == UIAnimation::Type::PositionY ||
         type == UIAnimation::Type::Width || type == UIAnimation::Type::Height;
}

}  // namespace

// ---- requests ------------------------------------------------------------------------------

UIAnimation& UIAnimation::GetUIAnimation(GameObject& object, Type type) {
  for (UIAnimation* animation : object.GetComponents<UIAnimation>()) {
    // An animation marked destroyed is passed over because Play refuses to run it; the request
    // then gets a new component.
    if (!animation->isDestroyed && animation->type == type) return *animation;
  }
  UIAnimation& added = object.AddComponent<UIAnimation>();
  added.type = type;
  return added;
}

// Only the fields set here change. A reused animation keeps the style, loopType, startDelay and
// callback it had, so a caller that depends on one of them has to set it on the returned reference
// before Play.
UIAnimation& UIAnimation::Request(GameObject& object, Type type, float duration, bool fromCurrent,
                                  float from, float to) {
  UIAnimation& animation = GetUIAnimation(object, type);
  animation.duration = duration;
  animation.useCurrentFrom = fromCurrent;
  animation.destroyOnFinish = true;
  animation.fromValue = from;
  animation.toValue = to;
  return animation;
}

UIAnimation& UIAnimation::RequestColor(GameObject& object, float duration, bool fromCurrent,
                                       quadrille::Color from, quadrille::Color to) {
  UIAnimation& animation = GetUIAnimation(object, Type::Color);
  animation.duration = duration;
  animation.useCurrentFrom = fromCurrent;
  animation.destroyOnFinish = true;
  animation.fromColor = from;
  animation.toColor = to;
  return animation;
}

// Each use defines two overloads. The one without a start value passes 0 as a filler, which Play
// replaces with the object's current value; the other passes its own start and turns that reading
// off. ObjectOf is an expression over the parameter name target, so that name must stay as it is.
#define QUADRILLE_NUMERIC_REQUESTS(Name, Holder, ObjectOf)                          \
  UIAnimation& UIAnimation::Name(Holder target, float to, float time) {             \
    return Request(ObjectOf, Type::Name, time, true, 0, to);                        \
  }                                                                                 \
  UIAnimation& UIAnimation::Name(Holder target, float from, float to, float time) { \
    return Request(ObjectOf, Type::Name, time, false, from, to);                    \
  }

QUADRILLE_NUMERIC_REQUESTS(PositionX, RectTransform&, target.gameObject())
QUADRILLE_NUMERIC_REQUESTS(PositionY, RectTransform&, target.gameObject())
QUADRILLE_NUMERIC_REQUESTS(ScaleX, RectTransform&, target.gameObject())
QUADRILLE_NUMERIC_REQUESTS(ScaleY, RectTransform&, target.gameObject())
QUADRILLE_NUMERIC_REQUESTS(RotationZ, RectTransform&, target.gameObject())
QUADRILLE_NUMERIC_REQUESTS(Width, RectTransform&, target.gameObject())
QUADRILLE_NUMERIC_REQUESTS(Height, RectTransform&, target.gameObject())
QUADRILLE_NUMERIC_REQUESTS(Alpha, GameObject&, target)
#undef QUADRILLE_NUMERIC_REQUESTS

UIAnimation& UIAnimation::Color(Graphic& target, quadrille::Color to, float time) {
  // White is only a filler here: with fromCurrent true, Play overwrites it with the graphic's
  // colour.
  return RequestColor(target.gameObject(), time, true, quadrille::Color::White(), to);
}

UIAnimation& UIAnimation::Color(Graphic& target, quadrille::Color from, quadrille::Color to,
                                float time) {
  return RequestColor(target.gameObject(), time, false, from, to);
}

// ---- by id and by type ------------------------------------------------------------------------

void UIAnimation::PlayAllById(GameObject& object, const std::string& animationId) {
  for (UIAnimation* animation : GetAnimationsById(object, animationId))
    animation->Play();
}

void UIAnimation::StopAllById(GameObject& object, const std::string& animationId) {
  for (UIAnimation* animation : GetAnimationsById(object, animationId))
    animation->Stop();
}

// Only looks: unlike GetUIAnimation it adds nothing, and it returns null when the object has no
// animation of that type.
UIAnimation* UIAnimation::GetAnimation(GameObject& object, Type wanted) {
  for (UIAnimation* animation : object.GetComponents<UIAnimation>()) {
    if (animation->type == wanted) return animation;
  }
  return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(GameObject& object,
                                                         const std::string& animationId) {
  std::vector<UIAnimation*> found;
  for (UIAnimation* animation : object.GetComponents<UIAnimation>()) {
    if (animation->id == animationId) found.push_back(animation);
  }
  return found;
}

void UIAnimation::DestroyAllAnimations(GameObject& object) {
  for (UIAnimation* animation : object.GetComponents<UIAnimation>())
    animation->DestroyAnimation();
}

// ---- playing ---------------------------------------------------------------------------------

void UIAnimation::Init() {
  GameObject& object = gameObject();
  if (UsesRect(type)) rectT = object.GetComponent<RectTransform>();
  if (type == Type::Color) graphic = object.GetComponent<Graphic>();
  if (type == Type::Alpha) {
    // Init runs on each Play, so a replay finds the group an earlier Play added and
    // canvasGroupAdded stays true.
    canvasGroup = object.GetComponent<CanvasGroup>();
    if (canvasGroup == nullptr) {
      // A fading object must not start swallowing the pointer because it fades.
      canvasGroup = &object.AddComponent<CanvasGroup>();
      canvasGroup->blocksRaycasts = false;
      // Remembered so that DestroyAnimation removes only a group made here and leaves one the
      // object already had.
      canvasGroupAdded = true;
    }
  }
}

// Must follow Init, which fills the pointers tested here. CurrentValue and Apply use rectT without
// a test of their own, so Play gives up when this returns false.
bool UIAnimation::Check() const {
  const char* missing = nullptr;
  if (UsesRect(type) && rectT == nullptr) missing = "RectTransform";
  if (type == Type::Color && graphic == nullptr) missing = "Graphic";
  if (type == Type::Alpha && canvasGroup == nullptr) missing = "CanvasGroup";
  if (missing == nullptr) return true;
  Log::Error(std::string("UIAnimation ") + ToString(type) + " on " + gameObject().name +
             " cannot play: the object has no " + missing);
  return false;
}

void UIAnimation::Play() {
  if (isDestroyed) return;
  Init();
  if (!Check()) {
    isPlaying = false;
    return;
  }
  if (useCurrentFrom) {
    if (type == Type::Color) {
      fromColor = CurrentColor();
    } else {
      fromValue = CurrentValue();
    }
  }
  // At time 0 the progress is normally 0, which shows the start value through the delay. A
  // duration of 0 counts as finished, so the target is written instead.
  if (startOnFirstFrame) Apply(0);
  // A delay still pending from an earlier Play would otherwise fire during the new run and set
  // elapsedTime back to 0.
  StopRoutine(delayRoutine_);
  delayRoutine_ = 0;
  if (startDelay > 0) {
    // A replayed animation may still be running; clearing the flag holds it still until the delay
    // has passed.
    isPlaying = false;
    delayRoutine_ = StartRoutine(DelayThenPlay(startDelay));
  } else {
    isPlaying = true;
    elapsedTime = 0;
  }
}

Routine UIAnimation::DelayThenPlay(float delay) {
  co_await WaitForSeconds{delay};
  delayRoutine_ = 0;
  isPlaying = true;
  elapsedTime = 0;
}

void UIAnimation::Start() {
  if (playOnStart) Play();
}

void UIAnimation::Update() {
  if (!isPlaying) return;
  elapsedTime += Time::deltaTime();
  // Applied before the end test so that the last frame is written too. A frame that overshoots,
  // say 0.31 of 0.3 seconds, is clamped by EasedProgress and lands on the end of the curve.
  Apply(elapsedTime);
  if (elapsedTime < duration) return;
  // Play sets the flag again for a loop, at once or after startDelay, so a loop with a delay waits
  // before every pass.
  isPlaying = false;
  switch (loopType) {
    case LoopType::Reverse:
      // Reading the current value again would overwrite the swapped start. With the ends swapped,
      // a run from 0 to 1 is followed by 1 to 0, then 0 to 1 again.
      useCurrentFrom = false;
      std::swap(fromValue, toValue);
      std::swap(fromColor, toColor);
      Play();
      return;
    case LoopType::Repeat:
      // Each pass starts again from where the first pass started; reading the current value
      // again would start the second pass at its own end and the loop would stand still.
      useCurrentFrom = false;
      Play();
      return;
    case LoopType::None:
      break;
  }
  // Taken before DestroyAnimation because the callback needs the object after this component has
  // been removed from it.
  GameObject& object = gameObject();
  if (destroyOnFinish) DestroyAnimation();
  if (OnAnimationFinished) {
    // The callback may ask for a new animation of this object; keep ours alive while it runs.
    auto finished = OnAnimationFinished;
    finished(object);
  }
}

// Maps time to eased progress, with time past the end clamped. At 0.5 of 2 seconds u is 0.25:
// Linear gives 0.25, EaseIn about 0.016 and EaseOut about 0.578. A duration of 0 or less counts as
// complete, which also avoids dividing by zero.
float UIAnimation::EasedProgress(float t) const {
  const float u = duration <= 0 ? 1.0f : std::min(t, duration) / duration;
  switch (style) {
    case Style::Linear:
      return u;
    case Style::EaseIn:
      return u * u * u;
    case Style::EaseOut: {
      const float v = 1.0f - u;
      return 1.0f - v * v * v;
    }
    case Style::Custom:
      return animationCurve.Evaluate(u);
  }
  return u;
}

float UIAnimation::ValueAt(float t) const {
  // Progress is not clamped here, so a custom curve that returns more than 1 carries the value
  // past toValue.
  return fromValue + (toValue - fromValue) * EasedProgress(t);
}

float UIAnimation::CurrentValue() const {
  Transform& t = transform();
  switch (type) {
    case Type::PositionX:
      return rectT->anchoredPosition().x;
    case Type::PositionY:
      return rectT->anchoredPosition().y;
    case Type::ScaleX:
      return t.localScale().x;
    case Type::ScaleY:
      return t.localScale().y;
    case Type::RotationZ:
      // The angle is then interpolated as a plain number: from 350 to 10 the object turns back
      // through 180, not the short way through 360.
      return t.localEulerAngles().z;
    case Type::Width:
      return rectT->sizeDelta().x;
    case Type::Height:
      return rectT->sizeDelta().y;
    case Type::Alpha:
      return canvasGroup->alpha;
    case Type::Color:
      break;
  }
  return 0;
}

quadrille::Color UIAnimation::CurrentColor() const {
  return graphic->color();
}

void UIAnimation::Apply(float t) {
  Transform& tr = transform();
  if (type == Type::Color) {
    if (graphic != nullptr)
      graphic->SetColor(quadrille::Color::Lerp(fromColor, toColor, EasedProgress(t)));
    return;
  }
  const float value = ValueAt(t);
  switch (type) {
    case Type::PositionX: {
      // The whole vector is read afresh and only one axis replaced, so animations of x and y can
      // run on the same object without undoing each other. Scale and size below follow the same
      // pattern.
      Vector2 p = rectT->anchoredPosition();
      p.x = value;
      rectT->SetAnchoredPosition(p);
      break;
    }
    case Type::PositionY: {
      Vector2 p = rectT->anchoredPosition();
      p.y = value;
      rectT->SetAnchoredPosition(p);
      break;
    }
    case Type::ScaleX: {
      Vector3 s = tr.localScale();
      s.x = value;
      tr.SetLocalScale(s);
      break;
    }
    case Type::ScaleY: {
      Vector3 s = tr.localScale();
      s.y = value;
      tr.SetLocalScale(s);
      break;
    }
    case Type::RotationZ: {
      Vector3 angles = tr.localEulerAngles();
      angles.z = value;
      tr.SetLocalEulerAngles(angles);
      break;
    }
    case Type::Width: {
      Vector2 size = rectT->sizeDelta();
      size.x = value;
      rectT->SetSizeDelta(size);
      break;
    }
    case Type::Height: {
      Vector2 size = rectT->sizeDelta();
      size.y = value;
      rectT->SetSizeDelta(size);
      break;
    }
    case Type::Alpha:
      if (canvasGroup == nullptr) {
        Log::Error("Canvas Group Null: " + gameObject().name);
      } else {
        canvasGroup->alpha = value;
      }
      break;
    case Type::Color:
      break;
  }
}

void UIAnimation::DestroyAnimation() {
  if (isDestroyed) return;
  // Set before anything is removed, so a repeated call returns early and GetUIAnimation no longer
  // hands this animation out.
  isDestroyed = true;
  isPlaying = false;
  GameObject& object = gameObject();
  if (canvasGroupAdded && canvasGroup != nullptr) {
    object.RemoveComponent(*canvasGroup);
    canvasGroup = nullptr;
    canvasGroupAdded = false;
  }
  object.RemoveComponent(*this);
}

Routine UIAnimation::Pulse(RectTransform* rect, float scale, float scaleOrigin, float duration) {
  // The rect is used again after the wait, so it has to outlive the first half of the pulse.
  if (rect == nullptr) co_return;
  ScaleX(*rect, scale, duration).Play();
  ScaleY(*rect, scale, duration).Play();
  co_await WaitForSeconds{duration};
  // Each tween reads its start when Play is called, so the way back begins at the scale reached by
  // then. The routine ends here without waiting for it.
  ScaleX(*rect, scaleOrigin, duration).Play();
  ScaleY(*rect, scaleOrigin, duration).Play();
}

}  // namespace quadrille
