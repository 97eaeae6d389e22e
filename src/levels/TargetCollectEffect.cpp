#include "levels/TargetCollectEffect.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Timer.h"
#include "engine/Transform.h"
#include "levels/TargetUI.h"
#include "presentation/CurveMove.h"

namespace quadrille {

CurveMove* TargetCollectEffect::Mover() {
  if (mover_ == nullptr) mover_ = GetComponent<CurveMove>();
  return mover_;
}

void TargetCollectEffect::Active(const Sprite* image, Transform* target) {
  if (icon != nullptr) icon->sprite = image;
  TargetUI* display = target != nullptr ? target->gameObject().GetComponent<TargetUI>() : nullptr;
  // The element is pooled: when it serves another goal by the time the icon lands (a new game
  // was set up meanwhile), the icon does not count there.
  std::shared_ptr<Target> goal = display != nullptr ? display->GetTarget() : nullptr;
  Timer::Schedule(*this, kFlightDelay, [this, target, display, goal] {
    CurveMove* mover = Mover();
    if (target == nullptr || mover == nullptr) {
      gameObject().SetActive(false);
      return;
    }
    mover->Move(*target, [this, display, goal] { Arrive(display, goal); });
  });
}

void TargetCollectEffect::Arrive(TargetUI* display, const std::shared_ptr<Target>& goal) {
  if (display != nullptr && display->GetTarget() == goal &&
      display->gameObject().activeInHierarchy()) {
    display->UpdateTarget();
  }
  gameObject().SetActive(false);
}

}  // namespace quadrille
