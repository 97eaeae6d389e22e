// Reach a score before the time runs out. The clock counts down once a whole second has gathered
// from the fixed steps of play, shows the time left, and raises ClockOut when it reaches 0 (the
// game flow listens and ends the game).
#pragma once

#include <span>
#include <string>

#include "core/GameEvent.h"
#include "engine/JsonRecord.h"
#include "levels/Target.h"

namespace quadrille {

class Text;

class ScoreTimeTarget : public Target {
 public:
  ScoreTimeTarget() = default;
  ScoreTimeTarget(int request, int time) : scoreRequest(request), timeRemain(time) {}

  // Written to the level text.
  int scoreRequest = 0;
  int currentScore = 0;
  int timeRemain = 0;  // whole seconds left

  // Not written: seconds gathered toward the next whole one, and the texts of the header.
  float elapsedTime = 0.0f;
  Text* timeText = nullptr;
  Text* scoreText = nullptr;
  Text* requestText = nullptr;
  // Raised at every whole second the clock shows 0 or less.
  GameEvent ClockOut;

  // objs: the time text, the score text and the request text, in that order. Shows the request
  // and the time left.
  void SetPlayGame(std::span<Text* const> objs) override;
  // Gathers the fixed step; at each whole second, one second less, shown, and at 0 or below
  // ClockOut.
  void ManualUpdate() override;
  // value seconds less.
  void UpdateTarget(int value) override { timeRemain -= value; }
  float GetTargetInfor() const override { return 0.0f; }
  // Reached in time: the score is in and the clock has not gone below 0.
  bool CompleteTarget() const override { return currentScore >= scoreRequest && timeRemain >= 0; }
  int GetTargetID() const override { return 0; }

  // "Reach 500 scores in 60s": the score still to make and the time left.
  std::string GetRequestInformation() const;
  // The time text shows the seconds left, as "60s".
  void UpdateTime();
};

QUADRILLE_JSON_RECORD(ScoreTimeTarget, scoreRequest, currentScore, timeRemain);

}  // namespace quadrille
