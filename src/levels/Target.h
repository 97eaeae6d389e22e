// A goal of a level: collect blocks, or reach a score before the clock runs out. The goal's
// behaviour during play (displays, counting down) grows with the goals themselves.
#pragma once

namespace quadrille {

class Target {
 public:
  virtual ~Target() = default;
  // The goal's id: the block id to collect, or the score goal's own id.
  virtual int GetTargetID() const = 0;
  virtual bool CompleteTarget() const = 0;
  // Once per fixed step while the level is played.
  virtual void ManualUpdate() {}
};

}  // namespace quadrille
