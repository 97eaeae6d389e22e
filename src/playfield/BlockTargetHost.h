// What the special blocks ask of the game they are played in: the goals of the level (the one a
// block reports to, the kind of goals), the goal elements on screen, whether colour blocks laid
// out now show their goal colour, and the event after every settled placement on which colour
// blocks change. The game flow implements it.
#pragma once

#include <memory>

#include "core/GameEvent.h"
#include "core/TargetType.h"

namespace quadrille {

class Target;
class TargetUI;

class IBlockTargetHost {
 public:
  virtual ~IBlockTargetHost() = default;

  // The scene's host, or null.
  static IBlockTargetHost* Find();

  // The kind of goals of the numbered or daily level in play.
  virtual TargetType PlayedTargetType() const = 0;
  // The first goal of that level whose id is id, or null (also in the challenge).
  virtual std::shared_ptr<Target> FindGoal(int id) const = 0;
  // The goal element on screen for id, or null.
  virtual TargetUI* FindGoalElement(int id) const = 0;
  // The state a colour block laid out from the level takes.
  virtual bool ColorTargetState() const = 0;
  // Raised after every placement once its lines are gone.
  virtual GameEvent& ColorSwitch() = 0;
};

}  // namespace quadrille
