// Special blocks and ice in the game's own scene, on small level texts played as level 1: the
// hits a frozen block takes, the magnets' links, the colour blocks' states, goals below zero,
// the clock of a score goal, and saved games whose goals do not match their level.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "core/LogCapture.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "levels/CollectGoal.h"
#include "levels/CollectTarget.h"
#include "levels/ScoreTimeTarget.h"
#include "levels/TargetUI.h"
#include "playfield/BlockBoard.h"
#include "playfield/BlockObj.h"
#include "playfield/BoardContainer.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "playfield/TargetColorAction.h"
#include "support/LevelFixture.h"
#include "ui/PopupIds.h"

namespace quadrille::testing {
namespace {

constexpr int kStar = 7000;
constexpr int kColor = 8000;
constexpr int kMagnet = 9000;
constexpr int kIce = 10000;
constexpr int kRed = 0;

using Goals = std::vector<std::shared_ptr<Target>>;

class BlockTargetPlayTest : public ::testing::Test {
 protected:
  // Plays text as level 1 until its clock may run (the goals are in the header by then).
  void Play(const std::string& text) {
    scene().StoreReturningPlayer();
    scene().Build("level:1");
    UseLevelText(0, text);
    scene().Frame();
    ASSERT_TRUE(scene().RunUntil([&] { return game().Playing(); }, 300));
  }
  GameManager& game() { return scene().game(); }
  PlayingManager& playing() { return *PlayingManager::Instance(); }
  BlockBoard& Cell(int x, int y) {
    for (BlockBoard* cell : game().GetCurrentBoard()->GetBlocks()) {
      if (cell->x == x && cell->y == y) return *cell;
    }
    ADD_FAILURE() << "no cell " << x << "," << y;
    return *game().GetCurrentBoard()->GetBlocks().front();
  }
  CollectTarget& Goal(size_t i) {
    return dynamic_cast<CollectTarget&>(*game().GetCurrentLevelData()->targets.at(i));
  }
  // A block of id put down for good at (x, y), as a placed piece's block lands on the cell its
  // preview showed it in.
  void Place(int x, int y, int id) {
    BlockBoard& cell = Cell(x, y);
    cell.VisibleBlock(true);
    cell.EnterGrid();
    cell.PlaceBlock(true, std::make_shared<BlockData>(id));
  }
  // One destruction of the cells, as a placement's lines, run through the frames to its end.
  void Clear(const std::vector<BlockBoard*>& cells) {
    playing().DestroyBlock(cells, true);
    scene().StepSeconds(0.1f + 0.02f * static_cast<float>(cells.size()));
  }
  // A placement that completes no line has settled.
  void Settle() { Clear({}); }
  bool Shows(int x, int y) { return Cell(x, y).GetBlockData() != nullptr; }

  // A new game on a new store, for the next case of a table.
  void Fresh() {
    if (holder_ != nullptr) holder_->engine.reset();
    holder_ = std::make_unique<GameScene>();
  }
  GameScene& scene() {
    if (holder_ == nullptr) Fresh();
    return *holder_;
  }

