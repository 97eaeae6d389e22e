/*
 * Runs a coin's trip as a chain of tweens: Move starts the hop, the hop's end starts the delayed
 * flight, and the flight's end calls Land, which tells the listeners. The amount waits in value
 * until then.
 */
#include "presentation/ResourcesMoveEffect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

namespace quadrille {

void ResourcesMoveEffect::AddUpdateResource(const void* owner, ResourceArrived callback) {
  updateResource_.push_back({owner, std::move(callback)});
}

void ResourcesMoveEffect::RemoveUpdateResource(const void* owner) {
  std::erase_if(updateResource_, [owner](const Listener& l) { return l.owner == owner; });
}

RectTransform* ResourcesMoveEffect::GetRect() {
  if (rect_ == nullptr) rect_ = GetComponent<RectTransform>();
  return rect_;
}

void ResourcesMoveEffect::Move(Vector3 target, float amount, float angle) {
  value = amount;
  const Vector3 p = transform().position();
  const float r1 = Random::Range(hopShareMin, hopShareMax);
  const float r2 = Random::Range(hopShareMin, hopShareMax);
  // Sine goes to x and cosine to y, so angle 0 points up and pi/2 points to +x. The two shares are
  // drawn separately, so the hop also strays a little from the exact angle.
  const Vector3 hop(p.x + std::sin(angle) * radius * r1, p.y + std::cos(angle) * radius * r2, p.z);
  Tweens::Move(transform(), hop, hopDuration).OnComplete([this, target] {
    // It gathers speed toward the counter, so the coins seem drawn in.
    Tweens::Move(transform(), target, flightDuration)
        .SetDelay(flightDelay)
        .SetEase(Ease::InQuad)
        .OnComplete([this] { Land(); });
  });
}

void ResourcesMoveEffect::Land() {
  // Switched off before the callbacks run, so the coin already counts as free when they ask for
  // one.
  gameObject().SetActive(false);
  // A listener may start new coins, which may reuse this one: call a copy.
  const std::vector<Listener> listeners = updateResource_;
  for (const Listener& listener : listeners) {
    if (listener.callback) listener.callback(value);
  }
}

}  // namespace quadrille
