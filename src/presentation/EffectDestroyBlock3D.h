// A block fragment thrown with a 3D body: pushed once with a random sideways kick, then falling
// and tumbling until its effect is retired.
#pragma once

#include "core/MonoHandler.h"
#include "engine/Vector3.h"

namespace quadrille {

class Rigidbody;

class EffectDestroyBlock3D : public MonoHandler {
 public:
  bool jump = false;
  bool isUpdate = false;
  Vector3 jumpForce;             // x is drawn anew in [-100, 100) at each throw
  Vector3 m_EulerAngleVelocity;  // degrees per second

  // Throws the fragment on the next frame.
  void Acitve();
  Rigidbody* GetRigidbody();

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  Rigidbody* body_ = nullptr;
};

}  // namespace quadrille
