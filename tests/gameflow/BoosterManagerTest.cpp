// The three boosters on the game's own scene, bought through their buttons and used through the
// pointer on the tray, frame by frame: what each costs, what it does to the tray, when it ends,
// what is kept in the store, and the sales that are refused with nothing charged.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/PieceData.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "gameflow/BoosterManager.h"
#include "gameflow/GameManager.h"
#include "gameflow/GameSceneFixture.h"
#include "levels/LevelData.h"
#include "playfield/Block.h"
#include "playfield/BlockBoard.h"
#include "playfield/BlockObj.h"
#include "playfield/BoardContainer.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"

namespace quadrille {
namespace {

using testing::GameScene;
using Tray = std::array<PieceData, 3>;

// Catalogue pieces by their place: the single block (one layout), the two-block line (two), the
// small corner (four).
constexpr int kSingle = 0;
constexpr int kLine2 = 1;
constexpr int kCorner = 7;
constexpr int kPrice = 50;

class BoosterTest : public ::testing::Test {
 protected:
  // Level 1 (8 x 8) for a returning player with this much gold and this first tray, once the
  // goals have moved to the header and the tray has settled.
  void StartLevel(const Tray& tray, int gold = 200) {
    scene.StoreReturningPlayer(gold);
    scene.Build("level:1");
    scene.Frame();
    // The tray is dealt from the level 1.5 s after the start: chosen before then.
    scene.game().GetCurrentLevelData()->pieces = tray;
    scene.StepSeconds(2.6f);
    ASSERT_FALSE(PopupManager::IsPopupOpen());
  }

  BoosterManager& boosters() { return *BoosterManager::Instance(); }
  Button& ButtonOf(int id) { return *boosters().buttonsBooster[static_cast<size_t>(id)]; }
  Piece* Slot(int i) { return PieceManager::Instance()->GetPiecesInGame()[static_cast<size_t>(i)]; }
  int Gold() { return scene.game().GetDataInGame().gold; }

  void PointerAt(PlatformEvent::Type type, Vector3 world) {
    const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
    scene.Frame({{type, screen.x, static_cast<float>(scene.engine->screenHeight()) - screen.y}});
  }
  // A short press on a tray piece, where its first block lies.
  void TapPiece(Piece& piece) {
    const Vector3 at = piece.GetBlockObjs().front()->transform().position();
    PointerAt(PlatformEvent::Type::PointerDown, at);
    PointerAt(PlatformEvent::Type::PointerUp, at);
  }
  // Picks the piece up, drags its first block over the cell and lets go.
  void DropOn(Piece& piece, BlockBoard& cell) {
    const Vector3 grab = piece.GetBlockObjs().front()->transform().position();
    PointerAt(PlatformEvent::Type::PointerDown, grab);
    scene.StepFrames(15);  // held long enough to be a drag, and grown to the board's size
    const Vector3 lift =
        piece.GetBlockObjs().front()->transform().position() - piece.transform().position();
    const Vector3 target =
        cell.transform().position() - lift - Vector3(0.0f, Piece::kSelectLift, 0.0f);
    for (int i = 1; i <= 12; ++i)
      PointerAt(PlatformEvent::Type::PointerMove, Vector3::Lerp(grab, target, i / 12.0f));
    PointerAt(PlatformEvent::Type::PointerUp, target);
  }
  BlockBoard& Cell(int x, int y) {
    for (BlockBoard* cell : scene.game().GetCurrentBoard()->GetBlocks()) {
      if (cell->x == x && cell->y == y) return *cell;
    }
    ADD_FAILURE() << "no cell " << x << "," << y;
    return *scene.game().GetCurrentBoard()->GetBlocks().front();
  }
  bool Shown(const std::vector<GameObject*>& markers, size_t i) {
    return markers[i] != nullptr && markers[i]->activeSelf();
  }

