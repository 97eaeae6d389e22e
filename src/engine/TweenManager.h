// Tweens of scene objects (position, local position, local y, scale), advanced once a frame.
#pragma once

namespace quadrille {

class TweenManager {
 public:
  // Moves every running tween on by dt seconds.
  void Advance(float dt);
  // Stops every tween at once, where it stands, without completion callbacks.
  void KillAll();
};

}  // namespace quadrille
