// Moves its object along a quadratic curve to a target's position and calls back on arrival:
// the flight of goal icons and coins. The control point lies beside the target, at the start's
// height (scaled by addY), so the flight bows out sideways.
#pragma once

#include <functional>

#include "core/MonoHandler.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace quadrille {

class Transform;

class CurveMove : public MonoHandler {
 public:
  float speed = 1.0f;  // curve parameter per second: 1 takes one second
  Vector2 addDstX;     // range of the random sideways offset of the control point
  float addY = 1.0f;   // the control point's height, as a share of the start's height

  // State.
  float elapsedTime = 0.0f;  // the curve parameter t
  bool isUpdate = false;
  Vector3 p0, p1, p2;
  Transform* target = nullptr;
  std::function<void()> triggerFinish;

  void Move(Transform& moveTarget, std::function<void()> action);
  Transform* GetTarget() const { return target; }

 protected:
  void Update() override;
};

}  // namespace quadrille
