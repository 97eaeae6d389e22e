// A move in a score-and-time level is kept whole at the moment of placing: the board as it will
// be once its lines are gone, the goal's score with the lines' points and the line gold, while
// the game in play still pays them when the destruction ends, once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameflow/GameSceneFixture.h"
#include "levels/LevelData.h"
#include "levels/ScoreTimeTarget.h"
#include "playfield/BlockBoard.h"
#include "playfield/BoardContainer.h"
#include "playfield/PlayingManager.h"

namespace quadrille::testing {
namespace {

ScoreTimeTarget& LiveGoal(GameManager& game) {
  return dynamic_cast<ScoreTimeTarget&>(*game.GetCurrentLevelData()->targets.at(0));
}

struct StoredLevel {
  LevelData level;
  int goalScore = -1;
};

StoredLevel ReadStored(GameScene& scene) {
  StoredLevel stored;
  std::string error;
  EXPECT_TRUE(LevelData::ReadLevelText(scene.store.GetString("LevelProgress_0_0", ""), stored.level,
                                       &error))
      << error;
  if (!stored.level.targets.empty()) {
    if (auto* goal = dynamic_cast<ScoreTimeTarget*>(stored.level.targets.front().get())) {
      stored.goalScore = goal->currentScore;
    }
  }
  return stored;
}

TEST(MoveCommitTest, LevelMoveIsKeptWithItsLinesAtTheMomentOfPlacing) {
  GameScene scene;
  scene.StoreReturningPlayer();
  scene.Start("level:1");
  ASSERT_TRUE(scene.RunUntil([&] { return scene.game().Playing(); }, 200));
  scene.StepSeconds(0.1f);
  GameManager& game = scene.game();
  PlayingManager& playing = *PlayingManager::Instance();

  // Two full columns (x = 0 and 1): two lines, so they pay the line gold.
  std::vector<BlockBoard*> lines;
  for (BlockBoard* cell : game.GetCurrentBoard()->GetBlocks()) {
    if (cell->x > 1) continue;
    cell->Setup(std::make_shared<BlockData>(0));
    lines.push_back(cell);
  }
  ASSERT_FALSE(lines.empty());
  const int points = static_cast<int>(lines.size());
  const int goalBefore = LiveGoal(game).currentScore;
  const int goldBefore = game.GetDataInGame().gold;
  const int bonus = game.GOLD_BONUS_DESTROY_LINE * 2;

  // What a placement does once its blocks are down.
  playing.SaveMove(lines);
  playing.DestroyBlock(lines, true);
  StoredLevel kept = ReadStored(scene);
  EXPECT_EQ(kept.goalScore, goalBefore + points);
  EXPECT_EQ(scene.StoredRecord().gold, goldBefore + bonus);
  for (const BoardLine& row : kept.level.boardGame) {
    for (const BlockDataRef& cell : row)
      EXPECT_TRUE(cell == nullptr || cell->id == -1) << "a line's block was kept";
  }
  EXPECT_EQ(LiveGoal(game).currentScore, goalBefore) << "the game in play is paid at the end";

  scene.StepSeconds(1.5f);
  EXPECT_EQ(LiveGoal(game).currentScore, goalBefore + points);
  EXPECT_EQ(ReadStored(scene).goalScore, goalBefore + points) << "paid once";
  EXPECT_EQ(game.GetDataInGame().gold, goldBefore + bonus);
  EXPECT_EQ(scene.StoredRecord().gold, goldBefore + bonus);
}

}  // namespace
}  // namespace quadrille::testing