 private:
  std::unique_ptr<GameScene> holder_;
};

// A frozen block takes a hit per layer before it goes; breaking the last layer counts for the
// ice goal, and a star then reports to the star goal.
TEST_F(BlockTargetPlayTest, IceTakesOneClearPerLayerBeforeTheBlockGoes) {
  struct Case {
    const char* name;
    int id;
    BlockStatusType status;
    int clearsToFree;
  };
  const Case cases[] = {{"starUnderTwoLayers", kStar, BlockStatusType::FULL_FREEZE, 2},
                        {"ordinaryBlockUnderOneLayer", kRed, BlockStatusType::HALF_FREEZE, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Play(LevelText(BoardType::Classic_8x8, TargetType::COLLECT,
                   {Collect(kStar, 2), Collect(kIce, 1)}, {{2, 3, c.id, c.status}, {6, 6, kStar}}));
    BlockBoard& cell = Cell(2, 3);
    for (int hit = 1; hit <= c.clearsToFree; ++hit) {
      Clear({&cell});
      ASSERT_TRUE(Shows(2, 3)) << "hit " << hit;
      const bool freed = hit == c.clearsToFree;
      EXPECT_EQ(cell.GetBlockData()->blockStatus,
                freed ? BlockStatusType::NORMAL : BlockStatusType::HALF_FREEZE);
      EXPECT_EQ(Goal(1).numComplete, freed ? 0 : 1) << "hit " << hit;
      EXPECT_EQ(Goal(0).numComplete, 2);
    }
    Clear({&cell});
    EXPECT_FALSE(Shows(2, 3));
    EXPECT_EQ(playing().GetGrid(2, 3), nullptr);
    EXPECT_EQ(Goal(0).numComplete, c.id == kStar ? 1 : 2) << "only the star counts as collected";
    EXPECT_EQ(Goal(1).numComplete, 0) << "the ice goal counts once";
  }
}

TEST_F(BlockTargetPlayTest, MagnetsLinkWithIceFreePartnersOnTheirLines) {
  struct Case {
    const char* name;
    std::vector<FixtureCell> board;
    std::vector<std::pair<int, int>> cleared;  // cells gone after the link
    int magnetsCollected;
  };
  const Case cases[] = {
      {"alone", {{3, 5, kRed}, {5, 0, kRed}}, {}, 0},
      {"pairedOnItsRow",
       {{3, 5, kRed}, {3, 7, kMagnet}, {5, 0, kRed}},
       {{3, 0}, {3, 5}, {3, 7}},
       2},
      {"partnerUnderIce", {{3, 5, kRed}, {3, 7, kMagnet, BlockStatusType::HALF_FREEZE}}, {}, 0},
      {"partnersOnBothLines",
       {{3, 5, kRed}, {3, 7, kMagnet}, {6, 0, kMagnet}, {1, 0, kRed}},
       {{3, 0}, {3, 5}, {3, 7}, {6, 0}, {1, 0}},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Play(LevelText(BoardType::Classic_8x8, TargetType::COLLECT, {Collect(kMagnet, 5)}, c.board));
    Place(3, 0, kMagnet);
    scene().StepSeconds(0.4f);
    EXPECT_TRUE(Shows(3, 0)) << "the link waits before its line goes";
    scene().StepSeconds(0.6f);
    for (const auto& [x, y] : c.cleared)
      EXPECT_FALSE(Shows(x, y)) << x << "," << y;
    if (c.cleared.empty()) {
      EXPECT_TRUE(Shows(3, 0));
      EXPECT_TRUE(Shows(3, 5));
    }
    EXPECT_EQ(Goal(0).numComplete, 5 - c.magnetsCollected);
  }
}

TEST_F(BlockTargetPlayTest, ColourBlocksStartAlikeSwitchAfterEveryPlacementAndCountOnlyWhenRight) {
  Play(LevelText(BoardType::Classic_8x8, TargetType::COLLECT, {Collect(kColor, 3, 0)},
                 {{1, 1, kColor}, {1, 4, kColor}, {5, 2, kColor}}));
  auto state = [&](int x, int y) {
    return Cell(x, y).blockTargetAction != nullptr &&
           Cell(x, y).blockTargetAction->IsColorCorrect();
  };
  const bool start = state(1, 1);
  EXPECT_EQ(state(1, 4), start);
  EXPECT_EQ(state(5, 2), start) << "laid out together, alike";

  // A colour block on a new piece draws its state; placed, it keeps it.
  int right = 0;
  for (int i = 0; i < 40; ++i) {
    GameObject& object = GameObject::Create("PieceColour");
    auto& piece = object.AddComponent<TargetColorAction>();
    piece.Setup(nullptr, {});
    right += piece.IsColorCorrect() ? 1 : 0;
  }
  EXPECT_GT(right, 0);
  EXPECT_LT(right, 40);
  game().SetColorTargetAction(!start);  // what the dragged piece's block reported
  Place(6, 6, kColor);
  EXPECT_EQ(state(6, 6), !start);

  Settle();
  EXPECT_EQ(state(1, 1), !start) << "every colour block switches after a placement";
  EXPECT_EQ(state(5, 2), !start);
  EXPECT_EQ(state(6, 6), start);

  // The right one is cleared in its right state; the clear is a placement's, so the wrong one
  // has turned right by then, and is cleared in that state.
  BlockBoard& rightNow = start ? Cell(6, 6) : Cell(1, 1);
  BlockBoard& wrongNow = start ? Cell(1, 1) : Cell(6, 6);
  const int owedBefore = Goal(0).numCollectOnPiece;
  Clear({&wrongNow});
  EXPECT_EQ(wrongNow.GetBlockData(), nullptr);
  EXPECT_EQ(Goal(0).numComplete, 3) << "a wrong colour counts nothing";
  EXPECT_EQ(Goal(0).numCollectOnPiece, owedBefore + 1) << "and another one is owed on a piece";
  ASSERT_FALSE(rightNow.blockTargetAction->IsColorCorrect()) << "switched by the clear";
  Settle();
  ASSERT_TRUE(rightNow.blockTargetAction->IsColorCorrect());
  Clear({&rightNow});
  EXPECT_EQ(Goal(0).numComplete, 2) << "a right colour counts";
  EXPECT_EQ(Goal(0).numCollectOnPiece, owedBefore + 1);
}

// A goal can go below zero: it stays met, its element shows the check mark, and the level is won
// once.
TEST_F(BlockTargetPlayTest, GoalsBelowZeroStayComplete) {
  Play(LevelText(BoardType::Classic_8x8, TargetType::COLLECT, {Collect(kStar, 1)},
                 {{4, 1, kStar}, {4, 6, kStar}}));
  TargetUI* element = game().FindTargetUI(kStar);
  ASSERT_NE(element, nullptr);
  Clear({&Cell(4, 1), &Cell(4, 6)});
  EXPECT_EQ(Goal(0).numComplete, -1);
  EXPECT_TRUE(Goal(0).CompleteTarget());
  ASSERT_TRUE(scene().RunUntil([&] { return element->checkMark->activeSelf(); }, 120))
      << "the icons land and the element counts";
  EXPECT_FALSE(element->numCompleteText->gameObject().activeSelf());
  EXPECT_TRUE(game().IsWinGame());
  ASSERT_TRUE(scene().RunUntil([&] { return GameScene::IsOpen(PopupIds::WIN); }, 200));
  EXPECT_EQ(GameScene::TimesOpen(PopupIds::WIN), 1);
}

// The clock of a score goal ends the game at 0, unless the score was reached first: a decided
// game stays decided.
TEST_F(BlockTargetPlayTest, TheScoreGoalEndsTheGameAtTimeZero) {
  struct Case {
    const char* name;
    int scoreRequest;
    bool gameOver;
  };
  for (const Case c : {Case{"scoreNotReached", 500, true}, Case{"scoreReachedFirst", 1, false}}) {
    SCOPED_TRACE(c.name);
    Fresh();
    Play(LevelText(BoardType::Classic_8x8, TargetType::SCORE_TIME,
                   {std::make_shared<ScoreTimeTarget>(c.scoreRequest, 0)}));
    if (!c.gameOver) game().UpdateScore(5);
    scene().StepSeconds(1.1f);
    EXPECT_EQ(game().IsGameOver(), c.gameOver);
    EXPECT_EQ(game().IsWinGame(), !c.gameOver);
  }
}

// Through the game's own fixed steps (one a frame here) the clock loses a second every 51
// steps, 1.02 s: what a step takes past the second is dropped, never carried.
TEST_F(BlockTargetPlayTest, TheScoreClockLosesASecondEveryFiftyOneFixedSteps) {
  Play(LevelText(BoardType::Classic_8x8, TargetType::SCORE_TIME,
                 {std::make_shared<ScoreTimeTarget>(500, 60)}));
  auto& goal = dynamic_cast<ScoreTimeTarget&>(*game().GetCurrentLevelData()->targets.at(0));
  std::vector<int64_t> ticks;
  int shown = goal.timeRemain;
  for (int frame = 0; frame < 220 && ticks.size() < 3; ++frame) {
    scene().engine->Frame(Engine::kFixedDeltaTime, {});
    if (goal.timeRemain == shown) continue;
    EXPECT_EQ(goal.timeRemain, shown - 1) << "one second at a time";
    shown = goal.timeRemain;
    ticks.push_back(scene().engine->fixedStepCount());
  }
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_EQ(ticks[1] - ticks[0], 51);
  EXPECT_EQ(ticks[2] - ticks[1], 51);
  ASSERT_NE(goal.timeText, nullptr);
  EXPECT_EQ(goal.timeText->text(), std::to_string(goal.timeRemain) + "s");
}

// A lost game keeps nothing more: a magnet link that clears its line after the clock ran out
// does not bring back the progress that the game-over popup cleared.
TEST_F(BlockTargetPlayTest, ALineClearedAfterTheGameIsLostKeepsNothing) {
  Play(LevelText(BoardType::Classic_8x8, TargetType::SCORE_TIME,
                 {std::make_shared<ScoreTimeTarget>(500, 1)}, {{3, 7, kMagnet}}));
  auto& goal = dynamic_cast<ScoreTimeTarget&>(*game().GetCurrentLevelData()->targets.at(0));
  goal.elapsedTime = 0.95f;  // the last second runs out in three steps
  Place(3, 0, kMagnet);      // and the link clears its line 0.5 s later
  ASSERT_TRUE(scene().RunUntil([] { return GameScene::IsOpen(PopupIds::GAME_OVER); }, 30));
  ASSERT_TRUE(Shows(3, 0));
  scene().StepSeconds(0.8f);
  ASSERT_FALSE(Shows(3, 0)) << "the link has cleared its line";
  EXPECT_EQ(scene().store.GetString("LevelProgress_0_0", "unset"), "");
}

// A piece of the tray that carries a goal block puts it on the board, and the goal has one
// block less to bring on pieces.
TEST_F(BlockTargetPlayTest, AGoalBlockPlacedFromTheTrayIsOneLessToComeOnPieces) {
  scene().StoreReturningPlayer();
  scene().Build("level:1");
  UseLevelText(0, LevelText(BoardType::Classic_8x8, TargetType::COLLECT, {Collect(kStar, 3, 2)}, {},
                            {PieceData{1, 0}, PieceData{7, 0}, PieceData{7, 3}}));
  scene().Frame();
  // Two batches without a goal block are owed one: the first batch surely carries it.
  PieceManager::Instance()->countFailedCreateTarget = 2;
  ASSERT_TRUE(scene().RunUntil([&] { return game().Playing(); }, 300));
  scene().StepSeconds(0.4f);  // the batch has slid into its slots
  Piece* carrier = nullptr;
  for (Piece* piece : PieceManager::Instance()->GetPiecesInGame()) {
    for (BlockObj* block : piece != nullptr ? piece->GetBlockObjs() : std::vector<BlockObj*>{}) {
      const BlockDataRef& data = block->GetBlockData();
      if (data != nullptr && data->id == kStar) carrier = piece;
    }
  }
  ASSERT_NE(carrier, nullptr) << "no tray piece carries the star";
  scene().DropOn(*carrier, Cell(3, 3));
  ASSERT_FALSE(carrier->gameObject().activeSelf()) << "placed";
  EXPECT_EQ(Goal(0).numCollectOnPiece, 1);
  int stars = 0;
  for (BlockBoard* cell : game().GetCurrentBoard()->GetBlocks())
    stars += playing().GetGrid(cell->x, cell->y) != nullptr && cell->GetBlockData()->id == kStar;
  EXPECT_EQ(stars, 1);
  EXPECT_EQ(Goal(0).numComplete, 3) << "placing it collects nothing";
}

TEST_F(BlockTargetPlayTest, ASavedGameWhoseGoalsDoNotMatchItsLevelIsKeptAside) {
  const std::string file = LevelText(BoardType::Classic_8x8, TargetType::COLLECT,
                                     {Collect(kStar, 3), Collect(kIce, 2)}, {{0, 0, kStar}});
  struct Case {
    const char* name;
    Goals goals;
  };
  const Case cases[] = {
      {"anotherBlock", {Collect(kMagnet, 3), Collect(kIce, 2)}},
      {"aGoalMore", {Collect(kStar, 3), Collect(kIce, 2), Collect(kColor, 1)}},
      {"moreToCollectThanTheLevelAsks", {Collect(kStar, 4), Collect(kIce, 2)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    const std::string saved = LevelText(BoardType::Classic_8x8, TargetType::COLLECT, c.goals);
    scene().store.SetString("LevelProgress_0_0", saved);
    Play(file);
    EXPECT_EQ(game().GetCurrentLevelData()->targets.size(), 2u);
    EXPECT_EQ(Goal(0).collectID, kStar);
    EXPECT_EQ(Goal(0).numComplete, 3) << "the level starts from its file";
    EXPECT_EQ(scene().store.GetString("LevelProgress_0_0.unreadable", ""), saved);
  }
}

TEST_F(BlockTargetPlayTest, AGoalOfABlockTheCatalogueLacksIsReportedAndTheLevelPlays) {
  scene().StoreReturningPlayer();
  scene().Build("level:1");
  UseLevelText(0, LevelText(BoardType::Classic_8x8, TargetType::COLLECT,
                            {Collect(4242, 2), Collect(kStar, 1)}, {{0, 0, kStar}}));
  LogCapture log;
  scene().Frame();
  ASSERT_TRUE(scene().RunUntil([&] { return game().Playing(); }, 300));
  EXPECT_TRUE(log.Has(LogLevel::Error, "Target Not Set In Game.Please Set Target"));
  TargetUI* element = game().FindTargetUI(4242);
  ASSERT_NE(element, nullptr);
  EXPECT_FALSE(element->icon->enabled()) << "an empty icon";
  EXPECT_FALSE(game().IsGameOver());
  Clear({&Cell(0, 0)});
  EXPECT_EQ(Goal(1).numComplete, 0) << "the other goals count as ever";
}

}  // namespace
}  // namespace quadrille::testing
