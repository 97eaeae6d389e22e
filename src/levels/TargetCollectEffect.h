// The icon of a collected block flying from its cell to its goal element in the header. The goal
// has counted already; the element shows the new count when the icon lands.
#pragma once

#include <memory>

#include "core/MonoHandler.h"

namespace quadrille {

class CurveMove;
class SpriteRenderer;
class Target;
class TargetUI;
class Transform;
struct Sprite;

class TargetCollectEffect : public MonoHandler {
 public:
  // The icon waits this long where the block was before it flies.
  static constexpr float kFlightDelay = 0.6f;

  SpriteRenderer* icon = nullptr;

  // Shows image where the effect stands, and 0.6 s later flies to target (a goal element); on
  // arrival the element counts and the effect hides, free for its pool. Without a target the
  // icon only waits and hides.
  void Active(const Sprite* image, Transform* target);
  // Between Active and the arrival.
  bool IsBusy() const { return gameObject().activeSelf(); }

 private:
  CurveMove* Mover();
  void Arrive(TargetUI* display, const std::shared_ptr<Target>& goal);

  CurveMove* mover_ = nullptr;
};

}  // namespace quadrille
