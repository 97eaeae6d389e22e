// The three boosters on the game's own scene, bought through their buttons and used through the
// pointer on the tray, frame by frame: what each costs, what it does to the tray, when it ends,
// what is kept in the store, and the sales that are refused with nothing charged.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "core/PieceData.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "gameflow/BoosterManager.h"
#include "gameflow/GameManager.h"
#include "gameflow/GameOverPopup.h"
#include "gameflow/GameSceneFixture.h"
#include "levels/LevelData.h"
#include "levels/ScoreTimeTarget.h"
#include "playfield/Block.h"
#include "playfield/BlockBoard.h"
#include "playfield/BlockObj.h"
#include "playfield/BoardContainer.h"
#include "playfield/Piece.h"
#include "playfield/PieceCursor.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "ui/MessagePopup.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"

namespace quadrille {

// Trays in failure messages.
inline void PrintTo(const PieceData& data, std::ostream* out) {
  *out << "{" << data.pieceID << ", " << data.currentRotationIndex << "}";
}

namespace {

using testing::GameScene;
using Tray = std::array<PieceData, 3>;

// Catalogue pieces by their place: the single block (one layout), the two-block line (two), the
// small corner (four).
constexpr int kSingle = 0;
constexpr int kLine2 = 1;
constexpr int kCorner = 7;
constexpr int kPrice = 50;
constexpr int kMagnet = 9000;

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

