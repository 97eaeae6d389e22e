/*
 * Restarts the bee's idle loop and hands it over to the glide. Perch resets the pose, then starts
 * an endless hover and a timed rest; when the rest ends, ActiveFly cancels the hover and takes
 * over the position.
 */
#include "presentation/BeeFlight.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "presentation/BeeFlyOutScreen.h"

namespace quadrille {

void BeeFlight::Perch() {
  if (bee == nullptr) return;
  RectTransform* rect = bee->GetComponent<RectTransform>();
  if (rect == nullptr || !bee->gameObject().activeInHierarchy()) return;
  // An earlier rest left running would launch the bee too soon, and a glide left on would drag it
  // off the perch.
  StopAllRoutines();
  Tweens::Kill(bee->transform());
  bee->update = false;
  rect->SetAnchoredPosition(perch);
  if (bee->scalePoint != nullptr) {
    Vector3 scale = bee->scalePoint->localScale();
    scale.x = std::fabs(scale.x);
    bee->scalePoint->SetLocalScale(scale);
  }
  // Read after the perch is set, so it is the lower end: at y = 100 the bee swings between 110 and
  // 100.
  const float y = bee->transform().localPosition().y;
  Hover(y + hoverHeight, y);
  StartRoutine(Rest());
}

void BeeFlight::Hover(float towardY, float otherY) {
  Tweens::MoveLocalY(bee->transform(), towardY, hoverSeconds).OnComplete([this, towardY, otherY] {
    Hover(otherY, towardY);
  });
}

Routine BeeFlight::Rest() {
  co_await WaitForSeconds{restSeconds};
  bee->ActiveFly(flyTo);
}

}  // namespace quadrille
