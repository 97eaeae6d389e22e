// A curve through keyframes with tangents (cubic Hermite between keys), for custom easing.
// Before the first key and after the last the curve holds the end value.
#pragma once

#include <vector>

namespace quadrille {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}
  // The straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // An S-shaped ease from (t0, v0) to (t1, v1), flat at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;  // ordered by time
};

}  // namespace quadrille
