// The frame loop's fixed step: 50 steps per simulated second whatever the frame rate, and a
// stalled frame counts as a third of a second at most.
#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

class StepCounter : public Component {
 public:
  int fixedSteps = 0;
  float fixedDelta = 0;

 protected:
  void FixedUpdate() override {
    ++fixedSteps;
    fixedDelta = engine().deltaTime();
  }
};

struct RateCase {
  int framesPerSecond;
  int seconds;
};

class FixedStepRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(FixedStepRate, FiftyStepsPerSimulatedSecond) {
  testing::SceneFixture scene;
  auto& counter = GameObject::Create("counter").AddComponent<StepCounter>();
  const RateCase c = GetParam();
  scene.StepFrames(c.framesPerSecond * c.seconds, 1.0f / static_cast<float>(c.framesPerSecond));
  EXPECT_EQ(counter.fixedSteps, 50 * c.seconds);
  EXPECT_FLOAT_EQ(counter.fixedDelta, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FixedStepRate,
                         ::testing::Values(RateCase{30, 2}, RateCase{50, 1}, RateCase{60, 3},
                                           RateCase{144, 2}, RateCase{240, 1}, RateCase{25, 4}));

TEST(FrameLoop, StalledFrameIsCappedAndTimeAdvances) {
  testing::SceneFixture scene;
  auto& counter = GameObject::Create("counter").AddComponent<StepCounter>();
  scene.engine.Frame(5.0f);  // a five-second stall
  EXPECT_NEAR(scene.engine.time(), 1.0 / 3.0, 1e-6);
  EXPECT_EQ(counter.fixedSteps, 16);  // 0.333 s holds 16 whole steps
  EXPECT_EQ(scene.engine.frameCount(), 1);
}

}  // namespace
}  // namespace quadrille
