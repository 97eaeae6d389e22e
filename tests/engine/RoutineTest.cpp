// Routines and their four waits, and how they end: finished, stopped, or their object deactivated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

// Logs into a list owned by the test, which outlives a removed component.
class Runner : public Component {
 public:
  explicit Runner(std::vector<std::string>& sink) : log(sink) {}
  std::vector<std::string>& log;
  int fixedSteps = 0;

  // The body starts inside StartRoutine, not when the Routine is made: "start" is logged before
  // that call returns. The frame number then shows when the wait ended.
  Routine Seconds(float s) {
    log.push_back("start");
    co_await WaitForSeconds{s};
    log.push_back("after " + std::to_string(engine().frameCount()));
  }
  Routine Frames(int n) {
    // Nothing is logged before the first wait, so a routine cancelled early leaves no trace in the
    // log.
    for (int i = 0; i < n; ++i) {
      co_await NextFrame{};
      log.push_back("frame " + std::to_string(engine().frameCount()));
    }
  }
  Routine Fixed() {
    co_await WaitForFixedUpdate{};
    log.push_back("fixed " + std::to_string(fixedSteps));
    co_await WaitForFixedUpdate{};
    log.push_back("fixed " + std::to_string(fixedSteps));
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    log.push_back("late " + std::to_string(lateUpdates));
  }
  Routine StopsItself() {
    log.push_back("before");
    // Stopping does not cut the running body short: it goes on to the next co_await, and that wait
    // is then not resumed.
    StopAllRoutines();
    co_await NextFrame{};
    log.push_back("never");
  }

  int lateUpdates = 0;

 protected:
  void FixedUpdate() override { ++fixedSteps; }
  void LateUpdate() override { ++lateUpdates; }
};

class RoutineTest : public ::testing::Test, public testing::SceneFixture {
 protected:
  std::vector<std::string> log;
  // Initialised after the SceneFixture base and after log, so the scene and the list both exist
  // when the component takes its reference. Keep log declared first.
  Runner& runner = GameObject::Create("runner").AddComponent<Runner>(log);
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  runner.StartRoutine(runner.Seconds(0.5f));
  EXPECT_EQ(runner.log, std::vector<std::string>{"start"});
}

TEST_F(RoutineTest, SecondsAreGameTime) {
  runner.StartRoutine(runner.Seconds(0.5f));
  // 29/60 s is about 0.483 s, still short of the half second.
  StepFrames(29);
  EXPECT_EQ(runner.log.size(), 1u);
  StepFrames(1);  // 30 frames of 1/60 s
  EXPECT_EQ(runner.log.back(), "after 30");
}

TEST_F(RoutineTest, ZeroSecondsWaitsForTheNextFrame) {
  StepFrames(3);
  // Even a wait of zero gives way once: it ends in frame 4, not inside StartRoutine.
  runner.StartRoutine(runner.Seconds(0.0f));
  EXPECT_EQ(runner.log.size(), 1u);
  StepFrames(1);
  EXPECT_EQ(runner.log.back(), "after 4");
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  runner.StartRoutine(runner.Frames(3));
  StepFrames(5);
  EXPECT_EQ(runner.log, (std::vector<std::string>{"frame 1", "frame 2", "frame 3"}));
  EXPECT_EQ(engine.pendingRoutineCount(), 0u);
}

TEST_F(RoutineTest, FixedUpdateWaitEndsAfterEachFixedStep) {
  runner.StartRoutine(runner.Fixed());
  // 0.05 s holds two steps of 0.02 s with 0.01 s left over. If both waits ended with the same
  // step, the log would show one number twice.
  StepFrames(1, 0.05f);  // two fixed steps in one frame: one per wait
  EXPECT_EQ(runner.log, (std::vector<std::string>{"fixed 1", "fixed 2"}));
}

TEST_F(RoutineTest, EndOfFrameComesAfterLateUpdate) {
  // This frame brings lateUpdates to 1, so a wait that ended before the second frame's LateUpdate
  // would log "late 1".
  StepFrames(1);
  runner.StartRoutine(runner.EndOfFrame());
  StepFrames(1);
  EXPECT_EQ(runner.log, std::vector<std::string>{"late 2"});
}

struct Cancel {
  const char* name;
  void (*cancel)(GameObject& object, Runner& runner);
};

class RoutineCancel : public ::testing::TestWithParam<Cancel> {};

TEST_P(RoutineCancel, PendingWaitsNeverEnd) {
  testing::SceneFixture scene;
  GameObject& parent = GameObject::Create("parent");
  GameObject& object = GameObject::Create("child", &parent.transform());
  std::vector<std::string> log;
  std::vector<std::string> otherLog;
  Runner& runner = object.AddComponent<Runner>(log);
  Runner& other = GameObject::Create("other").AddComponent<Runner>(otherLog);
  runner.StartRoutine(runner.Seconds(0.1f));
  runner.StartRoutine(runner.Frames(2));
  runner.StartRoutine(runner.Fixed());
  other.StartRoutine(other.Seconds(0.1f));
  // In the Remove case the component is gone after this call, so the checks below read the local
  // log and not runner.log.
  GetParam().cancel(object, runner);
  // Long enough for the waits to have ended if they were still alive: 0.1 s takes 6 frames and
  // Frames(2) takes two. The other runner reaching "after 6" shows that cancelling touches only
  // its own target.
  scene.StepFrames(20);
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  EXPECT_EQ(otherLog.back(), "after 6");
  EXPECT_EQ(scene.engine.pendingRoutineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineCancel,
    ::testing::Values(Cancel{"StopAll", [](GameObject&, Runner& r) { r.StopAllRoutines(); }},
                      Cancel{"Deactivate", [](GameObject& o, Runner&) { o.SetActive(false); }},
                      Cancel{"DeactivateParent",
                             [](GameObject& o, Runner&) {
                               // The child's own active flag is not set here; being inactive
                               // through its parent is enough to end its routines.
                               o.transform().parent()->gameObject().SetActive(false);
                             }},
                      Cancel{"Remove", [](GameObject& o, Runner& r) { o.RemoveComponent(r); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RoutineTest, InactiveObjectStartsNothingAndReactivationDoesNotRevive) {
  runner.StartRoutine(runner.Frames(5));
  runner.gameObject().SetActive(false);
  // An id of 0 means that nothing was started. The log stays empty to the end, so not even "start"
  // ran.
  EXPECT_EQ(runner.StartRoutine(runner.Seconds(0.0f)), 0u);
  runner.gameObject().SetActive(true);
  StepFrames(3);
  EXPECT_TRUE(runner.log.empty());
}

TEST_F(RoutineTest, StoppingItselfLetsItRunToItsNextWaitOnly) {
  runner.StartRoutine(runner.StopsItself());
  StepFrames(3);
  EXPECT_EQ(runner.log, std::vector<std::string>{"before"});
  EXPECT_EQ(engine.pendingRoutineCount(), 0u);
}

TEST_F(RoutineTest, StopOneLeavesTheOthers) {
  const RoutineId first = runner.StartRoutine(runner.Frames(3));
  runner.StartRoutine(runner.Seconds(0.05f));
  // Only the routine with this id is dropped. The second one's 0.05 s ends in the third frame, and
  // no "frame" entries appear beside it.
  runner.StopRoutine(first);
  StepFrames(4);
  EXPECT_EQ(runner.log, (std::vector<std::string>{"start", "after 3"}));
}

}  // namespace
}  // namespace quadrille
