/*
 * Throws a pooled fragment and resets it when it is disabled. Acitve only raises flags; the next
 * Update applies the push once and then spins the fragment each frame.
 */
#include "presentation/EffectDestroyBlock3D.h"

#include "engine/Random.h"
#include "engine/Rigidbody.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace quadrille {

void EffectDestroyBlock3D::Acitve() {
  jump = true;
  isUpdate = true;
}

Rigidbody* EffectDestroyBlock3D::GetRigidbody() {
  if (body_ == nullptr) body_ = GetComponent<Rigidbody>();
  return body_;
}

void EffectDestroyBlock3D::Update() {
  if (!isUpdate) return;
  Rigidbody* body = GetRigidbody();
  if (jump) {
    // Only x is redrawn; y and z keep their configured push.
    jumpForce.x = static_cast<float>(Random::Range(-100, 100));
    if (body != nullptr) {
      body->AddForce(jumpForce);
      body->useGravity = true;
    }
    jump = false;
  }
  const Vector3 angles = transform().localEulerAngles();
  transform().SetLocalEulerAngles(angles + m_EulerAngleVelocity * Time::deltaTime());
}

void EffectDestroyBlock3D::OnDisable() {
  // Clears the pending throw, gravity, motion and rotation, so the next use does not inherit the
  // last fall.
  jump = false;
  isUpdate = false;
  if (Rigidbody* body = GetRigidbody()) {
    body->useGravity = false;
    body->velocity = {};
    body->angularVelocity = {};
  }
  transform().SetLocalEulerAngles({});
}

}  // namespace quadrille
