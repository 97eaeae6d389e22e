// The game screen in the game's own scene: leaving it, whichever way the game sends the player
// off (the calendar after a daily win, the menu after a game over or after the last level's
// claim), ends the game in progress, so nothing of it is left drawn under the next screen; and
// the next game starts on a clean board and tray.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "gameflow/GameOverPopup.h"
#include "gameflow/GameSceneFixture.h"
#include "gameflow/WinPopup.h"
#include "levels/CollectTarget.h"
#include "levels/DataGameContainer.h"
#include "levels/ScoreTimeTarget.h"
#include "playfield/BoardContainer.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"
#include "presentation/EffectObj.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille::testing {
namespace {

std::string CurrentScreen() {
  return ScreenManager::Instance()->CurrentScreenId();
}

// Every goal of the level in play is met, and the game is told so, as a goal display does when
// it shows its new count.
void MeetTheGoals(GameManager& game) {
  for (const std::shared_ptr<Target>& target : game.GetCurrentLevelData()->targets) {
    if (auto* score = dynamic_cast<ScoreTimeTarget*>(target.get())) {
      score->currentScore = score->scoreRequest;
    }
    if (auto* collect = dynamic_cast<CollectTarget*>(target.get())) collect->numComplete = 0;
  }
  game.ResultGame(false);
}

int ShownTrayPieces() {
  int shown = 0;
  for (const Piece* piece : PieceManager::Instance()->GetPiecesInGame()) {
    if (piece != nullptr && piece->gameObject().activeInHierarchy()) ++shown;
  }
  return shown;
}

TEST(GameScreenTest, LeavingTheGameScreenEndsTheGame) {
  enum class Leave { DailyWin, HomeAfterGameOver, LastLevelClaimed };
  struct Case {
    const char* name;
    const char* start;
    Leave leave;
    const char* endsOn;
  };
  const Case cases[] = {
      {"dailyWin", "daily:2024-03-15", Leave::DailyWin, ScreenIds::CALENDAR},
      {"homeAfterGameOver", "challenge", Leave::HomeAfterGameOver, ScreenIds::MENU},
      {"lastLevelClaimed", "level:1", Leave::LastLevelClaimed, ScreenIds::MENU},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameScene scene;
    scene.StoreReturningPlayer();
    scene.Start(c.start);
    GameManager& game = scene.game();
    if (c.leave == Leave::LastLevelClaimed) {
      // Every level but the last one is won, and the last one is played.
      const int levels =
          static_cast<int>(DataGameContainer::Instance()->GetLevelsNormalData().size());
      game.GetDataInGame().lastLevel = levels - 1;
      game.SetGameMode(GameMode::LEVEL);
      game.PlayGameLastLevel();
    }
    if (c.leave != Leave::HomeAfterGameOver) {
      ASSERT_TRUE(scene.RunUntil([&] { return game.Playing(); }, 200));
    }
    ASSERT_TRUE(scene.RunUntil([&] { return ShownTrayPieces() > 0; }, 200));
    ASSERT_EQ(CurrentScreen(), ScreenIds::GAME);
    int returnedHome = 0;
    game.ReturnHome += [&] { ++returnedHome; };

    if (c.leave == Leave::HomeAfterGameOver) {
      game.GameOver();
      GameOverPopup& over = GameScene::PopupOf<GameOverPopup>("gameOver");
      ASSERT_TRUE(scene.RunUntil([&] { return over.isShowing && !over.isPlayingAnimation; }, 600));
      scene.Tap(*over.homeButton);
    } else {
      MeetTheGoals(game);
      ASSERT_TRUE(game.IsWinGame());
      ASSERT_TRUE(game.levelCompleteAnimation->activeSelf());
      if (c.leave == Leave::LastLevelClaimed) {
        WinPopup& win = GameScene::PopupOf<WinPopup>("win");
        ASSERT_TRUE(scene.RunUntil([&] { return win.isShowing && !win.isPlayingAnimation; }, 300));
        scene.Tap(*win.claimButton);
      }
    }
    ASSERT_TRUE(scene.RunUntil([&] { return CurrentScreen() == c.endsOn; }, 300));
    scene.StepSeconds(0.5f);

    EXPECT_EQ(returnedHome, 1);
    EXPECT_FALSE(game.Playing());
    for (const BoardContainer* board : game.boardPlaying)
      EXPECT_FALSE(board->gameObject().activeSelf()) << board->gameObject().name;
    EXPECT_EQ(ShownTrayPieces(), 0);
    EXPECT_FALSE(game.levelCompleteAnimation->activeSelf()) << "the level-complete banner";
    EXPECT_FALSE(game.effWin->gameObject().activeSelf());
    // The calendar shows its own header: the settings and the way back.
    EXPECT_EQ(ShownHeader(game),
              c.endsOn == std::string(ScreenIds::CALENDAR)
                  ? (std::set<int>{GameManager::kHeaderSettings, GameManager::kHeaderBack})
                  : (std::set<int>{GameManager::kHeaderGold, GameManager::kHeaderSettings,
                                   GameManager::kHeaderGift}));

    // The next game finds its board and a fresh tray.
    game.SetGameMode(GameMode::CHALLENGE);
    game.SetBoardType(BoardType::Classic_10x10);
    ScreenManager::Instance()->Show(ScreenIds::GAME);
    game.SetupGame(0);
    ASSERT_TRUE(scene.RunUntil([&] { return ShownTrayPieces() == 3; }, 120));
    scene.StepSeconds(0.5f);
    EXPECT_EQ(ShownTrayPieces(), 3);
    EXPECT_TRUE(game.GetCurrentBoard()->gameObject().activeSelf());
    EXPECT_EQ(returnedHome, 1);
  }
}

}  // namespace
}  // namespace quadrille::testing