  GameScene scene;
};

// Struck in the middle with the first slot empty: 0.6 s later the first slot is still empty, the
// middle holds the first piece and the third is as it was; the new tray is kept with the level.
TEST_F(BoosterTest, HammerTurnsTheStruckPieceIntoTheFirstPiece) {
  StartLevel({PieceData{-1, 0}, PieceData{kCorner, 2}, PieceData{kLine2, 1}});
  ASSERT_EQ(Slot(0), nullptr);
  scene.Tap(ButtonOf(BoosterManager::kHammer));
  EXPECT_EQ(boosters().boosterType, BoosterType::HAMMER);
  EXPECT_EQ(Gold(), 200 - kPrice);
  EXPECT_EQ(scene.StoredRecord().gold, 200 - kPrice);
  EXPECT_FALSE(Shown(boosters().hammerObjs, 0));
  EXPECT_TRUE(Shown(boosters().hammerObjs, 1));
  EXPECT_TRUE(Shown(boosters().hammerObjs, 2));
  EXPECT_FALSE(ButtonOf(BoosterManager::kRotation).IsInteractable()) << "one booster at a time";

  const int sounds = scene.TimesPlayed("hammerbooster");
  TapPiece(*Slot(1));
  EXPECT_EQ(scene.TimesPlayed("hammerbooster"), sounds + 1);
  EXPECT_TRUE(scene.game().IsWinGameAnimation()) << "the back key waits for the new tray";
  EXPECT_FALSE(Shown(boosters().hammerObjs, 1));
  TapPiece(*Slot(2));  // a second strike while the first is under way changes nothing
  const LevelData& level = *scene.game().GetCurrentLevelData();
  EXPECT_EQ(level.pieces[1].pieceID, kSingle) << "kept before it is shown";

  scene.StepSeconds(BoosterManager::kHammerDealDelay);
  EXPECT_EQ(boosters().boosterType, BoosterType::NONE);
  EXPECT_FALSE(scene.game().IsWinGameAnimation());
  EXPECT_TRUE(ButtonOf(BoosterManager::kRotation).IsInteractable());
  EXPECT_EQ(Slot(0), nullptr);
  ASSERT_NE(Slot(1), nullptr);
  EXPECT_EQ(Slot(1)->GetPieceID(), kSingle);
  EXPECT_EQ(Slot(1)->GetCurrentRotation(), 0) << "the single block has one layout";
  ASSERT_NE(Slot(2), nullptr);
  EXPECT_EQ(Slot(2)->GetPieceID(), kLine2);
  EXPECT_EQ(Slot(2)->GetCurrentRotation(), 1);
  EXPECT_EQ(Gold(), 200 - kPrice) << "charged once";
}

// Rotation: two pieces turned by taps, a third placed; the placement ends the booster and the
// turned piece that is left keeps its rotation, in the tray and in the level's progress.
TEST_F(BoosterTest, RotationLastsUntilAPlacementAndTurnsStay) {
  StartLevel({PieceData{kLine2, 0}, PieceData{kCorner, 0}, PieceData{kSingle, 0}});
  scene.Tap(ButtonOf(BoosterManager::kRotation));
  ASSERT_EQ(boosters().boosterType, BoosterType::PIECE_ROTATION);
  EXPECT_EQ(Gold(), 200 - kPrice);
  EXPECT_TRUE(Shown(boosters().piecesRotation, 0));
  EXPECT_TRUE(Shown(boosters().piecesRotation, 1));
  EXPECT_FALSE(Shown(boosters().piecesRotation, 2)) << "one layout: nothing to turn";

  TapPiece(*Slot(0));
  TapPiece(*Slot(1));
  EXPECT_EQ(Slot(0)->GetCurrentRotation(), 1);
  EXPECT_EQ(Slot(1)->GetCurrentRotation(), 1);
  EXPECT_EQ(scene.game().GetCurrentLevelData()->pieces[1].currentRotationIndex, 1);
  EXPECT_EQ(boosters().boosterType, BoosterType::PIECE_ROTATION) << "taps do not end it";

  Piece& corner = *Slot(1);
  DropOn(*Slot(2), Cell(0, 0));
  EXPECT_EQ(Slot(2), nullptr) << "placed";
  EXPECT_EQ(boosters().boosterType, BoosterType::NONE);
  EXPECT_FALSE(Shown(boosters().piecesRotation, 0));
  EXPECT_FALSE(Shown(boosters().piecesRotation, 1));
  EXPECT_EQ(corner.RotateImageObj, nullptr);
  EXPECT_TRUE(ButtonOf(BoosterManager::kRotation).IsInteractable());
  scene.StepSeconds(0.5f);
  EXPECT_EQ(corner.GetCurrentRotation(), 1);
  EXPECT_EQ(scene.game().GetCurrentLevelData()->pieces[1].currentRotationIndex, 1);
  EXPECT_EQ(Gold(), 200 - kPrice);
}

// New pieces: paid at once, a tray of pieces that fit 0.3 s later even though moves were left,
// and the same tray and gold after a restart.
TEST_F(BoosterTest, NewPiecesAreDealtThatFitAndKeptOverARestart) {
  StartLevel({PieceData{kCorner, 0}, PieceData{kCorner, 1}, PieceData{kLine2, 0}});
  // A board with one free cell: only the single block fits.
  const int normal = scene.game().GetBlockNormal()->id;
  for (BlockBoard* cell : scene.game().GetCurrentBoard()->GetBlocks()) {
    if (cell->x != 3 || cell->y != 4) cell->Setup(std::make_shared<BlockData>(normal));
  }
  scene.Tap(ButtonOf(BoosterManager::kNewPieces));
  EXPECT_EQ(Gold(), 200 - kPrice);
  EXPECT_EQ(boosters().boosterType, BoosterType::NONE);
  scene.StepSeconds(0.8f);
  Tray dealt;
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(Slot(i), nullptr);
    EXPECT_EQ(Slot(i)->GetPieceID(), kSingle);
    EXPECT_TRUE(Slot(i)->CanSeleted);
    dealt[static_cast<size_t>(i)] = {Slot(i)->GetPieceID(), Slot(i)->GetCurrentRotation()};
  }
  EXPECT_FALSE(PopupManager::IsPopupOpen()) << "not taken for a stuck tray";

