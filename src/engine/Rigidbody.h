// A tiny 3D body for the thrown block pieces: a velocity and a spin, impulses to push it, and
// gravity, moved in the fixed steps. Its mass and inertia are both 1, so an impulse adds itself
// to the velocity and a turning impulse of 1 adds one radian per second. There are no collisions.
#pragma once

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace quadrille {

class Rigidbody : public Component {
 public:
  static constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

  bool useGravity = true;
  // A kinematic body neither moves by itself nor takes pushes; its velocity is kept.
  bool isKinematic = false;
  Vector3 velocity;         // units per second, in world space
  Vector3 angularVelocity;  // degrees per second about each axis, applied to local euler angles

  void AddForce(Vector3 impulse);
  // The turning impulse in the usual physics unit (radians); angularVelocity is in degrees.
  void AddTorque(Vector3 impulse);

 protected:
  void FixedUpdate() override;
};

}  // namespace quadrille
