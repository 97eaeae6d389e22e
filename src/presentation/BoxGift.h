// One gift box on the gift progress bar. Its lid sits closed until the bar reaches the box's
// line count; then the box plays its opening clip (the lid lifts and tips open, then the reward
// effect bursts from the box) and the game manager sends the box's gold to the counter.
#pragma once

#include <string>

#include "core/MonoHandler.h"
#include "engine/Routine.h"

namespace quadrille {

class EffectObj;
class RectTransform;
class Transform;

class BoxGift : public MonoHandler {
 public:
  // The box's one clip.
  static constexpr const char* kOpenBoxClip = "Open_Box";

  // Set with the scene.
  Transform* effRewardPoint = nullptr;  // where the reward effect and the coins start
  EffectObj* effReward = nullptr;       // may be missing: the box then opens quietly
  RectTransform* rectTHead = nullptr;   // the lid
  // Hidden rectangles that give the closed and the open lid its rotation and position.
  RectTransform* rectTHeadOrigin = nullptr;
  RectTransform* rectTHeadReward = nullptr;
  // The opening clip: the lid swings open over this time, then the effect plays.
  float openDuration = 0.3f;

  // Plays the named clip (only "Open_Box" exists; others are logged and ignored).
  void PlayAnimation(const std::string& animation);
  Transform* GetRewardPoint() const { return effRewardPoint; }
  RectTransform* GetRectT();
  // Lid closed, effect hidden.
  void Stop();
  // Lid open, at once.
  void ReceivedBonus();
  // The reward effect with its sound, at the reward point. The opening clip calls it.
  void ActiveEffect();

 private:
  Routine OpenBox();
  void StopLidAnimations();

  RectTransform* rectT_ = nullptr;
};

}  // namespace quadrille
