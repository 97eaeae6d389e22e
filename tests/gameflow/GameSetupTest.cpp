// Setting games up in the game's own scene: the level-start sequence and its timeline, the
// pending tutorial, the header of each kind of game, the goal displays, resuming and replaying
// a level; and the small services of the game manager (the double-tap guard, text).
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/ConstValue.h"
#include "engine/Text.h"
#include "gameflow/GameSceneFixture.h"
#include "gameflow/TargetPopup.h"
#include "levels/CollectTarget.h"
#include "levels/DataGameContainer.h"
#include "levels/ScoreTimeTarget.h"
#include "levels/TargetUI.h"
#include "playfield/BlockBoard.h"
#include "playfield/BoardContainer.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"
#include "presentation/AssetManager.h"
#include "support/SceneFixture.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille::testing {
namespace {

// Level `index` of the numbered list becomes a collect level with these goals, written the way
// the game writes level files.
void MakeCollectLevel(int index, const std::vector<CollectTarget>& goals) {
  LevelData* slot = DataGameContainer::Instance()->GetLevel(GameMode::LEVEL, index);
  ASSERT_NE(slot, nullptr);
  LevelData level;
  std::string error;
  ASSERT_TRUE(LevelData::ReadLevelText(slot->GetSourceText(), level, &error)) << error;
  level.targetType = TargetType::COLLECT;
  level.targets.clear();
  for (const CollectTarget& goal : goals)
    level.targets.push_back(std::make_shared<CollectTarget>(goal));
  level.ConvertToJsonData(true);
  slot->SetSourceText(JsonRecord::ToJson(level));
}

CollectTarget Goal(int id, int count) {
  CollectTarget goal;
  goal.collectID = id;
  goal.numComplete = count;
  return goal;
}

int FilledCells(GameManager& game) {
  int filled = 0;
  for (BlockBoard* cell : game.GetCurrentBoard()->GetBlocks())
    filled += cell->CanDestroy() ? 0 : 1;
  return filled;
}

// The targets popup shows the goals from the set-up; 1.3 s later it closes and the goals are
// checked; 0.5 s after that the clock may run.
TEST(GameSetupTest, LevelStartSequenceRunsOnItsTimeline) {
  GameScene scene;
  scene.StoreReturningPlayer();
  scene.Start("level:1");
  GameManager& game = scene.game();
  ASSERT_EQ(game.GetGameMode(), GameMode::LEVEL);
  ASSERT_NE(game.GetCurrentLevelData(), nullptr);
  EXPECT_EQ(game.GetCurrentLevelData()->id, 0);
  EXPECT_TRUE(game.GetCurrentBoard()->gameObject().activeSelf());
  EXPECT_TRUE(GameScene::IsOpen("targets"));
  EXPECT_EQ(GameScene::PopupOf<TargetPopup>("targets").titleText->text(), "Level 1");
  EXPECT_FALSE(game.Playing());

  scene.StepSeconds(1.25f);
  EXPECT_TRUE(GameScene::IsOpen("targets"));
  scene.StepSeconds(0.1f);  // 1.35 s
  EXPECT_FALSE(PopupManager::IsPopupOpen());
  EXPECT_FALSE(game.Playing()) << "the clock waits another 0.5 s";
  scene.StepSeconds(0.5f);  // 1.85 s
  EXPECT_TRUE(game.Playing());
}

// A new player's first numbered level starts the tutorial instead of the level's goals: its first
// step is under way, nothing is stored yet and the level plays at once. The other modes ignore
// the pending tutorial.
TEST(GameSetupTest, PendingTutorialRunsInANumberedLevelOnly) {
  struct Case {
    const char* start;
    bool tutorialRuns;
  };
  for (const Case& c :
       {Case{"level:1", true}, Case{"daily:2024-03-15", false}, Case{"challenge", false}}) {
    SCOPED_TRACE(c.start);
    GameScene scene;  // nothing stored: a new player, tutorial pending
    scene.Start(c.start);
    GameManager& game = scene.game();
    const TutorialManager& tutorial = *TutorialManager::Instance();
    EXPECT_EQ(tutorial.classicIndex, c.tutorialRuns ? 1 : 0);
    EXPECT_TRUE(game.GetDataInGame().tutorial);
    if (c.tutorialRuns) {
      EXPECT_TRUE(scene.store.GetString("DataInGame", "").empty()) << "nothing is stored";
      EXPECT_TRUE(game.Playing()) << "a tutorial level plays at once";
      EXPECT_EQ(game.GetBoardType(), tutorial.boardType);
    }
    // The tutorial holds the level's goals back; the challenge has no targets popup.
    EXPECT_EQ(GameScene::TimesOpen("targets"), std::string(c.start) == "daily:2024-03-15" ? 1 : 0);
  }
}

// Each kind of game shows its own header elements.
// A daily level whose goal is a score in a time.
constexpr int kScoreAndTimeDailyLevel = 67;

TEST(GameSetupTest, HeaderShowsTheElementsOfTheGame) {
  struct Case {
    const char* name;
    const char* start;
    bool collect;
    std::set<int> shown;
  };
  const Case cases[] = {
      {"challenge", "challenge", false, {0, 1, 3, 6, 7}},
      {"scoreAndTime", "level:1", false, {0, 1, 4, 6, 7}},
      {"collect", "level:1", true, {0, 1, 2, 6, 7}},
      {"dailyScoreAndTime", "daily:2024-03-08", false, {0, 1, 4, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameScene scene;
    scene.StoreReturningPlayer();
    scene.GiveDay("08-03-2024", kScoreAndTimeDailyLevel);
    scene.Build(c.start);
    if (c.collect) MakeCollectLevel(0, {Goal(ConstValue::STAR_TARGET_ID, 3)});
    scene.Frame();
    GameManager& game = scene.game();
    EXPECT_EQ(ShownHeader(game), c.shown);
    if (game.GetGameMode() != GameMode::CHALLENGE) {
      // Inside its element, the part of the level's kind of goal only.
      EXPECT_EQ(game.GetHeaderView().timeHeaderObj->activeSelf(), !c.collect);
      EXPECT_EQ(game.GetHeaderView().targetContainer->gameObject().activeSelf(), c.collect);
    }
    // The level's name shows in the numbered levels only, and so does the gift bar, which only
    // they fill (its element is shown, empty, in the others).
    const bool level = std::string(c.start).starts_with("level");
    EXPECT_EQ(game.GetHeaderView().levelsObj.front()->activeSelf(), level);
    EXPECT_EQ(game.GetHeaderView().giftBar->activeInHierarchy(), level);
    // Back on the menu, the bar is drawn again.
    ScreenManager::Instance()->Show(ScreenIds::MENU);
    scene.StepSeconds(0.5f);
    EXPECT_TRUE(game.GetHeaderView().giftBar->activeInHierarchy());
  }
}

// A collect goal already met gets no display; the others are built in goal order, move to the
// header when the targets popup closes and grow in from nothing there.
TEST(GameSetupTest, CollectGoalsGetDisplaysThatMoveToTheHeader) {
  GameScene scene;
  scene.StoreReturningPlayer();
  scene.Build("level:1");
  MakeCollectLevel(0, {Goal(ConstValue::STAR_TARGET_ID, 3), Goal(ConstValue::COLOR_TARGET_ID, 0),
                       Goal(ConstValue::MAGNET_TARGET_ID, 2)});
  scene.Frame();
  GameManager& game = scene.game();
  const std::vector<TargetUI*> displays = game.GetTargetUIs();
  ASSERT_EQ(displays.size(), 2u);
  EXPECT_EQ(displays[0]->GetTargetID(), ConstValue::STAR_TARGET_ID);
  EXPECT_EQ(displays[1]->GetTargetID(), ConstValue::MAGNET_TARGET_ID);
  EXPECT_EQ(displays[1]->numCompleteText->text(), "2");
  EXPECT_EQ(game.FindTargetUI(ConstValue::MAGNET_TARGET_ID), displays[1]);
  EXPECT_EQ(game.FindTargetUI(ConstValue::COLOR_TARGET_ID), nullptr);

  scene.StepSeconds(1.32f);
  for (TargetUI* display : displays) {
    EXPECT_EQ(display->transform().parent(), game.GetHeaderView().targetContainer);
    EXPECT_LT(display->transform().localScale().x, 0.5f) << "growing in";
  }
  scene.StepSeconds(0.5f);
  for (TargetUI* display : displays)
    EXPECT_NEAR(display->transform().localScale().x, 1.0f, 1e-4f);
  EXPECT_FALSE(game.IsWinGame());

  // The next game releases them to the pool, which hands the same ones out again.
  game.SetupGame(0);
  EXPECT_EQ(game.GetTargetUIs(), displays);
  EXPECT_EQ(AssetManager::Instance()->targetsUI.size(), 2u);
}

// A collect level with nothing left to collect is won once the targets popup closes.
TEST(GameSetupTest, LevelWithItsGoalsMetIsWonWhenTheGoalsReachTheHeader) {
  GameScene scene;
  scene.StoreReturningPlayer();
  scene.Build("level:1");
  MakeCollectLevel(0, {});
  scene.Frame();
  scene.StepSeconds(1.25f);
  EXPECT_FALSE(scene.game().IsWinGame());
  scene.StepSeconds(0.1f);
  EXPECT_TRUE(scene.game().IsWinGame());
}

// A level left in the middle comes back with its board and tray; one that was won before
// starts from its file, its saved game forgotten.
TEST(GameSetupTest, UnfinishedLevelResumesAndAWonOneStartsFresh) {
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "won before" : "unfinished");
    GameScene scene;
    scene.StoreReturningPlayer();
    scene.Start("level:1");
    scene.StepSeconds(2.0f);  // the tray is dealt
    GameManager& game = scene.game();
    const int fromFile = FilledCells(game);
    // A move as the play field saves it: one more block on the board, the tray as it stands.
    BlockBoard* empty = nullptr;
    for (BlockBoard* cell : game.GetCurrentBoard()->GetBlocks()) {
      if (cell->CanDestroy() && empty == nullptr) empty = cell;
    }
    ASSERT_NE(empty, nullptr);
    empty->Setup(std::make_shared<BlockData>(2));
    game.GetCurrentBoard()->SaveCurrentBoard();
    LevelData& level = *game.GetCurrentLevelData();
    std::array<PieceData, 3> tray{};
    for (int i = 0; i < 3; ++i) {
      const Piece* piece = PieceManager::Instance()->GetPiecesInGame()[static_cast<size_t>(i)];
      ASSERT_NE(piece, nullptr);
      tray[static_cast<size_t>(i)] = {piece->GetPieceID(), piece->GetCurrentRotation()};
    }
    level.pieces = tray;
    level.SaveLevelProgress();
    if (won) level.SaveLevelComplete();

    scene.Start("level:1");  // the game again, on the same store
    scene.StepSeconds(2.0f);
    GameManager& again = scene.game();
    EXPECT_EQ(FilledCells(again), won ? fromFile : fromFile + 1);
    EXPECT_EQ(scene.store.GetString("LevelProgress_0_0", "").empty(), won);
    if (!won) {
      for (int i = 0; i < 3; ++i) {
        const Piece* piece = PieceManager::Instance()->GetPiecesInGame()[static_cast<size_t>(i)];
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->GetPieceID(), tray[static_cast<size_t>(i)].pieceID) << "slot " << i;
      }
    }
  }
}

