/*
 * Builds two-key curves, and evaluates a curve by finding the pair of keys around a time and
 * blending their values and tangents with cubic Hermite weights.
 */
#include "engine/AnimationCurve.h"

#include <cstddef>

namespace quadrille {

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  std::size_t i = 1;
  // The tests above leave time strictly between the first and last key, so with ordered keys this
  // stops at the last one at the latest.
  while (keys_[i].time < time)
    ++i;
  const Keyframe& a = keys_[i - 1];
  const Keyframe& b = keys_[i];
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float t = (time - a.time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1;
  const float h10 = t3 - 2 * t2 + t;
  const float h01 = -2 * t3 + 3 * t2;
  const float h11 = t3 - t2;
  // Tangents are slopes per unit of time, so span turns them into changes over the segment. From
  // (0, 0) to (2, 4) with slope 2, time 1 gives t = 0.5 and 0.5 + 2 - 0.5 = 2.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace quadrille
