// The game played without a pointer, in the game's own scene through the real frame step: the
// built-in player wins a level with the play keys alone, a piece held by an unplugged controller
// goes back to the tray, and keys pressed while a popup comes in do what taps do then: nothing.
#include <gtest/gtest.h>

#include <memory>

#include "app/AutoPlayer.h"
#include "engine/FocusNavigator.h"
#include "gameflow/GameSceneFixture.h"
#include "gameflow/OutOfMovePopup.h"
#include "playfield/BoardContainer.h"
#include "playfield/PieceCursor.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "ui/PopupIds.h"

namespace quadrille::testing {
namespace {

// Far more frames than the level below needs; reaching it means the game never ended.
constexpr int kKeyGameCap = 60 * 60 * 10;

PlatformEvent KeyDown(PlayKey key, bool fromController = false) {
  PlatformEvent event;
  event.type = PlatformEvent::Type::KeyDown;
  event.key = key;
  event.fromController = fromController;
  return event;
}

class KeyPlayTest : public ::testing::Test {
 protected:
  void Start(const std::string& start) {
    scene.StoreReturningPlayer();
    scene.Start(start);
    // The tray is dealt and has slid in.
    scene.StepSeconds(2.0f);
  }
  PieceCursor& Cursor() { return *scene.engine->FindObjectOfType<PieceCursor>(); }
  PlayingManager& Playing() { return *PlayingManager::Instance(); }
  int FilledCells() {
    int filled = 0;
    for (BlockBoard* cell : Playing().GetCurrentBoard()->GetBlocks())
      filled += cell->CanPlace() ? 0 : 1;
    return filled;
  }

  GameScene scene;
};

TEST_F(KeyPlayTest, TheBuiltInPlayerWinsALevelWithTheKeysAlone) {
  scene.StoreReturningPlayer();
  scene.Build("level:1");
  AutoPlayer player(*scene.engine, AutoPlayer::Hand::Keys);
  GameManager& game = scene.game();
  int frames = 0;
  bool claimed = false;
  // Until the won level's reward is claimed (the win popup has come and gone), or the game is
  // lost or the player gives up.
  while (!claimed && !game.IsGameOver() && !player.GaveUp()) {
    const bool winShown = GameScene::IsOpen(PopupIds::WIN);
    const PlatformEvents events = player.NextEvents();
    for (const PlatformEvent& e : events) {
      ASSERT_TRUE(e.type == PlatformEvent::Type::KeyDown || e.type == PlatformEvent::Type::Back)
          << "the player reached for the pointer";
    }
    scene.Frame(events);
    claimed = winShown && !GameScene::IsOpen(PopupIds::WIN);
    ASSERT_LT(++frames, kKeyGameCap) << "the game never ended";
  }
  EXPECT_TRUE(claimed) << "after " << player.placements() << " placements";
  EXPECT_GT(player.placements(), 0);
  scene.StepSeconds(1.0f);
  EXPECT_EQ(scene.store.GetInt("LevelComplete_0_0", 0), 1);
  EXPECT_EQ(scene.StoredRecord().lastLevel, 1) << "the next level is the one to play";
}

// A piece held by a controller that is unplugged goes back to its slot, and nothing lands; a
// piece held with the keyboard is not the controller's to let go, and Back puts it back.
TEST_F(KeyPlayTest, APieceHeldByAnUnpluggedControllerGoesBackToTheTray) {
  struct Case {
    const char* name;
    bool fromController;
  };
  for (const Case c : {Case{"controller", true}, Case{"keyboard", false}}) {
    SCOPED_TRACE(c.name);
    Start("challenge");
    const int filled = FilledCells();
    Piece* piece = Cursor().CursorPiece();
    ASSERT_NE(piece, nullptr);
    const Vector3 rest = piece->transform().localPosition();
    scene.Frame({KeyDown(PlayKey::Confirm, c.fromController)});
    ASSERT_TRUE(Cursor().Holding());
    scene.Frame({KeyDown(PlayKey::Up, c.fromController)});
    scene.StepSeconds(0.3f);  // grown, its landing place shown

    scene.Frame({{PlatformEvent::Type::ControllerRemoved}});
    EXPECT_EQ(Cursor().Holding(), !c.fromController);
    if (!c.fromController) {
      scene.Frame({{PlatformEvent::Type::Back}});
      EXPECT_FALSE(Cursor().Holding());
      EXPECT_FALSE(GameScene::IsOpen(PopupIds::SETTING)) << "the back press put the piece back";
    }
    scene.StepSeconds(0.3f);
    EXPECT_TRUE(piece->gameObject().activeSelf());
    EXPECT_LT(Vector3::Distance(piece->transform().localPosition(), rest), 1e-3f);
    EXPECT_NEAR(piece->transform().localScale().x, piece->originScale, 1e-3f);
    EXPECT_EQ(FilledCells(), filled);
    EXPECT_FALSE(Playing().IsDrag);
    // The next pick-up works as before.
    scene.Frame({KeyDown(PlayKey::Confirm)});
    EXPECT_TRUE(Cursor().Holding());
  }
}

TEST_F(KeyPlayTest, KeysWhileAPopupComesInAreIgnoredAsTapsAre) {
  Start("challenge");
  GameManager& game = scene.game();
  game.ResultGame(true);
  ASSERT_TRUE(GameScene::IsOpen(PopupIds::OUT_OF_MOVE));
  OutOfMovePopup& offer = GameScene::PopupOf<OutOfMovePopup>(PopupIds::OUT_OF_MOVE);
  FocusNavigator& focus = scene.engine->focusNavigator();
  // Tab to "no thanks" and press it, as quickly as keys go.
  int confirms = 0;
  auto refuseWithKeys = [&] {
    const bool onIt = focus.focused() == offer.refuseButton;
    confirms += onIt ? 1 : 0;
    scene.Frame({KeyDown(onIt ? PlayKey::Confirm : PlayKey::Next)});
  };
  int framesComingIn = 0;
  while (offer.isPlayingAnimation) {
    refuseWithKeys();
    ASSERT_LT(++framesComingIn, 600);
  }
  EXPECT_GT(confirms, 0) << "the button was pressed while the popup came in";
  scene.StepSeconds(0.2f);
  EXPECT_TRUE(GameScene::IsOpen(PopupIds::OUT_OF_MOVE));
  EXPECT_FALSE(game.IsGameOver());

  for (int i = 0; i < 20 && GameScene::IsOpen(PopupIds::OUT_OF_MOVE); ++i)
    refuseWithKeys();
  EXPECT_FALSE(GameScene::IsOpen(PopupIds::OUT_OF_MOVE));
  EXPECT_TRUE(scene.RunUntil([&] { return game.IsGameOver(); }, 60));
}

}  // namespace
}  // namespace quadrille::testing
