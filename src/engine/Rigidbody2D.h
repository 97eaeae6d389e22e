// A body that flies under gravity in the plane (the flying score texts): a velocity and a turning
// speed, pushed by forces and impulses, moved in the fixed steps. Its mass and its rotational
// inertia are both 1, so an impulse of (0, 5) adds 5 units/s and a turning impulse of 1 adds one
// radian per second. There are no collisions.
#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace quadrille {

enum class ForceMode2D {
  Force,   // spread over the next fixed step (a push per second)
  Impulse  // a change of velocity at once
};

class Rigidbody2D : public Component {
 public:
  static constexpr Vector2 kGravity{0.0f, -9.81f};
  static constexpr float kMass = 1.0f;
  static constexpr float kInertia = 1.0f;

  float gravityScale = 1.0f;
  Vector2 velocity;              // units per second
  float angularVelocity = 0.0f;  // degrees per second, counter-clockwise
  // A body that is not simulated keeps its velocity but does not move.
  bool simulated = true;

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // The torque in the usual physics unit (radians); angularVelocity is kept in degrees.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

 protected:
  void FixedUpdate() override;

 private:
  Vector2 pendingForce_;  // forces added since the last step
  float pendingTorque_ = 0.0f;
};

}  // namespace quadrille
