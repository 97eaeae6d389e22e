#include "engine/TweenManager.h"

#include <algorithm>

namespace quadrille {

TweenManager::TweenManager() {
  Grow();
}

TweenManager::~TweenManager() = default;

void TweenManager::Grow() {
  chunks_.push_back(std::make_unique<Tween[]>(kChunkSize));
  const size_t capacity = chunks_.size() * kChunkSize;
  free_.reserve(capacity);
  running_.reserve(capacity);
  Tween* chunk = chunks_.back().get();
  // Handed out from the back: the first slot of the chunk goes first.
  for (size_t i = kChunkSize; i-- > 0;)
    free_.push_back(&chunk[i]);
}

Tween& TweenManager::Start(Transform& target, Tween::Property property, Vector3 to,
                           float duration) {
  if (free_.empty() && !advancing_) ReleaseEnded();  // handles killed since the last frame
  if (free_.empty()) Grow();
  Tween* tween = free_.back();
  free_.pop_back();
  tween->Reset(target, property, to, duration);
  running_.push_back(tween);
  return *tween;
}

void TweenManager::Advance(float dt) {
  const bool outermost = !advancing_;
  advancing_ = true;
  // Indexes, not iterators: callbacks may start tweens, which appends to running_.
  const size_t count = running_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* tween = running_[i];
    if (!tween->live_ || !tween->Step(dt)) continue;
    tween->live_ = false;
    if (tween->onComplete_) {
      // Moved out first, so the callback may give this handle a new callback (or start tweens)
      // without destroying the function that is running.
      std::function<void()> callback = std::move(tween->onComplete_);
      tween->onComplete_ = nullptr;
      callback();
    }
  }
  if (outermost) {
    advancing_ = false;
    ReleaseEnded();
  }
}

void TweenManager::Kill(const Transform& target) {
  for (Tween* tween : running_) {
    if (tween->target_ == &target) tween->live_ = false;
  }
  if (!advancing_) ReleaseEnded();
}

void TweenManager::KillAll() {
  for (Tween* tween : running_)
    tween->live_ = false;
  if (!advancing_) ReleaseEnded();
}

size_t TweenManager::activeCount() const {
  return static_cast<size_t>(
      std::count_if(running_.begin(), running_.end(), [](const Tween* t) { return t->live_; }));
}

void TweenManager::ReleaseEnded() {
  size_t kept = 0;
  for (Tween* tween : running_) {
    if (tween->live_) {
      running_[kept++] = tween;
    } else {
      tween->onComplete_ = nullptr;  // frees what a killed tween's callback held
      tween->target_ = nullptr;
      free_.push_back(tween);
    }
  }
  running_.resize(kept);
}

}  // namespace quadrille
