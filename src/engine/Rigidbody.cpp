#include "engine/Rigidbody.h"

#include "engine/Engine.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"

namespace quadrille {

void Rigidbody::AddForce(Vector3 impulse) {
  if (!isKinematic) velocity += impulse;
}

void Rigidbody::AddTorque(Vector3 impulse) {
  if (!isKinematic) angularVelocity += impulse * Mathf::Rad2Deg;
}

void Rigidbody::FixedUpdate() {
  if (isKinematic) return;
  // Gravity is constant over a step, so v dt + g dt^2 / 2 follows the true arc exactly.
  const float dt = Engine::kFixedDeltaTime;
  const Vector3 acceleration = useGravity ? kGravity : Vector3{};
  Transform& t = transform();
  t.SetPosition(t.position() + velocity * dt + acceleration * (0.5f * dt * dt));
  t.SetLocalEulerAngles(t.localEulerAngles() + angularVelocity * dt);
  velocity += acceleration * dt;
}

}  // namespace quadrille
