/*
 * Glides a figure toward a point frame by frame, from ActiveFly until something clears the update
 * flag; nearing the target does not end it.
 */
#include "presentation/BeeFlyOutScreen.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/Tweens.h"

namespace quadrille {

void BeeFlyOutScreen::ActiveFly(Vector3 position) {
  // A hover still running would keep writing the position that Update moves.
  Tweens::Kill(transform());
  if (scalePoint != nullptr) {
    Tweens::Kill(*scalePoint);
    Vector3 scale = scalePoint->localScale();
    // Taking the absolute value first makes repeated calls agree: x = 60 always gives a negative
    // scale, whatever the last facing was.
    scale.x = position.x < kFacingX ? std::fabs(scale.x) : -std::fabs(scale.x);
    scalePoint->SetLocalScale(scale);
  }
  target = position;
  update = true;
}

void BeeFlyOutScreen::Update() {
  if (!update) return;
  const Vector3 at = transform().position();
  transform().SetPosition(at + (target - at) * kGlideShare);
}

void BeeFlyOutScreen::OnDisable() {
  update = false;
}

}  // namespace quadrille
