// The guided first game in the game's own scene: a step accepts only a placement that covers its
// cells and the tutorial finishes once; the hand follows the pointer's pick-ups and drops; going
// home abandons the tutorial and it starts over; a step without target cells and one with a short
// cell list; broken steps skip the tutorial; and the shipped tutorial played through by the
// built-in player, after which the level's goals are shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "core/ConstValue.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/SpriteRenderer.h"
#include "gameflow/BoosterManager.h"
#include "gameflow/GameSceneFixture.h"
#include "levels/CollectTarget.h"
#include "levels/ScoreTimeTarget.h"
#include "playfield/BoardContainer.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "scene/TutorialBuilder.h"
#include "support/LevelFixture.h"
#include "tutorial/TutorialBoardData.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupIds.h"

namespace quadrille::testing {
namespace {

constexpr int kSquare = 5;  // the 2 x 2 piece of the catalogue
constexpr int kSide = 10;   // the tutorial's board

// One step: the board's top rows as drawn (the rest empty) and one piece in the middle slot.
std::string Step(const std::vector<std::string>& rows, int piece = kSquare, int rotation = 0,
                 const std::string& extra = "") {
  std::string cells;
  for (const std::string& row : rows)
    cells += (cells.empty() ? "\"" : ",\"") + row + "\"";
  return R"({"name":"fixture","hint":"tutorialPlace","cells":[)" + cells +
         R"(],"tray":[{"pieceID":-1},{"pieceID":)" + std::to_string(piece) +
         R"(,"currentRotationIndex":)" + std::to_string(rotation) + R"(},{"pieceID":-1}],)" +
         R"("handSlot":1)" + extra + "}";
}

std::string Steps(const std::vector<std::string>& steps) {
  std::string list;
  for (const std::string& step : steps)
    list += (list.empty() ? "" : ",") + step;
  return R"({"boardType":1,"steps":[)" + list + "]}";
}

// The square's place in the fixture steps: the cells of the second and third row, columns 5-6.
const std::vector<std::string> kSquareTarget = {"..........", "....oo....", "....oo...."};

class TutorialTest : public ::testing::Test {
 protected:
  // A new player's first level, with the given steps instead of the shipped ones (none: the
  // shipped ones), started.
  void Start(const std::string& steps = "") {
    scene.Build("level:1");
    if (!steps.empty()) Replace(steps);
    TutorialManager::Instance()->FinishTutorial += [this] { ++finished; };
    scene.Frame();
  }
  void Replace(const std::string& steps) {
    TutorialBuilder::ReadSteps(*TutorialManager::Instance(), steps, "Tutorial.json",
                               scene.game().boardPlaying, *PieceManager::Instance());
  }
  TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
  BoardContainer& Board() {
    return *scene.game().boardPlaying[static_cast<size_t>(BoardType::Classic_10x10)];
  }
  // The cell drawn at that row (from the top) and column of a step's picture.
  BlockBoard& Cell(int row, int column) {
    return *Board().GetAllBlocks()[static_cast<size_t>((kSide - 1 - row) * kSide + column)];
  }
  Piece& TrayPiece() {
    // The tray is dealt 0.202 s after the step starts.
    EXPECT_TRUE(scene.RunUntil([] { return PieceManager::Instance()->GetPiecesInGame()[1]; }, 60));
    return *PieceManager::Instance()->GetPiecesInGame()[1];
  }
  bool HandShown() { return Tutorial().handObject->activeSelf(); }
  int PopupLayer() { return Tutorial().popupCanvas->sortingOrder; }
  // Waits for the piece in the middle slot to rest in its slot, then drops its first block on
  // the cell.
  void Drop(BlockBoard& cell) {
    Piece& piece = TrayPiece();
    scene.StepSeconds(0.5f);
    scene.DropOn(piece, cell);
  }

