#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Transform.h"

namespace quadrille {
namespace {

// Frame times are floats that sum to a hair under round durations (30 frames of 1/60 s); a
// tween is due when its time reaches the mark within this margin.
constexpr double kTimeEpsilon = 1e-6;

// The usual overshoot of the back eases (about 10%).
constexpr float kBackOvershoot = 1.70158f;

}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::OutCubic: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InBack:
      return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::InOutSine:
      return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
  }
  return t;
}

Tween& Tween::SetDelay(float seconds) {
  if (!started_) delayLeft_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

void Tween::Reset(Transform& target, Property property, Vector3 to, float duration) {
  target_ = &target;
  property_ = property;
  ease_ = Ease::OutQuad;
  from_ = {};
  to_ = to;
  duration_ = std::max(0.0f, duration);
  delayLeft_ = 0.0;
  elapsed_ = 0.0;
  started_ = false;
  live_ = true;
  onComplete_ = nullptr;
}

bool Tween::Step(double dt) {
  if (!started_) {
    delayLeft_ -= dt;
    if (delayLeft_ > kTimeEpsilon) return false;
    started_ = true;
    from_ = Read();
    elapsed_ = std::max(0.0, -delayLeft_);  // the part of this step left after the wait
  } else {
    elapsed_ += dt;
  }
  if (elapsed_ + kTimeEpsilon >= duration_) {
    Write(to_);  // exactly the end value, whatever the ease's rounding
    return true;
  }
  const float eased = EaseValue(ease_, static_cast<float>(elapsed_ / duration_));
  Write(Vector3::Lerp(from_, to_, eased));
  return false;
}

Vector3 Tween::Read() const {
  switch (property_) {
    case Property::Position:
      return target_->position();
    case Property::LocalPosition:
    case Property::LocalY:
      return target_->localPosition();
    case Property::LocalScale:
      return target_->localScale();
  }
  return {};
}

void Tween::Write(Vector3 value) const {
  switch (property_) {
    case Property::Position:
      target_->SetPosition(value);
      break;
    case Property::LocalPosition:
      target_->SetLocalPosition(value);
      break;
    case Property::LocalY: {
      // Only y: x and z stay free for whatever else moves the object.
      Vector3 local = target_->localPosition();
      local.y = value.y;
      target_->SetLocalPosition(local);
      break;
    }
    case Property::LocalScale:
      target_->SetLocalScale(value);
      break;
  }
}

}  // namespace quadrille
