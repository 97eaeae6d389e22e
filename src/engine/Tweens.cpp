/*
 * Passes each call to the tween manager of whichever engine is current at that moment; the
 * starting calls differ only in the property they name, and nothing is kept here.
 */
#include "engine/Tweens.h"

#include "engine/Engine.h"
#include "engine/TweenManager.h"

namespace quadrille {

Tween& Tweens::Move(Transform& target, Vector3 worldTo, float duration) {
  return Engine::Current().tweens().Start(target, Tween::Property::Position, worldTo, duration);
}

Tween& Tweens::MoveLocal(Transform& target, Vector3 localTo, float duration) {
  return Engine::Current().tweens().Start(target, Tween::Property::LocalPosition, localTo,
                                          duration);
}

Tween& Tweens::MoveLocalY(Transform& target, float localYTo, float duration) {
  // The zeros never reach the object: Tween::Write takes only y from the interpolated value and
  // puts it into the local position as it then stands.
  return Engine::Current().tweens().Start(target, Tween::Property::LocalY, {0, localYTo, 0},
                                          duration);
}

Tween& Tweens::Scale(Transform& target, Vector3 localScaleTo, float duration) {
  return Engine::Current().tweens().Start(target, Tween::Property::LocalScale, localScaleTo,
                                          duration);
}

void Tweens::Kill(Transform& target) {
  Engine::Current().tweens().Kill(target);
}

void Tweens::KillAll() {
  Engine::Current().tweens().KillAll();
}

}  // namespace quadrille
