// Levels with goals played end to end by the built-in player through the real frame step: a
// collect level won and its claim paid once, and levels left mid-way and started again with
// their goal counts and time left.
#include <gtest/gtest.h>

#include "app/AutoPlayer.h"
#include "gameflow/GameSceneFixture.h"
#include "levels/CollectGoal.h"
#include "levels/CollectTarget.h"
#include "levels/ScoreTimeTarget.h"
#include "support/LevelFixture.h"
#include "ui/PopupIds.h"

namespace quadrille::testing {
namespace {

constexpr int kStar = 7000;
constexpr int kRed = 0;

// Two rows of the 8 x 8 board each two blocks short of full, with two stars in each.
std::string StarLevel(int stars) {
  std::vector<FixtureCell> cells;
  for (int x : {0, 7}) {
    for (int y = 1; y < 7; ++y)
      cells.push_back({x, y, y == 2 || y == 5 ? kStar : kRed});
  }
  return LevelText(BoardType::Classic_8x8, TargetType::COLLECT, {Collect(kStar, stars, 2)}, cells);
}

class GoalLevelPlayTest : public ::testing::Test {
 protected:
  void Start(const std::string& text) {
    scene.Build("level:1");
    UseLevelText(0, text);
    player = std::make_unique<AutoPlayer>(*scene.engine);
    scene.Frame();
  }
  // Frames with the built-in player's input until done holds, at most maxFrames.
  bool PlayUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      scene.Frame(player->NextEvents());
    }
    return done();
  }
  CollectTarget& Goal() {
    return dynamic_cast<CollectTarget&>(*scene.game().GetCurrentLevelData()->targets.at(0));
  }

  GameScene scene;
  std::unique_ptr<AutoPlayer> player;
};

TEST_F(GoalLevelPlayTest, TheBuiltInPlayerWinsACollectLevelAndItsClaimIsPaidOnce) {
  scene.StoreReturningPlayer(0);
  Start(StarLevel(3));
  GameManager& game = scene.game();
  ASSERT_TRUE(PlayUntil([&] { return GameScene::IsOpen(PopupIds::WIN); }, 60 * 120))
      << "goal left " << Goal().numComplete << " after " << player->placements() << " moves";
  EXPECT_LE(Goal().numComplete, 0);
  EXPECT_FALSE(game.IsGameOver());
  const int goldBeforeClaim = scene.StoredRecord().gold;
  // The player claims; the next level is then set up.
  ASSERT_TRUE(PlayUntil([&] { return !GameScene::IsOpen(PopupIds::WIN); }, 600));
  scene.StepSeconds(3.0f);
  EXPECT_EQ(scene.StoredRecord().gold, goldBeforeClaim + game.GOLD_LEVEL_COMPLETE_EARN_REWARD);
  EXPECT_EQ(scene.StoredRecord().lastLevel, 1);
  EXPECT_EQ(scene.store.GetInt("LevelComplete_0_0", 0), 1);
}

// A level left after some moves starts again where it was: its goals as the last move left them.
TEST_F(GoalLevelPlayTest, AResumedLevelKeepsItsGoalCountsAndTimeLeft) {
  struct Resume {
    const char* name;
    bool timed;
  };
  for (const Resume c : {Resume{"collect", false}, Resume{"scoreAndTime", true}}) {
    SCOPED_TRACE(c.name);
    scene.engine.reset();
    scene.StoreReturningPlayer();
    scene.store.SetString("LevelProgress_0_0", "");
    const std::string text = c.timed ? LevelText(BoardType::Classic_8x8, TargetType::SCORE_TIME,
                                                 {std::make_shared<ScoreTimeTarget>(5000, 300)})
                                     : StarLevel(4);
    Start(text);
    GameManager& game = scene.game();
    const auto progressed = [&] {
      const Target& goal = *game.GetCurrentLevelData()->targets.at(0);
      if (c.timed) {
        const auto& timed = dynamic_cast<const ScoreTimeTarget&>(goal);
        return timed.timeRemain < 295 && timed.currentScore > 0;
      }
      return dynamic_cast<const CollectTarget&>(goal).numComplete < 4;
    };
    ASSERT_TRUE(PlayUntil(progressed, 60 * 60));
    // The move that made the progress settles and is saved; then the game is closed.
    const int settled = game.GetMovesSettled();
    ASSERT_TRUE(PlayUntil([&] { return game.GetMovesSettled() > settled; }, 60 * 10));
    scene.StepFrames(30);  // no input: nothing more is saved
    LevelData saved;
    std::string error;
    ASSERT_TRUE(
        LevelData::ReadLevelText(scene.store.GetString("LevelProgress_0_0", ""), saved, &error))
        << error;

    Start(text);
    const LevelData& resumed = *scene.game().GetCurrentLevelData();
    ASSERT_EQ(resumed.targets.size(), 1u);
    if (c.timed) {
      const auto& was = dynamic_cast<const ScoreTimeTarget&>(*saved.targets[0]);
      const auto& now = dynamic_cast<const ScoreTimeTarget&>(*resumed.targets[0]);
      EXPECT_LT(was.timeRemain, 300);
      EXPECT_GT(was.currentScore, 0);
      EXPECT_EQ(now.timeRemain, was.timeRemain);
      EXPECT_EQ(now.currentScore, was.currentScore);
    } else {
      const auto& was = dynamic_cast<const CollectTarget&>(*saved.targets[0]);
      EXPECT_LT(was.numComplete, 4);
      EXPECT_EQ(Goal().numComplete, was.numComplete);
      EXPECT_EQ(Goal().numCollectOnPiece, was.numCollectOnPiece);
    }
    EXPECT_EQ(scene.store.GetString("LevelProgress_0_0.unreadable", ""), "");
  }
}

}  // namespace
}  // namespace quadrille::testing