// The next level after a level file that is left out: the one after the gap, and after that the
// one after it, never a number the list does not have.
TEST(GameSetupTest, NextLevelGoesOnPastALevelFileLeftOut) {
  namespace fs = std::filesystem;
  const fs::path resources =
      fs::temp_directory_path() / ("quadrille-gap-" + std::to_string(getpid()));
  for (const auto& entry : fs::recursive_directory_iterator(QUADRILLE_TEST_RESOURCES)) {
    const fs::path target = resources / fs::relative(entry.path(), QUADRILLE_TEST_RESOURCES);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else {
      fs::create_symlink(entry.path(), target);
    }
  }
  const fs::path level2 = resources / "DataFile/Normal/level_2.json";
  fs::remove(level2);
  std::ofstream(level2) << "{ broken";

  for (const auto& [won, next] : {std::pair{1, 2}, std::pair{2, 3}}) {
    SCOPED_TRACE(won);
    GameScene scene;
    scene.StoreReturningPlayer();
    DataInGame record;
    ASSERT_TRUE(JsonRecord::FromJson(scene.store.GetString("DataInGame", ""), record));
    record.lastLevel = won;  // level 1 won; then level 3 won too
    scene.store.SetString("DataInGame", JsonRecord::ToJson(record));
    scene.Build("", GameScene::kToday, resources.string());
    scene.Frame();
    scene.game().SetGameMode(GameMode::LEVEL);
    scene.game().PlayGameLastLevel();
    ASSERT_NE(scene.game().GetCurrentLevelData(), nullptr);
    EXPECT_EQ(scene.game().GetCurrentLevelData()->id, next);
  }
  fs::remove_all(resources);
}