  void TapPiece(Piece& piece) { scene.TapPiece(piece); }
  void DropOn(Piece& piece, BlockBoard& cell) { scene.DropOn(piece, cell); }
  // The same in a quarter of a second.
  void QuickDropOn(Piece& piece, BlockBoard& cell) { scene.DropOn(piece, cell, 7, 6); }
  BlockBoard& Cell(int x, int y) {
    for (BlockBoard* cell : scene.game().GetCurrentBoard()->GetBlocks()) {
      if (cell->x == x && cell->y == y) return *cell;
    }
    ADD_FAILURE() << "no cell " << x << "," << y;
    return *scene.game().GetCurrentBoard()->GetBlocks().front();
  }
  // Whether the cell shows a block.
  bool Filled(int x, int y) { return PlayingManager::Instance()->GetGrid(x, y) != nullptr; }
  int FilledCells() {
    int filled = 0;
    for (BlockBoard* cell : scene.game().GetCurrentBoard()->GetBlocks())
      filled += Filled(cell->x, cell->y) ? 1 : 0;
    return filled;
  }
  // The board with every cell whose x + y is even filled, and (x, y) kept free: a free cell of
  // it beside (x, y) makes room for the two-block line, and otherwise only single blocks fit.
  void Checkerboard(int freeX = -1, int freeY = -1) {
    const int normal = scene.game().GetBlockNormal()->id;
    for (BlockBoard* cell : scene.game().GetCurrentBoard()->GetBlocks()) {
      if ((cell->x + cell->y) % 2 == 0 && (cell->x != freeX || cell->y != freeY))
        cell->Setup(std::make_shared<BlockData>(normal));
    }
  }
  // The pointer goes down on the board at from (no piece there), slides over the piece and on
  // toward the cell, and lets go there, all within a third of a second.
  void SlideOver(Piece& piece, BlockBoard& from, BlockBoard& cell) {
    const Vector3 start = from.transform().position();
    const Vector3 over = piece.GetBlockObjs().front()->transform().position();
    const Vector3 drop = GameScene::DropPoint(piece, cell);
    scene.PointerAt(PlatformEvent::Type::PointerDown, start);
    for (int i = 1; i <= 6; ++i)
      scene.PointerAt(PlatformEvent::Type::PointerMove, Vector3::Lerp(start, over, i / 6.0f));
    scene.StepFrames(7);  // grown to the board's size, if it was picked up
    for (int i = 1; i <= 6; ++i)
      scene.PointerAt(PlatformEvent::Type::PointerMove, Vector3::Lerp(over, drop, i / 6.0f));
    scene.PointerAt(PlatformEvent::Type::PointerUp, drop);
  }
  Tray Shown() {
    Tray tray;
    for (int i = 0; i < 3; ++i) {
      const Piece* piece = Slot(i);
      tray[static_cast<size_t>(i)] =
          piece != nullptr && piece->gameObject().activeInHierarchy()
              ? PieceData{piece->GetPieceID(), piece->GetCurrentRotation()}
              : PieceData{-1, 0};
    }
    return tray;
  }
  // The game closed and opened again on the same store, back in level 1 with its tray dealt.
  Tray TrayAfterARestart() {
    scene.Build("level:1");
    EXPECT_TRUE(scene.RunUntil([&] { return Slot(0) != nullptr || Slot(2) != nullptr; }));
    scene.StepSeconds(0.7f);
    return Shown();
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

// A drag under the rotation booster that a pause ends (the window lost focus) ends as a drop
// would: after the pause a tap turns a piece again.
TEST_F(BoosterTest, APauseEndsARotationDragAsADropDoes) {
  StartLevel({PieceData{kLine2, 0}, PieceData{kCorner, 0}, PieceData{kSingle, 0}});
  scene.Tap(ButtonOf(BoosterManager::kRotation));
  Piece& dragged = *Slot(0);
  const Vector3 grab = dragged.GetBlockObjs().front()->transform().position();
  scene.PointerAt(PlatformEvent::Type::PointerDown, grab);
  scene.StepFrames(15);
  scene.PointerAt(PlatformEvent::Type::PointerMove, grab + Vector3(0.0f, 3.0f, 0.0f));
  scene.StepFrames(5);
  ASSERT_EQ(PlayingManager::Instance()->selectedPiece, &dragged);

  scene.Frame({{PlatformEvent::Type::FocusLost, 0.0f, 0.0f}});
  scene.PointerAt(PlatformEvent::Type::PointerUp, grab + Vector3(0.0f, 3.0f, 0.0f));
  scene.StepSeconds(0.5f);
  ASSERT_EQ(GameScene::TimesOpen(PopupIds::PAUSE), 1);
  scene.Tap(*GameScene::PopupOf<MessagePopup>(PopupIds::PAUSE).okButton);
  scene.StepSeconds(0.5f);
  TapPiece(*Slot(1));
  EXPECT_EQ(Slot(1)->GetCurrentRotation(), 1) << "the tap after the pause turns the piece";
  EXPECT_EQ(Slot(0)->GetCurrentRotation(), 0);
}

// The play keys under the boosters: R turns the framed piece only while the rotation booster is
// active, and a piece picked up and placed with the keys ends it; under the hammer, Confirm
// strikes the framed piece as a tap does.
TEST_F(BoosterTest, TheKeysTurnAndStrikeAsTapsDo) {
  StartLevel({PieceData{kLine2, 0}, PieceData{kCorner, 0}, PieceData{kSingle, 0}});
  PieceCursor& cursor = *scene.engine->FindObjectOfType<PieceCursor>();
  auto key = [&](PlayKey k) {
    PlatformEvent event;
    event.type = PlatformEvent::Type::KeyDown;
    event.key = k;
    scene.Frame({event});
  };
  key(PlayKey::Rotate);
  EXPECT_EQ(Slot(0)->GetCurrentRotation(), 0) << "no booster: R turns nothing";

  scene.Tap(ButtonOf(BoosterManager::kRotation));
  key(PlayKey::Right);
  ASSERT_EQ(cursor.slot(), 1);
  key(PlayKey::Rotate);
  EXPECT_EQ(Slot(1)->GetCurrentRotation(), 1);
  EXPECT_EQ(scene.game().GetCurrentLevelData()->pieces[1].currentRotationIndex, 1);
  EXPECT_EQ(boosters().boosterType, BoosterType::PIECE_ROTATION) << "a turn does not end it";
  key(PlayKey::Right);
  key(PlayKey::Confirm);
  ASSERT_TRUE(cursor.Holding());
  scene.StepSeconds(0.3f);
  ASSERT_TRUE(Slot(2)->CanPlacePiece) << "the board's middle takes the single block";
  key(PlayKey::Confirm);
  EXPECT_EQ(Slot(2), nullptr) << "placed";
  EXPECT_EQ(boosters().boosterType, BoosterType::NONE);
  EXPECT_EQ(Slot(1)->GetCurrentRotation(), 1);

  scene.StepSeconds(0.5f);
  scene.Tap(ButtonOf(BoosterManager::kHammer));
  ASSERT_EQ(boosters().boosterType, BoosterType::HAMMER);
  EXPECT_EQ(cursor.slot(), 1) << "the cursor went to the nearest piece left";
  key(PlayKey::Confirm);
  EXPECT_FALSE(cursor.Holding()) << "struck, not picked up";
  scene.StepSeconds(BoosterManager::kHammerDealDelay + 0.1f);
  ASSERT_NE(Slot(1), nullptr);
  EXPECT_EQ(Slot(1)->GetPieceID(), kSingle);
  EXPECT_EQ(Slot(0)->GetPieceID(), kLine2);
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

// From paying for new pieces to seeing them no piece can be placed: a move then would meet a
// tray drawn for the board before it, and its save would put the old tray back in the store.
// What is kept is what then shows, also over a restart.
TEST_F(BoosterTest, NoPieceGoesDownBetweenBuyingNewPiecesAndSeeingThem) {
  StartLevel({PieceData{kCorner, 0}, PieceData{kCorner, 1}, PieceData{kLine2, 0}});
  scene.Tap(ButtonOf(BoosterManager::kNewPieces));
  ASSERT_EQ(Gold(), 200 - kPrice);
  const Tray bought = scene.game().GetCurrentLevelData()->pieces;
  QuickDropOn(*Slot(2), Cell(0, 0));  // before the old tray goes, 0.3 s after the purchase
  EXPECT_EQ(FilledCells(), 0) << "placed while the bought tray was on its way";
  scene.StepSeconds(0.5f);
  EXPECT_EQ(Shown(), bought);
  EXPECT_TRUE(PlayingManager::Instance()->CanClickPiece) << "open again once it shows";
  EXPECT_EQ(TrayAfterARestart(), bought);
  EXPECT_EQ(Gold(), 200 - kPrice);
}

// A magnet link set off just before the purchase clears its line while the bought tray is on
// its way; the save at the end of that clear keeps the bought tray, not the one still shown.
TEST_F(BoosterTest, ASaveWhileTheBoughtTrayIsOnItsWayKeepsIt) {
  StartLevel({PieceData{kCorner, 0}, PieceData{kCorner, 1}, PieceData{kLine2, 0}});
  Cell(0, 0).Setup(std::make_shared<BlockData>(kMagnet));
  BlockBoard& partner = Cell(5, 0);
  partner.VisibleBlock(true);
  partner.EnterGrid();
  partner.PlaceBlock(true, std::make_shared<BlockData>(kMagnet));  // links 0.5 s later
  scene.StepSeconds(0.3f);
  scene.Tap(ButtonOf(BoosterManager::kNewPieces));
  ASSERT_EQ(Gold(), 200 - kPrice);
  const Tray bought = scene.game().GetCurrentLevelData()->pieces;
  scene.StepSeconds(0.3f);
  ASSERT_FALSE(Filled(0, 0)) << "the link has cleared its line";
  ASSERT_NE(Shown(), bought) << "and the bought tray is not shown yet";
  EXPECT_EQ(TrayAfterARestart(), bought);
}

// A press that begins beside a piece and slides onto it picks nothing up under the hammer, while
// it waits for a strike and while the strike deals the tray again: a piece carried off then
// would be handed back by the strike's deal.
TEST_F(BoosterTest, UnderTheHammerASlideOntoAPiecePicksNothingUp) {
  for (const bool striking : {false, true}) {
    SCOPED_TRACE(striking ? "during the strike" : "armed");
    StartLevel({PieceData{kCorner, 0}, PieceData{kLine2, 0}, PieceData{kLine2, 1}});
    scene.Tap(ButtonOf(BoosterManager::kHammer));
    ASSERT_EQ(boosters().boosterType, BoosterType::HAMMER);
    if (striking) TapPiece(*Slot(0));
    SlideOver(*Slot(2), Cell(4, 4), Cell(0, 0));
    EXPECT_EQ(FilledCells(), 0) << "placed under the hammer";
    EXPECT_EQ(PlayingManager::Instance()->selectedPiece, nullptr);
    scene.StepSeconds(BoosterManager::kHammerDealDelay + 0.1f);
    const Tray expected = striking ? Tray{PieceData{kSingle, 0}, {kLine2, 0}, {kLine2, 1}}
                                   : Tray{PieceData{kCorner, 0}, {kLine2, 0}, {kLine2, 1}};
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(boosters().boosterType, striking ? BoosterType::NONE : BoosterType::HAMMER);
  }
}

// A booster still armed when its game ends follows the player into the next game, but keeps the
// stuck-tray check off only while it can make a move: a tray that fits nowhere in any turn still
// ends the game.
TEST_F(BoosterTest, ABoosterArmedWhenTheGameEndsStaysArmedAndCannotLockTheNextOne) {
  StartLevel({PieceData{kLine2, 0}, PieceData{kCorner, 0}, PieceData{kCorner, 3}});
  scene.Tap(ButtonOf(BoosterManager::kRotation));
  ASSERT_EQ(boosters().boosterType, BoosterType::PIECE_ROTATION);
  auto& clock = dynamic_cast<ScoreTimeTarget&>(*scene.game().GetCurrentLevelData()->targets.at(0));
  clock.timeRemain = 1;
  auto& over = GameScene::PopupOf<GameOverPopup>(PopupIds::GAME_OVER);
  ASSERT_TRUE(scene.RunUntil([&] { return over.isShowing && !over.isPlayingAnimation; }, 300));
  scene.Tap(*over.replayButton);

  // What was paid for is kept: the rotation is still armed in the new game.
  EXPECT_EQ(boosters().boosterType, BoosterType::PIECE_ROTATION);
  EXPECT_EQ(Gold(), 200 - kPrice);
  // The new game's tray (dealt 1.5 s after its start) fits nowhere on a checkerboard, in no
  // turn either: the armed rotation cannot help, so the tray counts as stuck.
  scene.game().GetCurrentLevelData()->pieces = {PieceData{kLine2, 0}, PieceData{kCorner, 0},
                                                PieceData{kCorner, 3}};
  Checkerboard();
  EXPECT_TRUE(scene.RunUntil([] { return GameScene::IsOpen(PopupIds::OUT_OF_MOVE); }, 300));
}

// The rotation is sold only when a turn can make a move on the board as it is: bought right
// after a placement, before the tray's own fit tests have run again, it must not go by what they
// said before that placement, or it would be armed (and keep the stuck-tray check off) over a
// tray that fits nowhere in any turn.
TEST_F(BoosterTest, RotationIsRefusedWhenNoTurnFitsTheBoardAsItIsNow) {
  StartLevel({PieceData{kSingle, 0}, PieceData{kLine2, 0}, PieceData{kCorner, 0}});
  Checkerboard(4, 4);  // (4, 4) and the four cells around it free: the line and the corner fit
  PieceManager::Instance()->StartCheckPieceCanPlaceBoard(0.0f);
  scene.StepSeconds(0.2f);
  ASSERT_TRUE(Slot(1)->CanSeleted);
  DropOn(*Slot(0), Cell(4, 4));  // now every free cell stands alone
  ASSERT_TRUE(Filled(4, 4));
  scene.Tap(ButtonOf(BoosterManager::kRotation));
  EXPECT_EQ(Gold(), 200);
  EXPECT_EQ(boosters().boosterType, BoosterType::NONE);
  EXPECT_TRUE(scene.RunUntil([] { return GameScene::IsOpen(PopupIds::OUT_OF_MOVE); }, 120));
}

// A game won or lost while a bought or struck tray is on its way stays decided: no tray is dealt
// into it and input stays closed; a lost game's tray stays hidden, a won game keeps the back key
// off for its win.
TEST_F(BoosterTest, AGameDecidedWhileATrayIsOnItsWayGetsNoTray) {
  struct Case {
    const char* name;
    int booster;
    bool won;
  };
  const Case cases[] = {{"new pieces, lost", BoosterManager::kNewPieces, false},
                        {"new pieces, won", BoosterManager::kNewPieces, true},
                        {"hammer, lost", BoosterManager::kHammer, false},
                        {"hammer, won", BoosterManager::kHammer, true}};
  const Tray start = {PieceData{kCorner, 0}, PieceData{kLine2, 0}, PieceData{kLine2, 1}};
  const Tray hidden = {PieceData{-1, 0}, PieceData{-1, 0}, PieceData{-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartLevel(start);
    scene.Tap(ButtonOf(c.booster));
    ASSERT_EQ(Gold(), 200 - kPrice);
    if (c.booster == BoosterManager::kHammer) TapPiece(*Slot(0));
    auto& goal = dynamic_cast<ScoreTimeTarget&>(*scene.game().GetCurrentLevelData()->targets.at(0));
    if (c.won) {
      goal.currentScore = goal.scoreRequest - 1;
      scene.game().UpdateScore(1);
      ASSERT_TRUE(scene.game().IsWinGame());
    } else {
      goal.timeRemain = 1;
      goal.elapsedTime = 0.95f;
      ASSERT_TRUE(scene.RunUntil([&] { return scene.game().IsGameOver(); }, 5));
    }
    scene.StepSeconds(0.8f);
    EXPECT_FALSE(PlayingManager::Instance()->CanClickPiece);
    EXPECT_EQ(Shown(), c.won ? start : hidden);
    EXPECT_EQ(scene.game().IsWinGameAnimation(), c.won);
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
