// The challenge in the game's own scene: what the store holds after moves, and what becomes of
// saved texts that cannot be read.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/AutoPlayer.h"
#include "engine/Engine.h"
#include "engine/JsonRecord.h"
#include "engine/MemoryPreferencesStore.h"
#include "gameflow/GameManager.h"
#include "playfield/BlockBoard.h"
#include "playfield/BoardContainer.h"
#include "playfield/PieceManager.h"
#include "scene/SceneBuilder.h"

namespace quadrille {
namespace {

constexpr const char* kProgress = "LevelProgress_0_2";

class ChallengeSceneTest : public ::testing::Test {
 protected:
  MemoryPreferencesStore store;

  // A fresh engine and scene on the same store, as a restart of the game would make.
  std::unique_ptr<Engine> StartScene() {
    EngineServices services;
    services.prefs = &store;
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_TEST_RESOURCES;
    options.seed = 7;
    auto engine = std::make_unique<Engine>(services, options);
    std::string error;
    EXPECT_TRUE(SceneBuilder::Build(*engine, SceneOptions{"challenge"}, &error)) << error;
    for (int i = 0; i < 40; ++i)
      engine->Frame(1.0f / 60);  // the tray arrives after 0.3 s
    return engine;
  }

  static int FilledCells() {
    int filled = 0;
    for (BlockBoard* cell : GameManager::Instance()->GetCurrentBoard()->GetBlocks()) {
      if (!cell->CanDestroy()) ++filled;
    }
    return filled;
  }
};

TEST_F(ChallengeSceneTest, UnreadableSavedChallengeStartsFreshAndIsKeptAside) {
  store.SetString(kProgress, "{\"levelName\":\"half a save");
  auto engine = StartScene();
  EXPECT_EQ(FilledCells(), 0);
  EXPECT_EQ(store.GetString(std::string(kProgress) + ".unreadable", ""),
            "{\"levelName\":\"half a save");
  int inTray = 0;
  for (Piece* piece : PieceManager::Instance()->GetPiecesInGame())
    inTray += piece != nullptr;
  EXPECT_EQ(inTray, 3);
}

TEST_F(ChallengeSceneTest, SavedBoardOfTheWrongShapeStartsFresh) {
  // Readable JSON, but a board of two lines: not a 10 x 10 challenge board.
  store.SetString(kProgress, R"({"levelName":"","id":0,"gameMode":2,"boardType":1,"targetType":0,)"
                             R"("boardInforData":"{\"private_ad\":[\"{\\\"private_ad\\\":[]}\"]}",)"
                             R"("targetData":"","pieces":[],"piecesData":""})");
  auto engine = StartScene();
  EXPECT_EQ(FilledCells(), 0);
  EXPECT_FALSE(store.GetString(std::string(kProgress) + ".unreadable", "").empty());
}

TEST_F(ChallengeSceneTest, UnreadablePlayerRecordKeepsTheGameRunningAndIsKeptAside) {
  store.SetString("DataInGame", "not a record");
  auto engine = StartScene();
  EXPECT_EQ(store.GetString("DataInGame.unreadable", ""), "not a record");
  EXPECT_EQ(GameManager::Instance()->GetDataInGame().currentScoreChallenge, 0);
}

TEST_F(ChallengeSceneTest, SavedScoreAndBoardComeBackAfterARestart) {
  {
    auto engine = StartScene();
    GameManager& game = *GameManager::Instance();
    // Put a block in a cell and save the way a move does.
    BlockBoard* cell = game.GetCurrentBoard()->GetBlocks()[37];
    cell->Setup(std::make_shared<BlockData>(2));
    game.GetCurrentBoard()->SaveCurrentBoard();
    game.UpdateScore(12);
    game.GetLevelChallenge().SaveLevelProgress();
  }
  auto engine = StartScene();
  GameManager& game = *GameManager::Instance();
  EXPECT_EQ(game.GetCurrentScore(), 12);
  EXPECT_EQ(game.GetBestScore(), 12);
  EXPECT_EQ(FilledCells(), 1);
  EXPECT_FALSE(game.GetCurrentBoard()->GetBlocks()[37]->CanDestroy());
}

// A score at the top of an int stays there through real placements instead of wrapping round to
// a large negative number, and the record stored after the move holds it.
TEST_F(ChallengeSceneTest, ScoreAtTheTopOfAnIntStaysThereThroughPlacements) {
  constexpr int kTop = std::numeric_limits<int>::max();
  DataInGame record;
  record.tutorial = false;
  record.currentScoreChallenge = kTop;
  record.bestScoreChallenge = kTop;
  store.SetString("DataInGame", JsonRecord::ToJson(record));
  auto engine = StartScene();
  AutoPlayer player(*engine);
  // Generous: a placement takes well under a second of frames.
  for (int frame = 0; frame < 3000 && GameManager::Instance()->GetMovesSettled() < 2; ++frame)
    engine->Frame(1.0f / 60, player.NextEvents(), false);
  ASSERT_GE(GameManager::Instance()->GetMovesSettled(), 2) << "no placement settled";
  EXPECT_EQ(GameManager::Instance()->GetCurrentScore(), kTop);
  DataInGame stored;
  ASSERT_TRUE(JsonRecord::FromJson(store.GetString("DataInGame", ""), stored));
  EXPECT_EQ(stored.currentScoreChallenge, kTop);
  EXPECT_EQ(stored.bestScoreChallenge, kTop);
}

// Stored numbers no play could make are brought back into range; the text as it was is kept.
TEST_F(ChallengeSceneTest, StoredNumbersBelowTheirRangeAreClampedAndTheTextKept) {
  DataInGame record;
  record.tutorial = false;
  record.gold = -50;
  record.currentScoreChallenge = 40;
  record.bestScoreChallenge = 10;
  record.lastLevel = -3;
  const std::string text = JsonRecord::ToJson(record);
  store.SetString("DataInGame", text);
  auto engine = StartScene();
  const DataInGame& loaded = GameManager::Instance()->GetDataInGame();
  EXPECT_EQ(loaded.gold, 0);
  EXPECT_EQ(loaded.lastLevel, 0);
  EXPECT_EQ(loaded.currentScoreChallenge, 40);
  EXPECT_EQ(loaded.bestScoreChallenge, 40);
  EXPECT_EQ(store.GetString("DataInGame.unreadable", ""), text);
}

}  // namespace
}  // namespace quadrille
