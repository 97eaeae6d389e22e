// Retires an effect after a time: deactivates it (returning it to its pool) when hideObject is
// set, counting fixed steps from each activation. Objects are never destroyed in this game, so
// without hideObject the object is deactivated once, destroyTime after its first frame.
#pragma once

#include "core/MonoHandler.h"
#include "engine/Routine.h"

namespace quadrille {

class DestroyByTime : public MonoHandler {
 public:
  bool hideObject = false;
  float destroyTime = 3.0f;  // seconds
  float elapsedTime = 0.0f;

  void SetTime(float time) { destroyTime = time; }

 protected:
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  Routine RetireLater(float seconds);
};

}  // namespace quadrille
