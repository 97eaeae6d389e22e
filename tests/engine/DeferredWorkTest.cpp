// Deferred work waits for the frame's settle point (after the tweens, before LateUpdate) wherever
// in the frame it is asked for, runs in the order asked, takes in what it asks for in turn, and
// outside a frame runs at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/LogCapture.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Timer.h"
#include "engine/Tweens.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

using Trace = std::vector<std::string>;

// Notes its Update and LateUpdate (and a FixedUpdate it asks from: how many steps fall in a frame
// varies), and asks for deferred work from the call named.
class Asker : public Component {
 public:
  enum class From { None, Update, FixedUpdate, LateUpdate };

  Trace* trace = nullptr;
  From from = From::None;

  void Ask(const std::string& what) {
    trace->push_back("ask " + what);
    engine().Defer([this, what] { trace->push_back("run " + what); });
  }

 protected:
  void Update() override { Note(From::Update, "update"); }
  void FixedUpdate() override { Note(From::FixedUpdate, "fixed"); }
  void LateUpdate() override { Note(From::LateUpdate, "late"); }

 private:
  void Note(From call, const char* name) {
    if (call != From::FixedUpdate || from == call) trace->push_back(name);
    if (from != call) return;
    from = From::None;  // once
    Ask(name);
  }
};

class DeferredWorkTest : public ::testing::Test, public testing::SceneFixture {
 protected:
  DeferredWorkTest() { asker.trace = &trace; }

  Trace trace;
  Asker& asker = GameObject::Create("asker").AddComponent<Asker>();
};

TEST_F(DeferredWorkTest, OutsideAFrameTheWorkRunsAtOnce) {
  asker.Ask("now");
  EXPECT_EQ(trace, (Trace{"ask now", "run now"}));
  EXPECT_FALSE(engine.inFrame());
}

// Wherever the frame asks, the work runs after every other call of the frame and before
// LateUpdate, in that same frame.
enum class Source { Update, FixedUpdate, DelayedTask, TweenEnd };

class DeferredFromEachPartOfTheFrame : public DeferredWorkTest,
                                       public ::testing::WithParamInterface<Source> {};

TEST_P(DeferredFromEachPartOfTheFrame, RunsAtTheSettlePointOfThatFrame) {
  StepFrames(1);  // Start has run
  const Source source = GetParam();
  if (source == Source::Update) asker.from = Asker::From::Update;
  if (source == Source::FixedUpdate) asker.from = Asker::From::FixedUpdate;
  if (source == Source::DelayedTask) Timer::Schedule(asker, 0, [this] { asker.Ask("task"); });
  if (source == Source::TweenEnd) {
    Tweens::Move(asker.transform(), {1, 0, 0}, 0.01f).OnComplete([this] { asker.Ask("tween"); });
  }
  trace.clear();
  StepFrames(1);
  const auto at = [this](const std::string& note) {
    return std::find_if(trace.begin(), trace.end(),
                        [&](const std::string& t) { return t.rfind(note, 0) == 0; }) -
           trace.begin();
  };
  ASSERT_LT(at("ask"), static_cast<long>(trace.size())) << ::testing::PrintToString(trace);
  ASSERT_LT(at("run"), static_cast<long>(trace.size())) << ::testing::PrintToString(trace);
  EXPECT_LT(at("ask"), at("run"));
  EXPECT_LT(at("update"), at("run"));
  EXPECT_EQ(at("run") + 1, at("late")) << ::testing::PrintToString(trace);
}

INSTANTIATE_TEST_SUITE_P(Sources, DeferredFromEachPartOfTheFrame,
                         ::testing::Values(Source::Update, Source::FixedUpdate, Source::DelayedTask,
                                           Source::TweenEnd),
                         [](const ::testing::TestParamInfo<Source>& p) {
                           switch (p.param) {
                             case Source::Update:
                               return "Update";
                             case Source::FixedUpdate:
                               return "FixedUpdate";
                             case Source::DelayedTask:
                               return "DelayedTask";
                             case Source::TweenEnd:
                               return "TweenEnd";
                           }
                           return "";
                         });

TEST_F(DeferredWorkTest, WorkRunsInOrderAndWhatItAsksForJoinsTheSamePass) {
  StepFrames(1);
  Timer::Schedule(asker, 0, [this] {
    engine.Defer([this] {
      trace.push_back("first");
      engine.Defer([this] { trace.push_back("asked by first"); });
    });
    engine.Defer([this] { trace.push_back("second"); });
  });
  trace.clear();
  StepFrames(1);
  EXPECT_EQ(trace, (Trace{"update", "first", "second", "asked by first", "late"}));
}

TEST_F(DeferredWorkTest, WorkAskedForInLateUpdateWaitsForTheNextFrame) {
  StepFrames(1);
  asker.from = Asker::From::LateUpdate;
  trace.clear();
  StepFrames(1);
  EXPECT_EQ(trace, (Trace{"update", "late", "ask late"}));
  trace.clear();
  StepFrames(1);
  EXPECT_EQ(trace, (Trace{"update", "run late", "late"}));
}

TEST_F(DeferredWorkTest, WorkThatKeepsAskingForMoreCannotHoldTheFrame) {
  StepFrames(1);
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    engine.Defer(again);
  };
  Timer::Schedule(asker, 0, [&] { engine.Defer(again); });
  LogCapture log;
  StepFrames(1);  // returns: the loop is cut at the limit
  EXPECT_EQ(runs, static_cast<int>(Engine::kMaxDeferredPerFrame));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "Deferred work kept asking for more; 1 left"));
  StepFrames(1);  // and goes on in the next frame
  EXPECT_EQ(runs, 2 * static_cast<int>(Engine::kMaxDeferredPerFrame));
}

}  // namespace
}  // namespace quadrille