// A timed level left while its goals are still shown: nothing of its start sequence follows on
// the menu (no clock, no game over, no popup closed).
TEST(GameSetupTest, LeavingDuringTheStartSequenceEndsIt) {
  GameScene scene;
  scene.StoreReturningPlayer();
  scene.Start("level:1");
  GameManager& game = scene.game();
  ASSERT_EQ(game.GetCurrentLevelData()->targetType, TargetType::SCORE_TIME);
  scene.StepSeconds(0.3f);
  ScreenManager::Instance()->Show(ScreenIds::MENU);  // the game screen's Hide goes home
  scene.StepSeconds(0.1f);
  ASSERT_TRUE(game.HasLeftGame());
  PopupManager::Instance()->Show(PopupIds::SETTING);
  scene.StepSeconds(0.5f);
  const bool settingsOpen = PopupManager::IsPopupOpen();
  ASSERT_TRUE(settingsOpen);
  scene.StepSeconds(300.0f);  // longer than any level's clock
  EXPECT_FALSE(game.Playing());
  EXPECT_FALSE(game.IsGameOver());
  EXPECT_EQ(PopupManager::IsPopupOpen(), settingsOpen) << "the start sequence closed a popup";
}

// The guard holds for 0.2 s after a press that got through.
TEST(GameSetupTest, DoubleTapGuardHoldsForATwoTenthsSecond) {
  SceneFixture fixture;
  GameManager* game = nullptr;
  {
    Engine::ConstructionScope scope(fixture.engine);
    game = &GameObject::Create("GameManager").AddComponent<GameManager>();
  }
  fixture.StepFrames(1);
  EXPECT_FALSE(game->PrevDoubleClick());
  fixture.StepFrames(6);  // 0.1 s
  EXPECT_TRUE(game->PrevDoubleClick());
  fixture.StepFrames(7);  // past 0.2 s since the first press
  EXPECT_FALSE(game->PrevDoubleClick());
  EXPECT_TRUE(game->PrevDoubleClick());
}

TEST(GameSetupTest, TextHelpers) {
  const std::pair<int, const char*> twoDigits[] = {
      {0, "00"}, {7, "07"}, {9, "09"}, {10, "10"}, {12, "12"}};
  for (const auto& [number, text] : twoDigits)
    EXPECT_EQ(GameManager::ConvertNumber(number), text);

  const std::string tagged = GameManager::CreateTextColor("x 4", Color(1.0f, 0.5f, 0.0f, 1.0f));
  EXPECT_EQ(tagged, "<color=#FF8000FF>x 4</color>");
  // Our text reads it as one run of that colour.
  const std::vector<TextRun> runs = Text::ParseRichText(tagged, Color::White());
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].utf8, "x 4");
  EXPECT_NEAR(runs[0].color.g, 128.0f / 255.0f, 1e-3f);
}

}  // namespace
}  // namespace quadrille::testing
