// Animates one property of an interface object from one value to another: anchored x or y,
// x or y scale, z rotation, width, height, the colour of its graphic or the alpha of its group.
// An object carries at most one live animation per property; the next request for that property
// takes the same animation over, so a second tween replaces the first instead of fighting it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/MonoHandler.h"
#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/Routine.h"

namespace quadrille {

class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;

class UIAnimation : public MonoHandler {
 public:
  enum class Type {
    PositionX = 0,
    PositionY = 1,
    ScaleX = 2,
    ScaleY = 3,
    RotationZ = 4,
    Width = 5,
    Height = 6,
    Color = 7,
    Alpha = 8
  };
  enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
  enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };

  std::string id;
  Type type = Type::PositionX;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  float duration = 0;
  float startDelay = 0;
  bool startOnFirstFrame = false;  // apply the start value when play is asked, before any delay
  bool useCurrentFrom = false;     // take the start value from the object when play is asked
  bool playOnStart = false;
  AnimationCurve animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
  float elapsedTime = 0;
  float fromValue = 0;
  float toValue = 0;
  quadrille::Color fromColor = quadrille::Color::White();
  quadrille::Color toColor = quadrille::Color::White();
  bool isPlaying = false;
  bool destroyOnFinish = false;
  bool isDestroyed = false;
  RectTransform* rectT = nullptr;
  Graphic* graphic = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  bool canvasGroupAdded = false;
  // Called with the animated object when an animation that does not loop ends.
  std::function<void(GameObject&)> OnAnimationFinished;

  // Requests: each takes the object's animation of that type (made when there is none), and
  // sets it to run from the current value, or from the given one, to the target.
  static UIAnimation& PositionX(RectTransform& rect, float to, float duration);
  static UIAnimation& PositionY(RectTransform& rect, float to, float duration);
  static UIAnimation& ScaleX(RectTransform& rect, float to, float duration);
  static UIAnimation& ScaleY(RectTransform& rect, float to, float duration);
  static UIAnimation& RotationZ(RectTransform& rect, float to, float duration);
  static UIAnimation& Width(RectTransform& rect, float to, float duration);
  static UIAnimation& Height(RectTransform& rect, float to, float duration);
  static UIAnimation& Alpha(GameObject& object, float to, float duration);
  static UIAnimation& Color(Graphic& graphic, quadrille::Color to, float duration);
  static UIAnimation& PositionX(RectTransform& rect, float from, float to, float duration);
  static UIAnimation& PositionY(RectTransform& rect, float from, float to, float duration);
  static UIAnimation& ScaleX(RectTransform& rect, float from, float to, float duration);
  static UIAnimation& ScaleY(RectTransform& rect, float from, float to, float duration);
  static UIAnimation& RotationZ(RectTransform& rect, float from, float to, float duration);
  static UIAnimation& Width(RectTransform& rect, float from, float to, float duration);
  static UIAnimation& Height(RectTransform& rect, float from, float to, float duration);
  static UIAnimation& Alpha(GameObject& object, float from, float to, float duration);
  static UIAnimation& Color(Graphic& graphic, quadrille::Color from, quadrille::Color to,
                            float duration);

  // A routine to start on a component that stays active: rect grows to scale and back to
  // scaleOrigin, duration seconds each way, in both x and y.
  static Routine Pulse(RectTransform* rect, float scale, float scaleOrigin, float duration);

  void Play();
  // Stops where it stands; the property keeps its current value.
  void Stop() { isPlaying = false; }
  bool IsPlaying() const { return isPlaying; }

  static void PlayAllById(GameObject& object, const std::string& id);
  static void StopAllById(GameObject& object, const std::string& id);
  static UIAnimation* GetAnimation(GameObject& object, Type type);
  static std::vector<UIAnimation*> GetAnimationsById(GameObject& object, const std::string& id);
  static void DestroyAllAnimations(GameObject& object);
  // The object's live animation of that type, or a new one.
  static UIAnimation& GetUIAnimation(GameObject& object, Type type);

  // Removes this animation from its object, and the group alpha component it added.
  void DestroyAnimation();

  // The eased value of the property at time t, for the numeric types.
  float ValueAt(float t) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Init();
  bool Check() const;
  float EasedProgress(float t) const;
  float CurrentValue() const;
  quadrille::Color CurrentColor() const;
  void Apply(float t);
  Routine DelayThenPlay(float delay);
  static UIAnimation& Request(GameObject& object, Type type, float duration, bool fromCurrent,
                              float from, float to);
  static UIAnimation& RequestColor(GameObject& object, float duration, bool fromCurrent,
                                   quadrille::Color from, quadrille::Color to);

  RoutineId delayRoutine_ = 0;
};

const char* ToString(UIAnimation::Type type);

}  // namespace quadrille
