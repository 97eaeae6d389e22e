// A decorative figure that glides toward a point: each frame it covers a thousandth of the way
// that is left, so it sets off briskly and slows as it nears. It faces its way by the sign of
// scalePoint's horizontal scale (the picture faces left; toward x 40 or more it is mirrored).
#pragma once

#include "core/MonoHandler.h"
#include "engine/Vector3.h"

namespace quadrille {

class Transform;

class BeeFlyOutScreen : public MonoHandler {
 public:
  // The share of the remaining distance covered each frame.
  static constexpr float kGlideShare = 0.001f;
  // Toward a point with x below this the figure faces as drawn, otherwise mirrored.
  static constexpr float kFacingX = 40.0f;

  Transform* scalePoint = nullptr;  // the node whose horizontal scale sets the facing
  Vector3 target;                   // world point
  bool update = false;              // gliding

  // Starts the glide toward position. Only the figure's own tweens (a hover, say) are
  // cancelled: the game's others — coins on their way to the counter, the tray's slides, goals
  // flying to the header — finish their work in their completion steps, and cutting them short
  // would leave coins in mid-air and gold unshown.
  void ActiveFly(Vector3 position);

 protected:
  void Update() override;
  // Stops gliding.
  void OnDisable() override;
};

}  // namespace quadrille
