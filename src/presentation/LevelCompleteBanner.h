// The level-complete banner over the board: the win sets its scale to 0 and switches it on, and
// it grows into place by itself, overshooting a little, then rests.
#pragma once

#include "core/MonoHandler.h"

namespace quadrille {

class LevelCompleteBanner : public MonoHandler {
 public:
  float growDuration = 0.35f;
  float overshoot = 1.12f;  // the scale it swells to before it settles at 1

 protected:
  // Each time it is switched on.
  void OnEnable() override;

 private:
  Routine Grow();
};

}  // namespace quadrille
