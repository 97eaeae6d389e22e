// Tweens of placement: when they end at different frame rates, what they drive, delays that read
// their start late, and callbacks that start and kill tweens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "support/ExpectNear.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

using testing::ExpectNear;

class TweenTest : public ::testing::Test, public testing::SceneFixture {
 protected:
  Transform& a = GameObject::Create("a").transform();
  Transform& b = GameObject::Create("b").transform();
  int completions = 0;
  std::function<void()> count = [this] { ++completions; };
};

struct FrameRateCase {
  float fps;
  int framesToEnd;  // 0.5 s plus a 0.25 s delay
};

class TweenFrameRateTest : public TweenTest, public ::testing::WithParamInterface<FrameRateCase> {};

TEST_P(TweenFrameRateTest, EndsOnTheFrameItsDelayAndDurationHavePassedAndCallsBackOnce) {
  const float dt = 1.0f / GetParam().fps;
  Tweens::Move(a, {4, 2, 0}, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear).OnComplete(count);
  StepFrames(GetParam().framesToEnd - 1, dt);
  EXPECT_EQ(completions, 0);
  EXPECT_LT(a.position().x, 4.0f);
  EXPECT_GT(a.position().x, 3.5f);  // linear, one frame short of the end
  StepFrames(1, dt);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(a.position(), Vector3(4, 2, 0));  // exactly, not nearly
  StepFrames(5, dt);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TweenFrameRateTest,
                         ::testing::Values(FrameRateCase{60, 45}, FrameRateCase{30, 23}),
                         [](const auto& test) {
                           return std::to_string(static_cast<int>(test.param.fps)) + "fps";
                         });

TEST_F(TweenTest, EachKindDrivesItsOwnPartOfThePlacement) {
  // A parent moved and doubled, so world and local placement differ.
  Transform& parent = GameObject::Create("parent").transform();
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalScale({2, 2, 1});
  Transform& moved = GameObject::Create("moved", &parent).transform();
  Transform& movedLocal = GameObject::Create("movedLocal", &parent).transform();
  Transform& lifted = GameObject::Create("lifted", &parent).transform();
  Transform& grown = GameObject::Create("grown", &parent).transform();
  lifted.SetLocalPosition({3, 1, 5});

  Tweens::Move(moved, {12, 4, 0}, 0.2f);
  Tweens::MoveLocal(movedLocal, {1, 2, 0}, 0.2f);
  Tweens::MoveLocalY(lifted, -1, 0.2f);
  Tweens::Scale(grown, {0.5f, 0.5f, 1}, 0.2f);
  // x moved by something else while the local-y tween runs is kept.
  lifted.SetLocalPosition({7, 1, 5});
  StepFrames(12);

  ExpectNear(moved.position(), {12, 4, 0});
  ExpectNear(moved.localPosition(), {1, 2, 0});
  ExpectNear(movedLocal.localPosition(), {1, 2, 0});
  ExpectNear(movedLocal.position(), {12, 4, 0});
  ExpectNear(lifted.localPosition(), {7, -1, 5});
  ExpectNear(grown.localScale(), {0.5f, 0.5f, 1});
  ExpectNear(grown.lossyScale(), {1, 1, 1});
}

