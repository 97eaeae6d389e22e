// The pause when the player looks away: focus lost through the real frame step stops a timed
// goal's clock, opens the pause popup and keeps the time left in the store; resuming starts the
// clock again. Where there is no game in play, nothing pauses.
#include <gtest/gtest.h>

#include "gameflow/GamePause.h"
#include "gameflow/GameSceneFixture.h"
#include "levels/LevelData.h"
#include "levels/ScoreTimeTarget.h"
#include "playfield/BlockBoard.h"
#include "playfield/BoardContainer.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "support/LevelFixture.h"
#include "ui/MessagePopup.h"
#include "ui/PopupIds.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille::testing {
namespace {

const PlatformEvents kFocusLost = {{PlatformEvent::Type::FocusLost, 0.0f, 0.0f}};

class GamePauseTest : public ::testing::Test {
 protected:
  // A timed level (5000 points in 300 s) in play, its start sequence over.
  void StartTimedLevel() {
    scene.StoreReturningPlayer();
    scene.Build("level:1");
    UseLevelText(0, LevelText(BoardType::Classic_8x8, TargetType::SCORE_TIME,
                              {std::make_shared<ScoreTimeTarget>(5000, 300)}));
    scene.Frame();
    ASSERT_TRUE(scene.RunUntil([&] { return scene.game().Playing(); }, 60 * 5));
  }
  int TimeLeft() {
    return dynamic_cast<ScoreTimeTarget&>(*scene.game().GetCurrentLevelData()->targets.at(0))
        .timeRemain;
  }
  int StoredTimeLeft() {
    LevelData saved;
    std::string error;
    EXPECT_TRUE(
        LevelData::ReadLevelText(scene.store.GetString("LevelProgress_0_0", ""), saved, &error))
        << error;
    return saved.targets.empty() ? -1
                                 : dynamic_cast<ScoreTimeTarget&>(*saved.targets[0]).timeRemain;
  }

  GameScene scene;
};

TEST_F(GamePauseTest, FocusLossStopsTheClockUntilTheGameIsResumed) {
  StartTimedLevel();
  scene.StepSeconds(3.0f);
  ASSERT_LT(TimeLeft(), 300) << "the clock runs while the game is played";

  scene.Frame(kFocusLost);
  ASSERT_EQ(GameScene::TimesOpen(PopupIds::PAUSE), 1);
  const int paused = TimeLeft();
  // Closed here, the game would start again with the time it had left.
  EXPECT_EQ(StoredTimeLeft(), paused);
  scene.StepSeconds(5.0f);
  EXPECT_EQ(TimeLeft(), paused);
  // Looking away again while paused opens nothing more.
  scene.Frame(kFocusLost);
  EXPECT_EQ(GameScene::TimesOpen(PopupIds::PAUSE), 1);

  // The popup's button resumes play, and the clock with it.
  scene.Tap(*GameScene::PopupOf<MessagePopup>(PopupIds::PAUSE).okButton);
  EXPECT_FALSE(GameScene::IsOpen(PopupIds::PAUSE));
  scene.StepSeconds(3.0f);
  EXPECT_LT(TimeLeft(), paused);
}

// A piece in hand when the player looks away goes back to its slot; the press that ends after
// the pause, over the board, places nothing.
TEST_F(GamePauseTest, APieceInHandGoesBackToTheTray) {
  StartTimedLevel();
  scene.StepSeconds(1.0f);  // the tray has slid in
  Piece* piece = PieceManager::Instance()->GetPiecesInGame()[0];
  ASSERT_NE(piece, nullptr);
  BlockBoard* cell = scene.game().GetCurrentBoard()->GetBlocks().at(27);
  const Vector3 grab = piece->GetBlockObjs().front()->transform().position();
  scene.PointerAt(PlatformEvent::Type::PointerDown, grab);
  scene.StepFrames(15);
  scene.PointerAt(PlatformEvent::Type::PointerMove, GameScene::DropPoint(*piece, *cell));
  ASSERT_EQ(PlayingManager::Instance()->selectedPiece, piece);

  scene.Frame(kFocusLost);
  EXPECT_EQ(PlayingManager::Instance()->selectedPiece, nullptr);
  scene.StepSeconds(0.5f);
  scene.PointerAt(PlatformEvent::Type::PointerUp, GameScene::DropPoint(*piece, *cell));
  scene.Tap(*GameScene::PopupOf<MessagePopup>(PopupIds::PAUSE).okButton);
  scene.StepSeconds(0.5f);
  EXPECT_EQ(scene.game().GetMovesSettled(), 0);
  EXPECT_EQ(PieceManager::Instance()->GetPiecesInGame()[0], piece);
  EXPECT_EQ(PlayingManager::Instance()->GetGrid(cell->x, cell->y), nullptr)
      << "nothing landed where the pointer was";
}

TEST_F(GamePauseTest, TheBackKeyResumesAsTheButtonDoes) {
  StartTimedLevel();
  scene.Frame(kFocusLost);
  scene.StepSeconds(1.0f);  // the popup has zoomed in: a popup is not closed while it opens
  ASSERT_TRUE(GameScene::IsOpen(PopupIds::PAUSE));
  scene.Frame({{PlatformEvent::Type::Back, 0.0f, 0.0f}});
  EXPECT_FALSE(GameScene::IsOpen(PopupIds::PAUSE));
  EXPECT_FALSE(GameScene::IsOpen(PopupIds::SETTING));
}

// Focus lost with no game in play to stop: nothing opens over what is shown.
TEST_F(GamePauseTest, NothingPausesWithoutAGameInPlay) {
  struct Case {
    const char* name;
    std::function<void(GameScene&)> setUp;
  };
  const Case cases[] = {
      {"the menu", [](GameScene&) { ScreenManager::Instance()->Show(ScreenIds::MENU); }},
      {"the level's start sequence",
       [](GameScene& s) {
         s.Build("level:1");
         s.Frame();
       }},
      {"a lost game", [](GameScene& s) { s.game().GameOver(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartTimedLevel();
    c.setUp(scene);
    scene.StepSeconds(0.1f);
    const std::vector<std::string> before = PopupManager::Instance()->PopupOpen;
    scene.Frame(kFocusLost);
    EXPECT_FALSE(GameScene::IsOpen(PopupIds::PAUSE));
    EXPECT_EQ(PopupManager::Instance()->PopupOpen, before);
  }
}

}  // namespace
}  // namespace quadrille::testing
