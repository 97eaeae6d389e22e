// Delayed tasks on their owners, and the alarm's strict threshold.
#include "engine/Timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

// Schedules callbacks on owner components, steps frames and reads which ones ran from the ran
// list, in order. Owner adds nothing to Component; it only gives tasks something to belong to. The
// last test needs no scene, as it feeds Tick its time by hand.
class Owner : public Component {};

class TimerTest : public ::testing::Test, public testing::SceneFixture {
 protected:
  Owner& owner = GameObject::Create("owner").AddComponent<Owner>();
  Owner& other = GameObject::Create("other").AddComponent<Owner>();
  std::vector<int> ran;
};

TEST_F(TimerTest, RunsOnceAfterItsDelay) {
  Timer::Schedule(owner, 0.5f, [&] { ran.push_back(1); });
  EXPECT_EQ(Timer::behaviour, &owner);
  // At 60 frames a second 0.5 s is 30 frames, so 29 must not be enough. The 30 frames after the
  // run would expose a repeating task.
  StepFrames(29);
  EXPECT_TRUE(ran.empty());
  StepFrames(1);
  StepFrames(30);
  EXPECT_EQ(ran, std::vector<int>{1});
}

TEST_F(TimerTest, ZeroDelayRunsInTheNextFrameNotDuringSchedule) {
  Timer::Schedule(owner, 0.0f, [&] { ran.push_back(1); });
  EXPECT_TRUE(ran.empty());
  StepFrames(1);
  EXPECT_EQ(ran, std::vector<int>{1});
}

TEST_F(TimerTest, InactiveOwnerDropsTheTask) {
  owner.gameObject().SetActive(false);
  Timer::Schedule(owner, 0.0f, [&] { ran.push_back(1); });
  // Reactivated before any frame passes, so an empty list shows the task was dropped when
  // scheduled, not merely held back.
  owner.gameObject().SetActive(true);
  StepFrames(5);
  EXPECT_TRUE(ran.empty());
}

TEST_F(TimerTest, StopScheduleCancelsEveryTaskOfThatOwnerOnly) {
  Timer::Schedule(owner, 0.1f, [&] { ran.push_back(1); });
  Timer::Schedule(owner, 0.2f, [&] { ran.push_back(2); });
  Timer::Schedule(owner, 0.3f, [&] { ran.push_back(3); });
  // Same delay as a cancelled task, so only the owner tells them apart.
  Timer::Schedule(other, 0.2f, [&] { ran.push_back(4); });
  StepFrames(1);
  Timer::StopSchedule(owner);
  StepFrames(30);
  EXPECT_EQ(ran, std::vector<int>{4});
}

TEST_F(TimerTest, DeactivatingTheOwnerCancelsItsTasks) {
  Timer::Schedule(owner, 0.1f, [&] { ran.push_back(1); });
  owner.gameObject().SetActive(false);
  owner.gameObject().SetActive(true);
  StepFrames(30);
  EXPECT_TRUE(ran.empty());
}

TEST_F(TimerTest, TaskMayScheduleAnother) {
  Timer::Schedule(owner, 0.0f, [&] {
    ran.push_back(1);
    Timer::Schedule(owner, 0.0f, [&] { ran.push_back(2); });
  });
  StepFrames(1);
  EXPECT_EQ(ran, std::vector<int>{1});
  StepFrames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(TimerAlarm, RingsOnlyWhenTheSumPassesTheAlarm) {
  Timer alarm(1.0f);
  EXPECT_FALSE(alarm.Tick(0.5f));
  EXPECT_FALSE(alarm.Tick(0.5f));  // 1.0 is not greater than 1.0
  // The sum is now 1.5, past 1.0. Ringing resets it to 0 and does not carry over the extra 0.5.
  EXPECT_TRUE(alarm.Tick(0.5f));
  EXPECT_FLOAT_EQ(alarm.currentTime, 0.0f);
  EXPECT_FALSE(alarm.Tick(0.7f));
  alarm.Clear();
  // Without Clear the sum would be 1.4 and ring.
  EXPECT_FALSE(alarm.Tick(0.7f));
  EXPECT_FALSE(Timer().Tick(0.0f));
  EXPECT_TRUE(Timer().Tick(0.01f));
}

}  // namespace
}  // namespace quadrille
