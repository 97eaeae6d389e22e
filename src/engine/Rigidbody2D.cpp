/*
 * Moves a body in the plane by fixed steps. Impulses change the velocity at once, while plain
 * forces gather until FixedUpdate turns them into one acceleration for that step.
 */
#include "engine/Rigidbody2D.h"

#include "engine/Engine.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"

namespace quadrille {

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (mode == ForceMode2D::Impulse) {
    velocity += force / kMass;
  } else {
    pendingForce_ += force;
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (mode == ForceMode2D::Impulse) {
    angularVelocity += torque / kInertia * Mathf::Rad2Deg;
  } else {
    pendingTorque_ += torque;
  }
}

void Rigidbody2D::FixedUpdate() {
  const Vector2 force = pendingForce_;
  const float torque = pendingTorque_;
  // Cleared before the simulated test, so forces added to a body that is not simulated are dropped
  // instead of bursting out later.
  pendingForce_ = {};
  pendingTorque_ = 0.0f;
  if (!simulated) return;

  // The acceleration is constant over a step, so moving by v dt + a dt^2 / 2 follows the true
  // arc exactly, whatever the step length.
  const float dt = Engine::kFixedDeltaTime;
  const Vector2 acceleration = kGravity * gravityScale + force / kMass;
  const float angularAcceleration = torque / kInertia * Mathf::Rad2Deg;

  Transform& t = transform();
  const Vector3 position = t.position();
  // Uses the velocity from the start of the step, so velocity must be updated only after the move.
  const Vector2 step = velocity * dt + acceleration * (0.5f * dt * dt);
  t.SetPosition({position.x + step.x, position.y + step.y, position.z});
  t.SetRotationZ(t.rotationZ() + angularVelocity * dt + 0.5f * angularAcceleration * dt * dt);
  velocity += acceleration * dt;
  angularVelocity += angularAcceleration * dt;
}

}  // namespace quadrille
