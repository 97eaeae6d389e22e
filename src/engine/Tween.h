// One running tween of a scene object's placement, as handed out by Tweens: chain SetDelay,
// SetEase and OnComplete on it. The handle stays valid until the tween completes or is killed;
// after that its slot is reused for a later tween, so do not keep it past then.
#pragma once

#include <functional>

#include "engine/Vector3.h"

namespace quadrille {

class Transform;

// How a tween's progress (0 to 1 in time) maps to progress in value.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack, InBack, InOutSine };

// The eased progress at t in [0, 1]. OutBack and InBack overshoot past the ends on the way.
float EaseValue(Ease ease, float t);

class Tween {
 public:
  // The part of the placement a tween drives.
  enum class Property { Position, LocalPosition, LocalY, LocalScale };

  // Waits this many seconds before starting; the start value is read when the wait ends, so a
  // delayed move starts from wherever the object is by then.
  Tween& SetDelay(float seconds);
  // OutQuad unless set: a soft stop is what moves and pops of the interface want most often.
  Tween& SetEase(Ease ease);
  // Runs once, in the frame the end value is reached; never when the tween is killed. It may
  // start new tweens and kill others.
  Tween& OnComplete(std::function<void()> callback);
  // Stops the tween where it stands, without its callback.
  void Kill() { live_ = false; }

  Transform* target() const { return target_; }
  Property property() const { return property_; }
  bool isActive() const { return live_; }

 private:
  friend class TweenManager;

  // Takes the slot for a new tween.
  void Reset(Transform& target, Property property, Vector3 to, float duration);
  // Moves the tween on by dt seconds; true when it reached its end in this step.
  bool Step(double dt);
  Vector3 Read() const;
  void Write(Vector3 value) const;

  Transform* target_ = nullptr;
  Property property_ = Property::Position;
  Ease ease_ = Ease::OutQuad;
  Vector3 from_;
  Vector3 to_;
  double duration_ = 0.0;
  double delayLeft_ = 0.0;
  double elapsed_ = 0.0;
  bool started_ = false;
  bool live_ = false;
  std::function<void()> onComplete_;
};

}  // namespace quadrille
