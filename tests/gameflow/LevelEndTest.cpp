// The end of a game in the game's own scene: a score-and-time level won by placements or lost on
// time, the out-of-moves offers and the rescue, and what a win stores and offers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/AutoPlayer.h"
#include "daily/CalendarState.h"
#include "engine/Button.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "gameflow/GameOverPopup.h"
#include "gameflow/GameSceneFixture.h"
#include "gameflow/OutOfMovePopup.h"
#include "gameflow/WinPopup.h"
#include "levels/ScoreTimeTarget.h"
#include "playfield/BlockBoard.h"
#include "playfield/BoardContainer.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "ui/PopupIds.h"

namespace quadrille::testing {
namespace {

ScoreTimeTarget& ScoreGoal(GameManager& game) {
  return dynamic_cast<ScoreTimeTarget&>(*game.GetCurrentLevelData()->targets.at(0));
}

// A returning player's level (or daily) game, its start sequence over and the tray dealt.
void StartPlaying(GameScene& scene, const std::string& start) {
  scene.StoreReturningPlayer();
  scene.Start(start);
  ASSERT_TRUE(scene.RunUntil([&] { return scene.game().Playing(); }, 200));
  scene.StepSeconds(0.1f);
}

// The score the level asks for, reached by the next point scored.
void OnePointShort(GameManager& game) {
  ScoreTimeTarget& goal = ScoreGoal(game);
  goal.currentScore = goal.scoreRequest - 1;
}

// The built-in player places pieces through the pointer until the requested score is in: the
// level is won with time to spare, stored as won, and its clock stops.
TEST(LevelEndTest, ScoreAndTimeLevelIsWonByPlacementsBeforeTheClockRunsOut) {
  GameScene scene;
  StartPlaying(scene, "level:1");
  GameManager& game = scene.game();
  AutoPlayer player(*scene.engine);
  for (int frame = 0; frame < 3000 && !game.IsWinGame() && !game.IsGameOver(); ++frame)
    scene.Frame(player.NextEvents());
  ASSERT_TRUE(game.IsWinGame());
  EXPECT_GT(player.placements(), 0);
  const ScoreTimeTarget& goal = ScoreGoal(game);
  EXPECT_GE(goal.currentScore, goal.scoreRequest);
  EXPECT_GT(goal.timeRemain, 0);
  EXPECT_EQ(game.GetDataInGame().lastLevel, 1);
  EXPECT_EQ(scene.StoredRecord().lastLevel, 1);
  EXPECT_EQ(scene.store.GetInt("LevelComplete_0_0", 0), 1);
  EXPECT_TRUE(game.IsWinGameAnimation());
  EXPECT_FALSE(PlayingManager::Instance()->CanClickPiece);
  for (const Button* button : game.GetHeaderView().buttonsInGame)
    EXPECT_FALSE(button->interactable);

  const int timeAtWin = goal.timeRemain;
  scene.StepSeconds(1.2f);
  EXPECT_EQ(goal.timeRemain, timeAtWin) << "the clock stops at the win";
  EXPECT_TRUE(game.levelCompleteAnimation->activeSelf());
  EXPECT_NEAR(game.levelCompleteAnimation->transform().localScale().x, 1.0f, 1e-3f);
}

// With the time out the game is over, though pieces still fit; the game-over popup opens once,
// with the level's request, and the saved game is forgotten.
TEST(LevelEndTest, ScoreAndTimeLevelRunningOutOfTimeIsGameOver) {
  GameScene scene;
  scene.StoreReturningPlayer();
  scene.Start("level:1");
  GameManager& game = scene.game();
  ScoreGoal(game).timeRemain = 2;
  ASSERT_TRUE(scene.RunUntil([&] { return game.Playing(); }, 200));
  game.GetCurrentLevelData()->SaveLevelProgress();
  ASSERT_NE(scene.store.GetString("LevelProgress_0_0", ""), "");

  // 51 fixed steps make a second of the clock: two of them take 2.04 s.
  scene.StepSeconds(2.0f);
  EXPECT_FALSE(game.IsGameOver());
  EXPECT_EQ(game.GetHeaderView().timeText->text(), "1s");
  scene.StepSeconds(0.1f);
  EXPECT_TRUE(game.IsGameOver());
  EXPECT_EQ(game.GetHeaderView().timeText->text(), "0s");
  EXPECT_FALSE(PlayingManager::Instance()->CanClickPiece);

  ASSERT_TRUE(scene.RunUntil([&] { return game.IsGameOverShown(); }, 300));
  scene.Frame();  // the popup opens at the frame's settle point
  EXPECT_EQ(GameScene::TimesOpen("gameOver"), 1);
  EXPECT_EQ(GameScene::PopupOf<GameOverPopup>("gameOver").scoreTimeRequestText->text(),
            "Reach 60 scores in 120s");
  EXPECT_EQ(scene.store.GetString("LevelProgress_0_0", ""), "");
  scene.StepSeconds(1.1f);
  EXPECT_EQ(ScoreGoal(game).timeRemain, 0) << "no second game over";
  EXPECT_EQ(GameScene::TimesOpen("gameOver"), 1);
}

// A decided game stays decided. The clock runs out while the lines of the last move are still
// vanishing: their score reaches the goal after the game is over, and wins nothing (no win, no
// win popup, the level not marked won). And a won game is not lost by a game over that comes
// due after the win (the out-of-moves refusal, a clock tick).
TEST(LevelEndTest, DecidedGameStaysDecided) {
  for (const bool lostFirst : {true, false}) {
    SCOPED_TRACE(lostFirst ? "lines scored after the clock ran out" : "game over after a win");
    GameScene scene;
    scene.StoreReturningPlayer();
    scene.Start("level:1");
    GameManager& game = scene.game();
    ASSERT_TRUE(scene.RunUntil([&] { return game.Playing(); }, 200));
    scene.StepSeconds(0.1f);
    const int winsBefore = scene.TimesPlayed("win");
    ScoreTimeTarget& goal = ScoreGoal(game);
    OnePointShort(game);

    if (lostFirst) {
      // A full row on its way out, and the clock one fixed step from 0.
      std::vector<BlockBoard*> row;
      for (BlockBoard* cell : game.GetCurrentBoard()->GetBlocks()) {
        if (cell->x != 0) continue;
        cell->Setup(std::make_shared<BlockData>(0));
        row.push_back(cell);
      }
      goal.timeRemain = 1;
      goal.elapsedTime = 0.995f;
      PlayingManager::Instance()->DestroyBlock(row, true);
      ASSERT_TRUE(scene.RunUntil([&] { return game.IsGameOver(); }, 3));
      ASSERT_LT(goal.currentScore, goal.scoreRequest) << "the row is still vanishing";
      ASSERT_TRUE(scene.RunUntil([&] { return goal.currentScore >= goal.scoreRequest; }, 120));
    } else {
      game.UpdateScore(1);
      ASSERT_TRUE(game.IsWinGame());
      game.GameOver();
    }
    scene.StepSeconds(2.0f);

    EXPECT_EQ(game.IsGameOver(), lostFirst);
    EXPECT_EQ(game.IsWinGame(), !lostFirst);
    EXPECT_EQ(scene.TimesPlayed("win") - winsBefore, lostFirst ? 0 : 1);
    EXPECT_EQ(GameScene::TimesOpen("win"), lostFirst ? 0 : 1);
    EXPECT_EQ(GameScene::TimesOpen("gameOver"), lostFirst ? 1 : 0);
    EXPECT_EQ(scene.store.GetInt("LevelComplete_0_0", 0), lostFirst ? 0 : 1);
    EXPECT_EQ(game.GetDataInGame().lastLevel, lostFirst ? 0 : 1);
    EXPECT_EQ(game.IsWinGameAnimation(), !lostFirst);
  }
}

// Out of moves: the offer twice a game, then the game over. With another popup open it is not
// shown, and still counts.
TEST(LevelEndTest, OutOfMovesIsOfferedTwiceThenTheGameEnds) {
  struct Case {
    const char* name;
    bool otherPopupOpen;
    int events;
    int offersShown;
    int counted;
    bool gameOver;
  };
  const Case cases[] = {
      {"twoOffers", false, 2, 2, 2, false},
      {"thirdEnds", false, 3, 2, 2, true},
      {"pausedByAnotherPopup", true, 1, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameScene scene;
    scene.StoreReturningPlayer();
    scene.Start("challenge");
    scene.StepSeconds(0.5f);
    GameManager& game = scene.game();
    if (c.otherPopupOpen) PopupManager::Instance()->Show(PopupIds::MESSAGE);
    const int offersBefore = scene.TimesPlayed("outofmove");
    for (int i = 0; i < c.events; ++i) {
      game.ResultGame(true);
      scene.StepFrames(2);
      // Put aside for now, neither bought nor refused.
      if (GameScene::IsOpen("outofmove")) PopupManager::Instance()->Hide(true);
      scene.StepFrames(2);
    }
    EXPECT_EQ(scene.TimesPlayed("outofmove") - offersBefore, c.offersShown);
    EXPECT_EQ(game.GetCountOutOfMove(), c.counted);
    EXPECT_EQ(game.IsGameOver(), c.gameOver);
  }
}

// The rescue bought in the offer: a new tray of pieces that fit is dealt (on a checkerboard only
// single blocks do) and from then on the player may pick pieces again; the offers used so far
// still count.
TEST(LevelEndTest, RescueDealsANewTrayOfPiecesThatFit) {
  GameScene scene;
  scene.StoreReturningPlayer(250);
  scene.Build("challenge");
  scene.Frame();
  GameManager& game = scene.game();
  game.GetLevelChallenge().pieces = {{{1, 0}, {5, 0}, {9, 0}}};  // dealt 0.3 s after the start
  scene.StepSeconds(0.5f);
  for (BlockBoard* cell : game.GetCurrentBoard()->GetBlocks()) {
    if ((cell->x + cell->y) % 2 == 0) cell->Setup(std::make_shared<BlockData>(0));
  }
  PlayingManager& playing = *PlayingManager::Instance();
  game.ResultGame(true);
  OutOfMovePopup& offer = GameScene::PopupOf<OutOfMovePopup>("outofmove");
  ASSERT_TRUE(scene.RunUntil([&] { return offer.isShowing && !offer.isPlayingAnimation; }, 120));
  EXPECT_FALSE(playing.CanClickPiece);
  scene.Tap(*offer.goldButton);
  EXPECT_EQ(game.GetDataInGame().gold, 150) << "paid for";
  EXPECT_FALSE(GameScene::IsOpen("outofmove"));
  scene.StepSeconds(0.45f);
  EXPECT_FALSE(playing.CanClickPiece) << "the old tray goes at 0.3 s, the new one comes at 0.5 s";
  scene.StepSeconds(0.1f);
  EXPECT_TRUE(playing.CanClickPiece);
  scene.StepSeconds(0.6f);  // each new piece's fit tested after that
  for (const Piece* piece : PieceManager::Instance()->GetPiecesInGame()) {
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetPieceID(), 0);
    EXPECT_TRUE(piece->CanSeleted);
  }
  EXPECT_EQ(game.GetCountOutOfMove(), 1);
  EXPECT_FALSE(game.IsGameOver());
}

// Met goals win even when no piece fits, and use up no offer.
TEST(LevelEndTest, EndOfMovesWithTheGoalsMetWins) {
  GameScene scene;
  StartPlaying(scene, "level:1");
  GameManager& game = scene.game();
  ScoreTimeTarget& goal = ScoreGoal(game);
  goal.currentScore = goal.scoreRequest;
  game.ResultGame(true);
  EXPECT_TRUE(game.IsWinGame());
  EXPECT_EQ(game.GetCountOutOfMove(), 0);
  EXPECT_FALSE(game.IsGameOver());
}

// A first win counts one level more; winning a level again does not. Either way the win popup
// opens once, 1.7 s after the win, however often the goals are checked meanwhile.
TEST(LevelEndTest, WinCountsFirstWinsAndOpensTheWinPopupOnce) {
  for (const bool replay : {false, true}) {
    SCOPED_TRACE(replay ? "replayed" : "first win");
    GameScene scene;
    scene.StoreReturningPlayer();
    if (replay) scene.store.SetInt("LevelComplete_0_0", 1);
    scene.Start("level:1");
    ASSERT_TRUE(scene.RunUntil([&] { return scene.game().Playing(); }, 200));
    GameManager& game = scene.game();
    const int winsBefore = scene.TimesPlayed("win");
    OnePointShort(game);
    game.UpdateScore(1);  // a placement's score
    game.UpdateScore(8);  // its lines' score, checked again
    game.ResultGame(false);
    EXPECT_TRUE(game.IsWinGame());
    EXPECT_EQ(game.GetDataInGame().lastLevel, replay ? 0 : 1);
    EXPECT_EQ(scene.TimesPlayed("win") - winsBefore, 1);
    scene.StepSeconds(1.65f);
    EXPECT_FALSE(GameScene::IsOpen("win"));
    scene.StepSeconds(0.1f);
    EXPECT_EQ(GameScene::TimesOpen("win"), 1);
    if (!replay) {
      EXPECT_EQ(GameScene::PopupOf<WinPopup>("win").levelCompleteText->text(), "Level 1");
    }
    scene.StepSeconds(2.0f);
    EXPECT_EQ(GameScene::TimesOpen("win"), 1);
  }
}

// The win popup's claim: the level's reward of 5 gold flies in as three coins, kept in the
// record at once and shown as they land, paid once; then the next level starts.
TEST(LevelEndTest, ClaimingAWinPaysTheRewardOnceAndPlaysOn) {
  GameScene scene;
  StartPlaying(scene, "level:1");
  GameManager& game = scene.game();
  EXPECT_EQ(game.GOLD_LEVEL_COMPLETE_EARN_REWARD, 5);
  const int gold = game.GetDataInGame().gold;
  OnePointShort(game);
  game.UpdateScore(1);
  ASSERT_TRUE(game.IsWinGame());
  WinPopup& win = GameScene::PopupOf<WinPopup>("win");
  ASSERT_TRUE(scene.RunUntil([&] { return win.isShowing && !win.isPlayingAnimation; }, 300));
  EXPECT_TRUE(game.IsWinGameAnimation());
  scene.Tap(*win.claimButton);
  EXPECT_FALSE(game.IsWinGameAnimation());
  EXPECT_EQ(game.GetDataInGame().gold, gold + 5) << "kept while the coins are still flying";
  EXPECT_EQ(game.GetWallet().goldText->text(), std::to_string(gold)) << "shown when they land";
  scene.Tap(*win.claimButton);  // a second press pays nothing more
  ASSERT_TRUE(scene.RunUntil([&] { return !game.IsWinGame(); }, 300)) << "the next level";
  EXPECT_EQ(game.GetWallet().goldText->text(), std::to_string(gold + 5));
  EXPECT_EQ(scene.StoredRecord().gold, gold + 5);
  ASSERT_NE(game.GetCurrentLevelData(), nullptr);
  EXPECT_EQ(game.GetCurrentLevelData()->id, 1);
  scene.StepSeconds(3.0f);
  EXPECT_EQ(game.GetDataInGame().gold, gold + 5);
}

// A daily win stores the level's completion and the day's record, not the player record; the
// calendar is due 1.7 s later.
TEST(LevelEndTest, DailyWinStoresTheDay) {
  GameScene scene;
  scene.GiveDay("08-03-2024", 67);  // a score-and-time level
  StartPlaying(scene, "daily:2024-03-08");
  GameManager& game = scene.game();
  CalendarState& calendar = *CalendarState::Instance();
  const int id = game.GetCurrentLevelData()->id;
  EXPECT_EQ(calendar.NamePrefabDaily, "08-03-2024");
  const std::string record = scene.store.GetString("DataInGame", "");
  OnePointShort(game);
  game.UpdateScore(1);
  ASSERT_TRUE(game.IsWinGame());
  EXPECT_EQ(scene.store.GetInt("LevelComplete_" + std::to_string(id) + "_1", 0), 1);
  CalendarItemData day;
  ASSERT_TRUE(JsonRecord::FromJson(scene.store.GetString("08-03-2024", ""), day));
  EXPECT_TRUE(day.complete);
  EXPECT_EQ(day.levelIndex, id);
  EXPECT_EQ(calendar.DayComplete, 1);
  EXPECT_EQ(scene.store.GetString("DataInGame", ""), record);
  EXPECT_EQ(game.GetDataInGame().lastLevel, 0);
  EXPECT_FALSE(calendar.IsWinDaily);
  scene.StepSeconds(1.75f);
  EXPECT_TRUE(calendar.IsWinDaily);
}

}  // namespace
}  // namespace quadrille::testing