  GameScene scene;
  int finished = 0;
};

// A step refuses a placement that misses its cells and goes on; the one that covers them ends
// it, and with a single step the tutorial finishes once: the flag is cleared and stored, the
// popup layer goes back on top and the level starts on its own board with its goals.
TEST_F(TutorialTest, ASingleStepRefusesMissesAndFinishesOnce) {
  Start(Steps({Step(kSquareTarget)}));
  EXPECT_EQ(Tutorial().classicIndex, 1);
  EXPECT_EQ(PopupLayer(), Tutorial().layerPopupTutorial);
  EXPECT_TRUE(Tutorial().fadePopup->isShowing);
  EXPECT_FALSE(GameScene::IsOpen(PopupIds::TARGETS));

  Drop(Cell(7, 0));
  scene.StepSeconds(1.5f);
  EXPECT_TRUE(Cell(7, 0).CanDestroy()) << "a placement off the step's cells is refused";
  EXPECT_EQ(Tutorial().classicIndex, 1);
  EXPECT_FALSE(Tutorial().NextTutorial());

  Drop(Cell(1, 4));
  for (const auto& [row, column] : {std::pair{1, 4}, {1, 5}, {2, 4}, {2, 5}})
    EXPECT_FALSE(Cell(row, column).CanDestroy()) << row << "," << column;
  ASSERT_TRUE(scene.RunUntil([&] { return finished > 0; }, 120));
  EXPECT_FALSE(scene.StoredRecord().tutorial);
  EXPECT_EQ(PopupLayer(), Tutorial().layerPopupFinished);
  EXPECT_FALSE(HandShown());
  EXPECT_TRUE(GameScene::IsOpen(PopupIds::TARGETS));
  EXPECT_EQ(scene.game().GetBoardType(), BoardType::Classic_8x8) << "the level's own board";
  scene.StepSeconds(3.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(scene.game().TutorialMode());
}

// The hand shows half a second into a step and moves to the cells, over and over; picking the
// piece up hides it, letting go without placing brings it back at the tray; once the step has
// ended neither changes it.
TEST_F(TutorialTest, PickingUpAndDroppingHideAndShowTheHand) {
  Start(Steps({Step(kSquareTarget), Step(kSquareTarget)}));
  EXPECT_FALSE(HandShown());
  scene.StepSeconds(0.6f);
  ASSERT_TRUE(HandShown());
  const Vector3 from = Tutorial().from;
  const Vector3 to = Tutorial().to;
  float nearest = Vector3::Distance(from, to);
  bool startedOver = false;
  for (int i = 0; i < 60 * 6; ++i) {
    const Vector3 before = Tutorial().handObject->transform().position();
    scene.Frame();
    const Vector3 at = Tutorial().handObject->transform().position();
    nearest = std::min(nearest, Vector3::Distance(at, to));
    startedOver |= Vector3::Distance(before, to) < 1.0f && Vector3::Distance(at, from) < 1e-3f;
  }
  EXPECT_LT(nearest, 1.0f);
  EXPECT_TRUE(startedOver) << "the hand goes back to the tray once it arrives";

  Piece& piece = TrayPiece();
  const Vector3 grab = piece.GetBlockObjs().front()->transform().position();
  scene.PointerAt(PlatformEvent::Type::PointerDown, grab);
  EXPECT_FALSE(HandShown());
  scene.StepFrames(5);
  scene.PointerAt(PlatformEvent::Type::PointerUp, grab);
  EXPECT_TRUE(HandShown());
  EXPECT_LT(Vector3::Distance(Tutorial().handObject->transform().position(), from), 0.05f);

  scene.StepSeconds(0.5f);
  scene.DropOn(piece, Cell(1, 4));
  ASSERT_TRUE(scene.RunUntil([&] { return Tutorial().NextTutorial(); }, 120));
  EXPECT_FALSE(HandShown());
  Tutorial().Clicked(false);
  EXPECT_FALSE(HandShown());
  Tutorial().Clicked(true);
  EXPECT_FALSE(HandShown());
  // The next step brings it back.
  ASSERT_TRUE(scene.RunUntil([&] { return Tutorial().classicIndex == 2; }, 120));
  scene.StepSeconds(0.6f);
  EXPECT_TRUE(HandShown());
}

// Going home in the middle of a step abandons the tutorial with its flag kept: the popup layer,
// the darkening, the hand and the lifted cells are as before. The next numbered level starts it
// again from its first step.
TEST_F(TutorialTest, GoingHomeAbandonsItAndTheNextLevelStartsItAgain) {
  Start(Steps({Step({"..........", "....o....."}), Step(kSquareTarget)}));
  const int origin = Tutorial().LayerPopupOrigin();
  const int emptyOrder = Cell(2, 0).blockEmpty->sortingOrder;
  Drop(Cell(1, 4));
  ASSERT_TRUE(scene.RunUntil([&] { return Tutorial().classicIndex == 2; }, 150));
  EXPECT_NE(Cell(1, 4).blockEmpty->sortingOrder, emptyOrder) << "the second step's cell, lifted";

  scene.game().GoHome();
  scene.StepSeconds(1.0f);
  EXPECT_EQ(Tutorial().classicIndex, 0);
  EXPECT_EQ(PopupLayer(), origin);
  EXPECT_FALSE(Tutorial().fadePopup->isShowing);
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(Cell(1, 4).blockEmpty->sortingOrder, emptyOrder);
  EXPECT_TRUE(scene.game().GetDataInGame().tutorial);
  EXPECT_EQ(finished, 0);

  scene.game().SetGameMode(GameMode::LEVEL);
  scene.game().SetupGame(0);
  scene.Frame();
  EXPECT_EQ(Tutorial().classicIndex, 1);
  EXPECT_EQ(PopupLayer(), Tutorial().layerPopupTutorial);
  EXPECT_NE(Cell(1, 4).blockEmpty->sortingOrder, emptyOrder) << "the first step's cell again";
  EXPECT_EQ(Cell(2, 4).blockEmpty->sortingOrder, emptyOrder);
  EXPECT_EQ(Tutorial().LayerPopupOrigin(), origin);
}

// Leaving in the second between a step's end and the next step's start: the next step does not
// start behind the menu, and the tutorial is not finished.
TEST_F(TutorialTest, LeavingBetweenStepsStartsNothingBehindTheMenu) {
  Start(Steps({Step(kSquareTarget)}));
  Drop(Cell(1, 4));
  ASSERT_TRUE(scene.RunUntil([&] { return Tutorial().NextTutorial(); }, 120));
  scene.game().GoHome();
  scene.StepSeconds(1.5f);
  EXPECT_EQ(Tutorial().classicIndex, 0);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(Tutorial().fadePopup->isShowing);
  EXPECT_TRUE(scene.game().GetDataInGame().tutorial);
}

// A step without target cells takes the piece wherever it fits.
TEST_F(TutorialTest, AStepWithoutTargetsAcceptsAnyPlacement) {
  Start(Steps({Step({"#........."})}));
  ASSERT_TRUE(Tutorial().CurrentTutorialBoardData()->blocksBoardCanPlace.empty());
  EXPECT_TRUE(Tutorial().CanPlacePiece({}));
  Drop(Cell(6, 7));
  EXPECT_FALSE(Cell(6, 7).CanDestroy());
  ASSERT_TRUE(scene.RunUntil([&] { return finished > 0; }, 120));
}

// A step's cells are filled from its list in the board's cell order; the cells past the list's
// end stay empty and out of the play grid, while those within it are in it, filled or not.
TEST_F(TutorialTest, CellsPastTheStepsListStayEmptyAndOutOfTheGrid) {
  scene.Build("level:1");
  Replace(Steps({Step({"o........."})}));
  TutorialBoardData& step = *Tutorial().tutorialBoardDatasClassic.front();
  step.tutorialData = {true, false, true};
  scene.Frame();
  const std::vector<BlockBoard*>& cells = Board().GetAllBlocks();
  const PlayingManager& playing = *PlayingManager::Instance();
  EXPECT_FALSE(cells[0]->CanDestroy());
  EXPECT_TRUE(cells[1]->CanDestroy());
  EXPECT_FALSE(cells[2]->CanDestroy());
  for (size_t k = 0; k < 3; ++k)
    EXPECT_EQ(playing.GetGrid(cells[k]->x, cells[k]->y), cells[k]) << k;
  for (size_t k = 3; k < cells.size(); ++k) {
    ASSERT_TRUE(cells[k]->CanDestroy()) << k;
    ASSERT_EQ(playing.GetGrid(cells[k]->x, cells[k]->y), nullptr) << k;
  }
}

// Steps that name what the board or the catalogue lacks are refused at start-up with the step
// named, and the first level then starts at once with its goals instead of being stuck.
TEST_F(TutorialTest, BrokenStepsAreNamedAndTheTutorialIsSkipped) {
  struct Case {
    const char* what;
    std::string steps;
    std::string message;
  };
  const Case cases[] = {
      {"a piece past the catalogue", Steps({Step(kSquareTarget), Step(kSquareTarget, 99)}),
       "step 2 (\"fixture\"): tray slot 2 names piece 99"},
      {"a rotation the piece lacks", Steps({Step(kSquareTarget, kSquare, 1)}),
       "step 1 (\"fixture\"): tray slot 2 names rotation 1 of piece 5, which has 1"},
      {"a row past the board's side", Steps({Step({"...........o"})}),
       "step 1 (\"fixture\"): cells row 1 has 12 cells, but the board has 10 columns"},
      {"more rows than the board", Steps({Step(std::vector<std::string>(11, ".........."))}),
       "step 1 (\"fixture\"): cells has 11 rows, but the board has 10"},
      {"a mark that is no cell", Steps({Step({"...x......"})}),
       "step 1 (\"fixture\"): cells row 1 has 'x'"},
      {"an unknown hint",
       Steps({R"({"name":"fixture","hint":"nope","cells":[],"tray":[{"pieceID":5},{"pieceID":5},)"
              R"({"pieceID":5}],"handSlot":0})"}),
       "step 1 (\"fixture\"): hint \"nope\" is not a tutorial hint"},
      {"a board type the game lacks", R"({"boardType":7,"steps":[]})",
       "boardType 7 is no board of the game"},
      {"the hand at an empty slot", Steps({Step(kSquareTarget, kSquare, 0, R"(,"handSlot":0)")}),
       "step 1 (\"fixture\"): handSlot 0 holds no piece"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene.Build("level:1");
    Replace(c.steps);
    EXPECT_EQ(Tutorial().StepCount(), 0);
    EXPECT_NE(Tutorial().loadProblem.find("Tutorial.json: " + c.message), std::string::npos)
        << Tutorial().loadProblem;
  }
  // The last of them, played: the level's goals show at once.
  finished = 0;
  TutorialManager::Instance()->FinishTutorial += [this] { ++finished; };
  scene.Frame();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(GameScene::IsOpen(PopupIds::TARGETS));
  EXPECT_EQ(scene.game().GetBoardType(), BoardType::Classic_8x8);
}

// While the tutorial runs, the first level holds back what it does in play, whichever its goals:
// each step's tray shows at once in its slots (no slide-in) and without goal blocks, the used
// tray is not refilled, the clock of a timed goal stands, the back key does nothing, the booster
// buttons show that they sell nothing, and a placement stores neither the level's progress nor
// the player's record.
TEST_F(TutorialTest, TheLevelHoldsBackWhileTheTutorialRuns) {
  auto collect = std::make_shared<CollectTarget>();
  collect->collectID = ConstValue::STAR_TARGET_ID;
  collect->numComplete = 20;
  collect->numCollectOnPiece = 20;
  const struct {
    const char* name;
    std::string level;
  } cases[] = {
      {"collect", LevelText(BoardType::Classic_8x8, TargetType::COLLECT, {collect})},
      {"timed", LevelText(BoardType::Classic_8x8, TargetType::SCORE_TIME,
                          {std::make_shared<ScoreTimeTarget>(5000, 300)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene.store.DeleteKey("DataInGame");
    scene.Build("level:1");
    UseLevelText(0, c.level);
    scene.Frame();
    ASSERT_EQ(Tutorial().classicIndex, 1);
    auto timeLeft = [&] {
      const auto* clock =
          dynamic_cast<ScoreTimeTarget*>(scene.game().GetCurrentLevelData()->targets.at(0).get());
      return clock != nullptr ? clock->timeRemain : -1;
    };
    const int clockAtStart = timeLeft();
    for (int step = 1; step <= Tutorial().StepCount(); ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      ASSERT_TRUE(scene.RunUntil([&] { return Tutorial().classicIndex == step; }, 150));
      Piece& piece = TrayPiece();
      EXPECT_NEAR(piece.transform().localPosition().x, piece.GetRange().x, 1e-3f)
          << "dealt in its slot";
      EXPECT_EQ(piece.blockData, nullptr) << "a goal block on a tutorial piece";
      for (const Button* button : BoosterManager::Instance()->buttonsBooster)
        EXPECT_FALSE(button->IsInteractable()) << "a booster button that sells nothing responds";
      scene.StepSeconds(0.5f);
      scene.Frame({{PlatformEvent::Type::Back}});
      EXPECT_FALSE(PopupManager::IsPopupOpen()) << "the back key opened something";
      const std::vector<BlockBoard*>& targets =
          Tutorial().CurrentTutorialBoardData()->blocksBoardCanPlace;
      ASSERT_FALSE(targets.empty());
      // The shipped steps' pieces land with their first block on the first target cell.
      scene.DropOn(piece, *targets.front());
      ASSERT_TRUE(scene.RunUntil([&] { return Tutorial().NextTutorial(); }, 150));
      for (const Piece* slot : PieceManager::Instance()->GetPiecesInGame())
        EXPECT_EQ(slot, nullptr) << "the used tray was refilled";
      EXPECT_FALSE(scene.store.HasKey("LevelProgress_0_0"));
      EXPECT_FALSE(scene.store.HasKey("DataInGame"));
      EXPECT_EQ(timeLeft(), clockAtStart);
    }
    ASSERT_TRUE(scene.RunUntil([&] { return GameScene::IsOpen(PopupIds::TARGETS); }, 150));
    EXPECT_FALSE(scene.StoredRecord().tutorial);
    for (const Button* button : BoosterManager::Instance()->buttonsBooster)
      EXPECT_TRUE(button->IsInteractable()) << "the level's booster buttons respond";
  }
}

// The shipped tutorial played through by the built-in player with real pointer input: each step
// is done with one placement, the tutorial finishes once and the first level's goals open.
TEST_F(TutorialTest, TheBuiltInPlayerPlaysTheShippedTutorialThrough) {
  Start();
  const int steps = Tutorial().StepCount();
  ASSERT_GE(steps, 4);
  EXPECT_TRUE(Tutorial().loadProblem.empty()) << Tutorial().loadProblem;
  AutoPlayer player(*scene.engine);
  // A minute of play is far more than the steps need; running out of it fails the test.
  for (int frame = 0; frame < 60 * 60 && !GameScene::IsOpen(PopupIds::TARGETS); ++frame)
    scene.Frame(player.NextEvents());
  ASSERT_TRUE(GameScene::IsOpen(PopupIds::TARGETS))
      << "after " << player.placements() << " placements, step " << Tutorial().classicIndex;
  EXPECT_EQ(player.placements(), steps);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(scene.StoredRecord().tutorial);
  EXPECT_EQ(scene.game().GetBoardType(), BoardType::Classic_8x8);
  EXPECT_EQ(scene.game().GetCurrentLevelData()->id, 0);
}

}  // namespace
}  // namespace quadrille::testing
