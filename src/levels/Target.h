// A goal of a level: collect blocks, or reach a score before the clock runs out. The level
// record holds its goals; the game flow hands them their screen texts, steps them once per fixed
// step during play and asks them whether they are met.
#pragma once

#include <span>

namespace quadrille {

class Text;

class Target {
 public:
  virtual ~Target() = default;
  // Hands the goal the screen texts it drives (a score goal: time, score, request).
  virtual void SetPlayGame(std::span<Text* const> objs) { (void)objs; }
  // Once per fixed step while the level is played.
  virtual void ManualUpdate() {}
  // Records progress: blocks collected, or seconds gone.
  virtual void UpdateTarget(int value) = 0;
  // The number a goal display shows.
  virtual float GetTargetInfor() const = 0;
  virtual bool CompleteTarget() const = 0;
  // The goal's id: the block id to collect, or the score goal's own id.
  virtual int GetTargetID() const = 0;
};

}  // namespace quadrille
