// The screen element of one collect goal: the picture of the block to collect and the count still
// to go, or a check mark once it is met. It is shown in the targets popup when a level starts,
// then moves to the goal row of the game's header, and into the game-over popup at the end.
#pragma once

#include <functional>
#include <memory>

#include "core/MonoHandler.h"
#include "core/TargetType.h"

namespace quadrille {

class Component;
class EffectObj;
class GameObject;
class Image;
class RectTransform;
class Target;
class Text;
struct Sprite;

class TargetUI : public MonoHandler {
 public:
  // Set with the scene; the effect may be missing.
  Image* icon = nullptr;
  GameObject* checkMark = nullptr;
  Text* numCompleteText = nullptr;
  EffectObj* eff_earnTarget = nullptr;
  // Asks the game whether the level is won now (without the out-of-moves check); the game sets
  // it when it sets the element up.
  std::function<void()> resultCheck;

  // Hides the check mark, shows the count and keeps the goal. A collect goal also shows
  // blockImage, its block's picture (none, with an error, when the catalogue lacks it), and its
  // count, which is remembered as the count at set-up.
  void Setup(std::shared_ptr<Target> goal, TargetType type, const Sprite* blockImage);
  // Pulses the element up to 1.2 and back over animDuration each way, and plays the effect.
  // runner runs the pulse: it stays active while this element may be moved or hidden meanwhile.
  void ShowStartGame(float animDuration, Component& runner);
  // The goal has counted: a short pulse and the goal sound, and 0.04 s later the count (or the
  // check mark once the goal is met) and the result check.
  void UpdateTarget();
  // The end of the game: the count the goal had at set-up, no check mark.
  void GameOver();
  // The goal's id, or -1 before set-up.
  int GetTargetID() const;

  const std::shared_ptr<Target>& GetTarget() const { return target; }
  TargetType GetTargetType() const { return targetType; }
  int GetNumCompleteOrigin() const { return numCompleteOrigin; }
  RectTransform* GetRect() const;

 private:
  void ShowCount(int count);

  std::shared_ptr<Target> target;
  TargetType targetType = TargetType::COLLECT;
  int numCompleteOrigin = 0;
};

}  // namespace quadrille
