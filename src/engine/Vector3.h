// A 3-vector of floats: the local and world placement of scene objects.
#pragma once

#include <cmath>

#include "engine/Vector2.h"

namespace quadrille {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: as a 2-vector widens

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;

  constexpr Vector2 XY() const { return {x, y}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  // Moves current toward target as a critically damped spring that takes about smoothTime
  // seconds to get there: it starts without a jump and arrives without overshooting. velocity
  // is the spring's state, kept by the caller from one call to the next.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime) {
    smoothTime = smoothTime > 1e-4f ? smoothTime : 1e-4f;
    const float omega = 2.0f / smoothTime;
    const float w = omega * deltaTime;
    // A close fit of exp(-w) that stays stable for long steps.
    const float decay = 1.0f / (1.0f + w + 0.48f * w * w + 0.235f * w * w * w);
    const Vector3 change = current - target;
    const Vector3 pull = (velocity + change * omega) * deltaTime;
    velocity = (velocity - pull * omega) * decay;
    Vector3 next = target + (change + pull) * decay;
    // Past the target: stop on it rather than swing back.
    const Vector3 before = target - current;
    const Vector3 after = next - target;
    if (before.x * after.x + before.y * after.y + before.z * after.z > 0.0f) {
      next = target;
      velocity = {};
    }
    return next;
  }
};

}  // namespace quadrille