TEST_F(TweenTest, DelayedTweenStartsFromWhereTheObjectIsWhenTheDelayEnds) {
  a.SetLocalPosition({0, 0, 0});
  Tweens::Move(a, {10, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(count);
  StepFrames(15);
  EXPECT_EQ(a.position(), Vector3(0, 0, 0));  // still waiting
  a.SetPosition({6, 0, 0});                   // something else moves it meanwhile
  StepFrames(30);                             // the delay is over, and half of the move
  EXPECT_NEAR(a.position().x, 8.0f, 0.01f);   // halfway from 6, not from 0
  StepFrames(15);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(a.position(), Vector3(10, 0, 0));
}

TEST_F(TweenTest, ZeroDurationLandsOnTheNextFrameNotAtOnce) {
  a.SetLocalScale({1, 1, 1});
  Tweens::Scale(a, {3, 3, 3}, 0.0f).OnComplete(count);
  EXPECT_EQ(a.localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(completions, 0);
  StepFrames(1);
  EXPECT_EQ(a.localScale(), Vector3(3, 3, 3));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillStopsOnlyThatObjectWhereItStands) {
  Tweens::Move(a, {10, 0, 0}, 1.0f).OnComplete(count);
  Tweens::Scale(a, {2, 2, 2}, 1.0f).OnComplete(count);
  Tweens::Move(b, {10, 0, 0}, 0.5f).OnComplete(count);
  StepFrames(6);
  const Vector3 stoppedAt = a.position();
  Tweens::Kill(a);
  StepFrames(60);
  EXPECT_EQ(a.position(), stoppedAt);
  EXPECT_EQ(b.position(), Vector3(10, 0, 0));
  EXPECT_EQ(completions, 1);  // only b's

  // The killed tweens' slots go to new tweens; their old callbacks must not come along.
  Tweens::MoveLocalY(a, 5, 0.1f);
  Tweens::MoveLocalY(b, 5, 0.1f);
  StepFrames(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbackThatKillsAllStopsTheRestAndMayStartAfresh) {
  Transform& c = GameObject::Create("c").transform();
  // a ends first; its callback resets every tween, then starts a new one on c.
  Tweens::Move(a, {1, 0, 0}, 0.1f).OnComplete([&] {
    ++completions;
    Tweens::KillAll();
    Tweens::Move(c, {0, 7, 0}, 0.1f).OnComplete(count);
  });
  Tweens::Move(b, {10, 0, 0}, 1.0f).OnComplete(count);  // later in the same pass
  StepFrames(6);
  EXPECT_EQ(completions, 1);
  const Vector3 bStoppedAt = b.position();
  EXPECT_GT(bStoppedAt.x, 0.0f);
  EXPECT_EQ(engine.tweens().activeCount(), 1u);  // only c's
  EXPECT_EQ(c.position(), Vector3(0, 0, 0));     // started in the pass, moves from the next
  StepFrames(6);
  EXPECT_EQ(c.position(), Vector3(0, 7, 0));
  EXPECT_EQ(b.position(), bStoppedAt);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, CallbackChainsTheNextLegOnItsOwnHandle) {
  // A coin's two legs: out, then after a short wait to the counter.
  std::vector<std::string> legs;
  Tween* first = &Tweens::Move(a, {1, 1, 0}, 0.2f);
  first->OnComplete([&] {
    legs.push_back("out");
    // Giving the finished handle a new callback from inside its own must not break the call.
    first->OnComplete([&] { legs.push_back("stale"); });
    Tweens::Move(a, {5, 5, 0}, 0.6f).SetDelay(0.1f).OnComplete([&] { legs.push_back("in"); });
  });
  StepFrames(12);
  EXPECT_EQ(legs, std::vector<std::string>{"out"});
  EXPECT_EQ(a.position(), Vector3(1, 1, 0));
  StepFrames(42);
  EXPECT_EQ(legs, (std::vector<std::string>{"out", "in"}));
  EXPECT_EQ(a.position(), Vector3(5, 5, 0));
}

TEST_F(TweenTest, KeepsRunningWhileTheObjectIsInactive) {
  a.gameObject().SetActive(false);
  Tweens::MoveLocal(a, {3, 0, 0}, 0.1f).OnComplete(count);
  StepFrames(6);
  EXPECT_EQ(a.localPosition(), Vector3(3, 0, 0));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, MoreTweensThanOnePoolChunkAllRunToTheirEnds) {
  std::vector<Transform*> objects;
  for (int i = 0; i < 150; ++i) {
    objects.push_back(&GameObject::Create(std::to_string(i)).transform());
    Tweens::MoveLocal(*objects.back(), {static_cast<float>(i), 0, 0}, 0.1f + 0.01f * (i % 7))
        .OnComplete(count);
  }
  StepFrames(12);
  EXPECT_EQ(completions, 150);
  for (int i = 0; i < 150; ++i)
    EXPECT_EQ(objects[i]->localPosition().x, static_cast<float>(i));
}

struct EaseCase {
  const char* name;
  Ease ease;
  float atHalf;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, StartsAtZeroEndsAtOneAndHasItsShapeAtHalfTime) {
  EXPECT_NEAR(EaseValue(GetParam().ease, 0.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(EaseValue(GetParam().ease, 1.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(EaseValue(GetParam().ease, 0.5f), GetParam().atHalf, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Eases, EaseTest,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.5f},
                                           EaseCase{"InQuad", Ease::InQuad, 0.25f},
                                           EaseCase{"OutQuad", Ease::OutQuad, 0.75f},
                                           EaseCase{"InOutQuad", Ease::InOutQuad, 0.5f},
                                           EaseCase{"OutCubic", Ease::OutCubic, 0.875f},
                                           EaseCase{"OutBack", Ease::OutBack, 1.0877063f},
                                           EaseCase{"InBack", Ease::InBack, -0.0877063f},
                                           EaseCase{"InOutSine", Ease::InOutSine, 0.5f}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quadrille
