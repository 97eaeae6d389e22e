// The tweens of the current engine, as game code calls them: Tweens::Move(transform, to, 0.2f)
// .SetDelay(0.1f).OnComplete(...). Each returns a handle valid until the tween completes or is
// killed.
#pragma once

#include "engine/Tween.h"
#include "engine/Vector3.h"

namespace quadrille {

class Transform;

class Tweens {
 public:
  // World position.
  static Tween& Move(Transform& target, Vector3 worldTo, float duration);
  static Tween& MoveLocal(Transform& target, Vector3 localTo, float duration);
  // Local y only; x and z are left to whatever else moves the object.
  static Tween& MoveLocalY(Transform& target, float localYTo, float duration);
  // Local scale.
  static Tween& Scale(Transform& target, Vector3 localScaleTo, float duration);

  // Stops the target's tweens where they stand, without completion callbacks.
  static void Kill(Transform& target);
  // Stops every tween of the game where it stands, without completion callbacks.
  static void KillAll();
};

}  // namespace quadrille
