/*
 * Flies an object along a quadratic Bezier curve whose three points are fixed when Move is called,
 * so a target that moves later is not followed. Calling Move again mid-flight restarts from the
 * current position and replaces the callback.
 */
#include "presentation/CurveMove.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace quadrille {

void CurveMove::Move(Transform& moveTarget, std::function<void()> action) {
  p0 = transform().position();
  p2 = moveTarget.position();
  p1 = {p2.x + Random::Range(addDstX.x, addDstX.y), p0.y * addY, 0.0f};
  elapsedTime = 0.0f;
  target = &moveTarget;
  triggerFinish = std::move(action);
  isUpdate = true;
}

void CurveMove::Update() {
  if (!isUpdate) return;
  elapsedTime += Time::deltaTime() * speed;
  if (elapsedTime >= 1.0f) {
    transform().SetPosition(p2);
    isUpdate = false;
    // The callback may start a new move; it runs last so it sees the arrival.
    if (triggerFinish) {
      // Called through a copy because the callback may call Move, which overwrites triggerFinish
      // while it would still be running.
      std::function<void()> finish = triggerFinish;
      finish();
    }
    return;
  }
  const float t = elapsedTime;
  const float u = 1.0f - t;
  transform().SetPosition(p0 * (u * u) + p1 * (2.0f * t * u) + p2 * (t * t));
}

}  // namespace quadrille
