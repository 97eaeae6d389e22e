// An ordinary block under ice. Its goal is the ice goal, which counts when the last layer
// breaks; the block then stays until the next clear of its line takes it, with no effect and no
// further goal.
#pragma once

#include "playfield/BlockTarget.h"

namespace quadrille {

class TargetWoodObstainAction : public BlockTarget {
 public:
  void UpdateStatusRemove() override {}
  void DestroyLastBlock(Transform& cell) override { (void)cell; }

 protected:
  void ForecastLastBlock(GoalForecast& forecast) const override { (void)forecast; }
};

}  // namespace quadrille
