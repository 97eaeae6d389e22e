// The score-and-time goal: its clock of whole seconds gathered from fixed steps, its texts, when
// it counts as met, and when the game lets its clock run.
#include "levels/ScoreTimeTarget.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/Text.h"
#include "gameflow/GameSceneFixture.h"
#include "support/SceneFixture.h"
#include "ui/PopupIds.h"

namespace quadrille::testing {
namespace {

class ScoreTimeTargetTest : public ::testing::Test {
 protected:
  SceneFixture fixture;
  GameManager* game = nullptr;
  Text* time = nullptr;
  Text* score = nullptr;
  Text* request = nullptr;

  void SetUp() override {
    Engine::ConstructionScope scope(fixture.engine);
    game = &GameObject::Create("GameManager").AddComponent<GameManager>();
    time = &GameObject::Create("Time").AddComponent<Text>();
    score = &GameObject::Create("Score").AddComponent<Text>();
    request = &GameObject::Create("Request").AddComponent<Text>();
  }
  void Steps(ScoreTimeTarget& goal, int n) {
    for (int i = 0; i < n; ++i)
      goal.ManualUpdate();
  }
};

// The steps of 0.02 s add up to a second only at the 51st (what goes past is dropped), so the
// clock shows whole seconds and never runs fast.
TEST_F(ScoreTimeTargetTest, ClockTicksOnceFiftyOneStepsHaveGathered) {
  ScoreTimeTarget goal(500, 60);
  goal.SetPlayGame(std::array<Text*, 3>{time, score, request});
  EXPECT_EQ(time->text(), "60s");
  EXPECT_EQ(request->text(), "Reach 500 scores in 60s");
  Steps(goal, 50);
  EXPECT_EQ(goal.timeRemain, 60);
  Steps(goal, 1);
  EXPECT_EQ(goal.timeRemain, 59);
  EXPECT_EQ(time->text(), "59s");
  Steps(goal, 50);
  EXPECT_EQ(goal.timeRemain, 59);
  Steps(goal, 1);
  EXPECT_EQ(goal.timeRemain, 58);
  EXPECT_FALSE(game->IsGameOver());
}

// The request counts down what is still to score.
TEST_F(ScoreTimeTargetTest, RequestNamesTheScoreStillToMake) {
  ScoreTimeTarget goal(500, 45);
  goal.currentScore = 120;
  EXPECT_EQ(goal.GetRequestInformation(), "Reach 380 scores in 45s");
}

// Met means the score is in and the clock has not gone past 0.
TEST_F(ScoreTimeTargetTest, MetWhenTheScoreIsInAndTheTimeNotPast) {
  struct Case {
    int score;
    int time;
    bool met;
  };
  for (const Case c :
       {Case{100, 0, true}, Case{100, -1, false}, Case{150, 30, true}, Case{99, 30, false}}) {
    ScoreTimeTarget goal(100, c.time);
    goal.currentScore = c.score;
    EXPECT_EQ(goal.CompleteTarget(), c.met) << c.score << " at " << c.time << " s";
  }
}

// A clock at 0 runs out at its first full second, and at every one after; the goal only tells
// (the game that listens ends itself), so a goal nobody listens to ends nothing.
TEST_F(ScoreTimeTargetTest, ClockAtZeroRunsOutAtEveryFullSecond) {
  ScoreTimeTarget goal(100, 0);
  int clockOuts = 0;
  goal.ClockOut += [&] { ++clockOuts; };
  Steps(goal, 50);
  EXPECT_EQ(clockOuts, 0);
  Steps(goal, 1);
  EXPECT_EQ(clockOuts, 1);
  Steps(goal, 51);
  EXPECT_EQ(clockOuts, 2);
  EXPECT_FALSE(game->IsGameOver());
}

// The game listens to the clock of the level it sets up: once it runs out, the game is over.
TEST(ScoreTimeClockTest, RunningOutEndsTheGame) {
  GameScene scene;
  scene.StoreReturningPlayer();
  scene.Build("level:1");
  scene.Frame();
  GameManager& game = scene.game();
  ASSERT_TRUE(scene.RunUntil([&] { return game.Playing(); }, 200));
  auto& goal = dynamic_cast<ScoreTimeTarget&>(*game.GetCurrentLevelData()->targets.at(0));
  goal.timeRemain = 1;
  scene.StepSeconds(0.9f);
  EXPECT_FALSE(game.IsGameOver());
  scene.StepSeconds(0.2f);
  EXPECT_TRUE(game.IsGameOver());
}

// In the game the clock runs while the level is played: not while a popup is open, not during
// the tutorial, and not for a level left behind when the challenge is played.
TEST(ScoreTimeClockTest, RunsOnlyWhileTheLevelIsPlayed) {
  enum class Pause { None, Popup, Tutorial, LeftForTheChallenge };
  struct Case {
    const char* name;
    Pause pause;
    int secondsGone;
  };
  const Case cases[] = {
      {"playing", Pause::None, 1},
      {"popupOpen", Pause::Popup, 0},
      {"tutorial", Pause::Tutorial, 0},
      {"leftForTheChallenge", Pause::LeftForTheChallenge, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameScene scene;
    scene.StoreReturningPlayer();
    scene.Build("level:1");
    scene.Frame();
    GameManager& game = scene.game();
    ASSERT_TRUE(scene.RunUntil([&] { return game.Playing(); }, 200));
    auto& goal = dynamic_cast<ScoreTimeTarget&>(*game.GetCurrentLevelData()->targets.at(0));
    const int before = goal.timeRemain;
    switch (c.pause) {
      case Pause::None:
        break;
      case Pause::Popup:
        PopupManager::Instance()->Show(PopupIds::MESSAGE);
        break;
      case Pause::Tutorial:
        game.GetDataInGame().tutorial = true;
        break;
      case Pause::LeftForTheChallenge:
        game.GoHome();
        game.SetGameMode(GameMode::CHALLENGE);
        game.SetBoardType(BoardType::Classic_10x10);
        game.SetupGame(0);
        break;
    }
    scene.StepSeconds(1.1f);
    EXPECT_EQ(before - goal.timeRemain, c.secondsGone);
  }
}

}  // namespace
}  // namespace quadrille::testing
