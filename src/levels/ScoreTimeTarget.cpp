#include "levels/ScoreTimeTarget.h"

#include "engine/Text.h"
#include "engine/Time.h"
#include "localization/ILanguageHost.h"

namespace quadrille {
namespace {

// One second of the clock, gathered from fixed steps.
constexpr float kSecond = 1.0f;

}  // namespace

void ScoreTimeTarget::SetPlayGame(std::span<Text* const> objs) {
  timeText = !objs.empty() ? objs[0] : nullptr;
  scoreText = objs.size() > 1 ? objs[1] : nullptr;
  requestText = objs.size() > 2 ? objs[2] : nullptr;
  if (requestText != nullptr) requestText->SetText(GetRequestInformation());
  UpdateTime();
}

std::string ScoreTimeTarget::GetRequestInformation() const {
  return ILanguageHost::Current().ScoreTimeGoal(scoreRequest - currentScore, timeRemain);
}

void ScoreTimeTarget::UpdateTime() {
  if (timeText != nullptr) timeText->SetText(std::to_string(timeRemain) + "s");
}

void ScoreTimeTarget::ManualUpdate() {
  elapsedTime += Time::fixedDeltaTime();
  if (elapsedTime < kSecond) return;
  // What went past the second is dropped, so the clock runs a little slower than real time
  // (51 steps of 0.02 s make a second); it never runs faster.
  elapsedTime = 0.0f;
  UpdateTarget(1);
  UpdateTime();
  if (timeRemain <= 0) {
    ClockOut.Invoke();
  }
}

}  // namespace quadrille
