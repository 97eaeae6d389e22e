// Tweens of scene objects (position, local position, local y, scale), advanced once a frame after
// routines. Tweens belong to the engine, not to an object's routines, so they keep running while
// their object is inactive. Storage is pooled: once the pool has grown to the number of tweens a
// scene runs at once, starting, advancing and ending tweens allocates nothing (a completion
// callback allocates only if its std::function needs to).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace quadrille {

class TweenManager {
 public:
  TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager();

  // A new tween of target towards `to` over duration seconds (0: the end value on the next
  // Advance). For LocalY only to.y counts.
  Tween& Start(Transform& target, Tween::Property property, Vector3 to, float duration);

  // Moves every running tween on by dt seconds. Tweens started during this call (by completion
  // callbacks) first move on the next call.
  void Advance(float dt);
  // Stops the target's tweens where they stand, without completion callbacks.
  void Kill(const Transform& target);
  // Stops every tween at once, where it stands, without completion callbacks.
  void KillAll();

  // Tweens started and neither completed nor killed.
  size_t activeCount() const;

 private:
  static constexpr size_t kChunkSize = 64;

  void Grow();
  // Returns the slots of completed and killed tweens to the free list.
  void ReleaseEnded();

  std::vector<std::unique_ptr<Tween[]>> chunks_;  // slots never move: handles stay valid
  std::vector<Tween*> free_;
  std::vector<Tween*> running_;  // in start order
  bool advancing_ = false;
};

}  // namespace quadrille
