/*
 * Deactivates its object after destroyTime, by a fixed-step count or a one-off routine depending
 * on hideObject.
 */
#include "presentation/DestroyByTime.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace quadrille {

void DestroyByTime::OnEnable() {
  elapsedTime = 0.0f;
}

void DestroyByTime::Start() {
  // The delay is passed by value, so a later SetTime affects only the fixed-step count, not this
  // wait.
  if (!hideObject) StartRoutine(RetireLater(destroyTime));
}

void DestroyByTime::FixedUpdate() {
  if (!hideObject) return;
  elapsedTime += Time::fixedDeltaTime();
  if (elapsedTime >= destroyTime) {
    elapsedTime = 0.0f;
    gameObject().SetActive(false);
  }
}

Routine DestroyByTime::RetireLater(float seconds) {
  co_await WaitForSeconds{seconds};
  gameObject().SetActive(false);
}

}  // namespace quadrille
