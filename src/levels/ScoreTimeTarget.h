// Reach a score before the time runs out.
#pragma once

#include "engine/JsonRecord.h"
#include "levels/Target.h"

namespace quadrille {

class ScoreTimeTarget : public Target {
 public:
  int scoreRequest = 0;
  int currentScore = 0;
  int timeRemain = 0;  // seconds left

  int GetTargetID() const override { return -1; }
  bool CompleteTarget() const override { return currentScore >= scoreRequest; }
};

QUADRILLE_JSON_RECORD(ScoreTimeTarget, scoreRequest, currentScore, timeRemain);

}  // namespace quadrille