  scene.Build("level:1");
  ASSERT_TRUE(scene.RunUntil([&] { return Slot(0) != nullptr; }));
  EXPECT_EQ(Gold(), 200 - kPrice);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(Slot(i), nullptr);
    EXPECT_EQ(Slot(i)->GetPieceID(), dealt[static_cast<size_t>(i)].pieceID);
  }
}

// A game left in the moment between paying for new pieces and seeing them: the bought tray
// belongs to that game, so nothing is dealt into the screen the player went to.
TEST_F(BoosterTest, NewPiecesBoughtJustBeforeLeavingStayWithTheLeftGame) {
  StartLevel({PieceData{kCorner, 0}, PieceData{kCorner, 1}, PieceData{kLine2, 0}});
  scene.Tap(ButtonOf(BoosterManager::kNewPieces));
  ASSERT_EQ(Gold(), 200 - kPrice);
  scene.StepSeconds(0.1f);
  scene.game().GoHome();
  scene.StepSeconds(1.0f);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(Slot(i) == nullptr || !Slot(i)->gameObject().activeInHierarchy()) << "slot " << i;
}

// Sales that are refused charge nothing and start nothing; only the lack of gold pulses the
// gold counter.
TEST_F(BoosterTest, RefusedSalesChargeNothing) {
  struct Case {
    const char* name;
    int gold;
    Tray tray;
    int booster;
    bool popupOpen;
    bool pulses;
  };
  const Tray mixed = {PieceData{kLine2, 0}, PieceData{kCorner, 0}, PieceData{kCorner, 3}};
  const Tray singles = {PieceData{kSingle, 0}, PieceData{kSingle, 0}, PieceData{kSingle, 0}};
  const Case cases[] = {
      {"49 gold, new pieces", kPrice - 1, mixed, BoosterManager::kNewPieces, false, true},
      {"49 gold, rotation", kPrice - 1, mixed, BoosterManager::kRotation, false, true},
      {"49 gold, hammer", kPrice - 1, mixed, BoosterManager::kHammer, false, true},
      {"hammer on first pieces", 200, singles, BoosterManager::kHammer, false, false},
      {"rotation of one-layout pieces", 200, singles, BoosterManager::kRotation, false, false},
      {"a popup is open", 200, mixed, BoosterManager::kNewPieces, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartLevel(c.tray, c.gold);
    if (c.popupOpen) PopupManager::Instance()->Show(PopupIds::GAME_OVER);
    ASSERT_EQ(PopupManager::IsPopupOpen(), c.popupOpen);
    const Tray before = scene.game().GetCurrentLevelData()->pieces;
    boosters().OnEventUseBooster(c.booster);  // as the button does, also under a popup
    scene.StepFrames(6);
    EXPECT_EQ(Gold(), c.gold);
    EXPECT_EQ(scene.StoredRecord().gold, c.gold);
    EXPECT_EQ(boosters().boosterType, BoosterType::NONE);
    EXPECT_TRUE(ButtonOf(c.booster).IsInteractable());
    const RectTransform& counter = *scene.game().GetWallet().goldContainer;
    EXPECT_EQ(counter.transform().localScale().x > 1.01f, c.pulses);
    scene.StepSeconds(0.6f);
    EXPECT_EQ(scene.game().GetCurrentLevelData()->pieces[0].pieceID, before[0].pieceID)
        << "the tray stays";
  }
}

// A button that hears two presses in one frame sells once.
TEST_F(BoosterTest, TwoPressesInOneFrameChargeOnce) {
  StartLevel({PieceData{kLine2, 0}, PieceData{kCorner, 0}, PieceData{kCorner, 3}});
  Button& button = ButtonOf(BoosterManager::kNewPieces);
  button.onClick.Invoke();
  button.onClick.Invoke();
  scene.Frame();
  EXPECT_EQ(Gold(), 200 - kPrice);
  scene.StepSeconds(1.0f);
  EXPECT_EQ(Gold(), 200 - kPrice);
  EXPECT_EQ(scene.StoredRecord().gold, 200 - kPrice);
}

}  // namespace
}  // namespace quadrille
