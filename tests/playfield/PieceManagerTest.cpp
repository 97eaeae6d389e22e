// The tray: batches and the collect-goal block rule, the challenge queue, the pools, running out
// of moves and the rescue batch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/RandomSource.h"
#include "levels/CollectTarget.h"
#include "playfield/BoardGeometry.h"
#include "playfield/TrayTestScene.h"

namespace quadrille::testing {
namespace {

constexpr int kGoalId = 7000;

LevelData CollectLevel(int numCollectOnPiece, TargetType type = TargetType::COLLECT) {
  LevelData level(BoardType::Classic_8x8);
  level.targetType = type;
  auto goal = std::make_shared<CollectTarget>();
  goal->collectID = kGoalId;
  goal->numComplete = 5;
  goal->numCollectOnPiece = numCollectOnPiece;
  level.targets.push_back(goal);
  return level;
}

// The tray pieces that carry a goal block, and the id they carry.
std::vector<int> GoalBlocksInTray(const PieceManager& tray) {
  std::vector<int> ids;
  for (const Piece* piece : tray.GetPiecesInGame()) {
    if (piece != nullptr && piece->blockData) ids.push_back(piece->blockData->id);
  }
  return ids;
}

std::vector<int> TrayIds(const PieceManager& tray) {
  std::vector<int> ids;
  for (const Piece* piece : tray.GetPiecesInGame()) {
    ids.push_back(piece != nullptr ? piece->GetPieceID() : -1);
  }
  return ids;
}

void UseUpTray(PieceManager& tray) {
  for (Piece* piece : tray.GetPiecesInGame()) {
    if (piece != nullptr) TrayTestScene::HideWithClone(*piece);
  }
}

// Leaves only isolated empty cells on the 10 x 10 board: one block fits, nothing larger.
void FillCheckerboard(TrayTestScene& scene) {
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) {
      if ((x + y) % 2 == 0) scene.Fill(BoardType::Classic_10x10, x, y);
    }
  }
}

// Leaves only the bottom row of the 10 x 10 board empty.
void FillAllButRowZero(TrayTestScene& scene) {
  for (int x = 1; x < 10; ++x) {
    for (int y = 0; y < 10; ++y)
      scene.Fill(BoardType::Classic_10x10, x, y);
  }
}

// ---- the collect-goal block rule
// -----------------------------------------------------------------

struct GoalRuleCase {
  const char* name;
  GameMode mode;
  bool tutorialFlag;
  TargetType targetType;
  int numCollectOnPiece;
  bool ruleApplies;
};

class CollectGoalRuleTest : public ::testing::TestWithParam<GoalRuleCase> {};

// Over a long run of batches, each batch carries a goal block exactly when the rule says so,
// computed from the counters before the batch and the draw r the batch makes first (read from a
// copy of the random source): r <= 75 or two misses before, and never after a hit.
TEST_P(CollectGoalRuleTest, EachBatchFollowsTheRule) {
  const GoalRuleCase& c = GetParam();
  TrayTestScene scene(7);
  LevelData level = CollectLevel(c.numCollectOnPiece, c.targetType);
  scene.PlayLevel(&level, c.mode, BoardType::Classic_8x8, c.tutorialFlag);

  int hits = 0;
  int chanceMisses = 0;  // misses decided by r alone
  int forcedHits = 0;    // hits owed after two misses
  bool previousHit = false;
  int missesInARow = 0;
  for (int batch = 0; batch < 80; ++batch) {
    const int failed = scene.tray->countFailedCreateTarget;
    const int success = scene.tray->countSuccessCreateTarget;
    RandomSource peek = scene.engine().random();
    const float r = peek.Range(0.0f, 100.0f);
    const bool expected = c.ruleApplies && (failed > 1 || r <= 75.0f) && success <= 0;

    scene.tray->CreateNewPieces(true, {}, false);
    const std::vector<int> goals = GoalBlocksInTray(*scene.tray);
    ASSERT_EQ(goals.size(), expected ? 1u : 0u) << c.name << " batch " << batch << " r " << r;
    if (expected) {
      EXPECT_EQ(goals[0], kGoalId);
      EXPECT_EQ(scene.tray->countFailedCreateTarget, 0);
      EXPECT_EQ(scene.tray->countSuccessCreateTarget, success + 1);
      EXPECT_FALSE(previousHit) << "two batches in a row carried a goal block";
      ++hits;
      if (failed > 1 && r > 75.0f) ++forcedHits;
      missesInARow = 0;
    } else if (c.ruleApplies) {
      EXPECT_EQ(scene.tray->countFailedCreateTarget, failed + 1);
      EXPECT_EQ(scene.tray->countSuccessCreateTarget, 0);
      if (!previousHit) ++chanceMisses;
      EXPECT_LT(++missesInARow, 3) << "a third batch in a row without a goal block";
    } else {
      EXPECT_EQ(scene.tray->countFailedCreateTarget, failed) << "counters left alone";
      EXPECT_EQ(scene.tray->countSuccessCreateTarget, success);
    }
    previousHit = expected;
    UseUpTray(*scene.tray);
  }
  if (c.ruleApplies) {
    // The run went through every branch of the rule.
    EXPECT_GT(hits, 0);
    EXPECT_GT(chanceMisses, 0);
    EXPECT_GT(forcedHits, 0);
  } else {
    EXPECT_EQ(hits, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Batches, CollectGoalRuleTest,
    ::testing::Values(
        GoalRuleCase{"level", GameMode::LEVEL, false, TargetType::COLLECT, 2, true},
        GoalRuleCase{"daily", GameMode::DAILY, true, TargetType::COLLECT, 1, true},
        GoalRuleCase{"nothingLeftOnPieces", GameMode::LEVEL, false, TargetType::COLLECT, 0, false},
        GoalRuleCase{"scoreGoal", GameMode::LEVEL, false, TargetType::SCORE_TIME, 2, false},
        GoalRuleCase{"tutorial", GameMode::LEVEL, true, TargetType::COLLECT, 2, false},
        GoalRuleCase{"challenge", GameMode::CHALLENGE, false, TargetType::COLLECT, 2, false}),
    [](const auto& param) { return std::string(param.param.name); });

// The rescue sets the counters so that a goal block comes at once: half of the time the rescue
// batch itself carries one; otherwise it carries none and the next random batch must.
TEST(PieceManagerTest, RescueOwesTheNextBatchAGoalBlock) {
  std::set<bool> branches;
  for (uint64_t seed = 1; seed <= 12 && branches.size() < 2; ++seed) {
    TrayTestScene scene(seed);
    LevelData level = CollectLevel(3);
    scene.PlayLevel(&level, GameMode::LEVEL, BoardType::Classic_8x8);
    scene.tray->CreateNewPieces(true, {}, true);
    UseUpTray(*scene.tray);
    scene.tray->countFailedCreateTarget = 0;
    scene.tray->countSuccessCreateTarget = 1;  // the last batch carried one

    scene.tray->OutOfMove();
    scene.StepSeconds(0.25f);
    const bool rescueCarries = GoalBlocksInTray(*scene.tray).size() == 1;
    branches.insert(rescueCarries);
    if (rescueCarries) {
      EXPECT_EQ(scene.tray->countFailedCreateTarget, 0);
      EXPECT_EQ(scene.tray->countSuccessCreateTarget, 1);
      continue;
    }
    EXPECT_EQ(scene.tray->countFailedCreateTarget, 2) << "seed " << seed;
    EXPECT_EQ(scene.tray->countSuccessCreateTarget, 0);
    UseUpTray(*scene.tray);
    scene.tray->CreateNewPieces(true, {}, false);
    EXPECT_EQ(GoalBlocksInTray(*scene.tray).size(), 1u) << "seed " << seed;
  }
  EXPECT_EQ(branches.size(), 2u) << "both halves of the rescue draw were seen";
}

// ---- batches in levels, saved trays
// ----------------------------------------------------------------

// In levels a batch lives until its three pieces are used; the next slides in from the right.
// In the tutorial the tray leaves the refill to the tutorial.
TEST(PieceManagerTest, LevelBatchIsReplacedOnlyAfterItsThirdPiece) {
  for (const bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "tutorial" : "level");
    TrayTestScene scene;
    LevelData level = CollectLevel(0);
    scene.PlayLevel(&level, GameMode::LEVEL, BoardType::Classic_8x8, tutorial);
    const std::array<PieceData, 3> first{{{0, 0}, {1, 0}, {5, 0}}};
    scene.tray->CreateNewPieces(false, first, true);
    const auto used = scene.tray->GetPiecesInGame();

    for (int i = 0; i < 3; ++i) {
      Piece& piece = *used[static_cast<size_t>(i)];
      TrayTestScene::HideWithClone(piece);
      scene.tray->PlacePieceSuccess(piece, false);
      if (i == 2 && !tutorial) break;
      EXPECT_EQ(scene.tray->GetPiecesInGame()[static_cast<size_t>(i)], nullptr);
      for (size_t later = static_cast<size_t>(i) + 1; later < 3; ++later) {
        EXPECT_EQ(scene.tray->GetPiecesInGame()[later], used[later]) << "unused slots stay";
      }
    }
    if (tutorial) {
      EXPECT_EQ(TrayIds(*scene.tray), (std::vector<int>{-1, -1, -1}));
      continue;
    }
    for (int i = 0; i < 3; ++i) {
      const Piece* piece = scene.tray->GetPiecesInGame()[static_cast<size_t>(i)];
      ASSERT_NE(piece, nullptr);
      EXPECT_FLOAT_EQ(piece->transform().localPosition().x, 1000.0f * static_cast<float>(i + 1));
    }
    scene.StepSeconds(0.65f);
    for (const Piece* piece : scene.tray->GetPiecesInGame()) {
      EXPECT_NEAR(piece->transform().localPosition().x, piece->GetRange().x, 1e-4f);
      EXPECT_NEAR(piece->transform().localPosition().y, piece->GetRange().y, 1e-4f);
    }
  }
}

// A level's saved tray comes back at the start; an empty slot counts as used, and a tray
// saved empty is replaced by a random batch.
TEST(PieceManagerTest, SavedTrayIsRestoredAtLevelStart) {
  struct Case {
    std::array<PieceData, 3> saved;
    std::vector<int> ids;  // -2: any piece
    int countPieceOnBoard;
  };
  const Case cases[] = {
      {{{{2, 1}, {-1, 0}, {7, 3}}}, {2, -1, 7}, 1},
      {{{{-1, 0}, {-1, 0}, {4, 0}}}, {-1, -1, 4}, 2},
      {{{{-1, 0}, {-1, 0}, {-1, 0}}}, {-2, -2, -2}, 0},
  };
  for (const Case& c : cases) {
    TrayTestScene scene;
    scene.StartChallenge(c.saved);
    const auto& slots = scene.tray->GetPiecesInGame();
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      if (c.ids[i] == -2) {
        EXPECT_NE(slots[i], nullptr);
      } else if (c.ids[i] == -1) {
        EXPECT_EQ(slots[i], nullptr);
      } else {
        ASSERT_NE(slots[i], nullptr);
        EXPECT_EQ(slots[i]->GetPieceID(), c.ids[i]);
        EXPECT_EQ(slots[i]->GetCurrentRotation(), c.saved[i].currentRotationIndex);
        EXPECT_EQ(slots[i]->PieceIndex, static_cast<int>(i));
      }
    }
    EXPECT_EQ(scene.tray->countPieceOnBoard, c.countPieceOnBoard);
  }
}

// ---- the challenge queue
// ---------------------------------------------------------------------------

// Using a slot moves the pieces right of it one slot left; a new piece enters the last slot
// from the entry point and slides to its place.
TEST(PieceManagerTest, ChallengeQueueShiftsLeftAndEntersOnTheRight) {
  for (int usedSlot = 0; usedSlot < 3; ++usedSlot) {
    SCOPED_TRACE(usedSlot);
    TrayTestScene scene;
    scene.StartChallenge({{{0, 0}, {1, 0}, {5, 0}}});
    const auto before = scene.tray->GetPiecesInGame();
    Piece& used = *before[static_cast<size_t>(usedSlot)];
    TrayTestScene::HideWithClone(used);
    scene.tray->PlacePieceSuccess(used, false);

    std::vector<Piece*> expected;
    for (int i = 0; i < 3; ++i) {
      if (i != usedSlot) expected.push_back(before[static_cast<size_t>(i)]);
    }
    const auto& after = scene.tray->GetPiecesInGame();
    for (size_t i = 0; i < 3; ++i) {
      ASSERT_NE(after[i], nullptr);
      EXPECT_EQ(after[i]->PieceIndex, static_cast<int>(i));
      EXPECT_EQ(after[i]->transform().parent(), scene.tray->pointsPlaceBlock[i]);
      if (i < 2) {
        EXPECT_EQ(after[i], expected[i]);
      }
    }
    Piece& entered = *after[2];
    EXPECT_TRUE(entered.gameObject().activeSelf());
    EXPECT_NEAR(entered.transform().position().x, TrayBuilder::kNextPieceX, 1e-3f)
        << "the new piece starts at the entry point";
    scene.StepSeconds(0.15f);
    for (const Piece* piece : after) {
      EXPECT_NEAR(piece->transform().localPosition().x, piece->GetRange().x, 1e-4f);
    }
    EXPECT_EQ(scene.tray->countPieceOnBoard, 1);
  }
}

// ---- the pools
// -------------------------------------------------------------------------------------

// Any hidden pooled piece of a shape is reused, the first one first; a new one is made only
// while every piece of that shape is shown.
TEST(PieceManagerTest, AnyHiddenPooledPieceOfAShapeIsReused) {
  TrayTestScene scene;
  LevelData level = CollectLevel(0);
  scene.PlayLevel(&level, GameMode::LEVEL, BoardType::Classic_8x8);
  PieceManager& tray = *scene.tray;
  Piece& line = *scene.catalogue->GetAllPieces()[1];
  Transform* slot = tray.pointsPlaceBlock[0];

  // The tray shows each piece it registers.
  auto take = [&](int rotation) {
    Piece* piece = tray.RegisterPiece(line, rotation, slot, false, nullptr);
    piece->VisibleObj(true);
    return piece;
  };
  Piece* first = take(0);
  Piece* second = take(1);
  EXPECT_NE(first, second) << "the first is in use";
  EXPECT_EQ(tray.pieces, (std::vector<Piece*>{first, second}));

  first->VisibleObj(false);
  EXPECT_EQ(take(1), first) << "the first is free";
  EXPECT_EQ(first->GetCurrentRotation(), 1);
  EXPECT_FLOAT_EQ(first->originScale, tray.scaleDefault);

  second->VisibleObj(false);
  EXPECT_EQ(take(0), second) << "the first is in use, the second is free";
  EXPECT_EQ(tray.pieces.size(), 2u);
  Piece* third = take(2);
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  EXPECT_EQ(tray.pieces, (std::vector<Piece*>{first, second, third}));

  // Hidden in another order, they are still taken first in pool order.
  third->VisibleObj(false);
  first->VisibleObj(false);
  EXPECT_EQ(take(0), first);
  EXPECT_EQ(take(0), third);
  EXPECT_EQ(tray.pieces.size(), 3u);

  Piece* clone = tray.RegisterPiece(line, 0, &tray.cloneContainer->transform(), true, nullptr);
  EXPECT_EQ(tray.piecesClone, (std::vector<Piece*>{clone}));
  EXPECT_TRUE(clone->isClone);
  EXPECT_FLOAT_EQ(clone->transform().localScale().x, 1.0f);
}

// ---- out of moves and the rescue
// ------------------------------------------------------------------

// The move check reports to the game manager only when the tray holds pieces and none of them
// fits: the player is out of moves.
TEST(PieceManagerTest, OutOfMovesOnlyWhenNoTrayPieceFits) {
  struct Case {
    const char* name;
    std::array<PieceData, 3> tray;
    bool emptyTray;
    bool outOfMoves;
  };
  const Case cases[] = {
      {"noneFits", {{{1, 0}, {5, 0}, {9, 0}}}, false, true},
      {"oneBlockFits", {{{1, 0}, {0, 0}, {9, 0}}}, false, false},
      {"emptySlotsAndNoneFits", {{{-1, 0}, {5, 0}, {-1, 0}}}, false, true},
      {"everySlotEmpty", {{{1, 0}, {5, 0}, {9, 0}}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrayTestScene scene;
    scene.StartChallenge(c.tray);
    ASSERT_EQ(scene.game->GetCountOutOfMove(), 0);
    FillCheckerboard(scene);
    if (c.emptyTray) {
      UseUpTray(*scene.tray);
      scene.tray->piecesInGame = {};
    }
    scene.tray->StartCheckPieceCanPlaceBoard(0.06f);
    scene.StepSeconds(0.3f);
    EXPECT_EQ(scene.game->GetCountOutOfMove(), 0) << "declared only 0.3 s after the last test";
    scene.StepSeconds(0.2f);
    EXPECT_EQ(scene.game->GetCountOutOfMove(), c.outOfMoves ? 1 : 0);
  }
}

// A piece held over the only spot where pieces of its shape fit, while a move check runs (the
// one that follows a line destruction): its previewed cells count as free for every fit test,
// so neither the held piece nor another of its shape is declared to fit nowhere, the player is
// not out of moves, and the held piece still lands there.
TEST(PieceManagerTest, HeldPiecePreviewCountsAsFreeForTheMoveCheck) {
  constexpr BoardType kBoard = BoardType::Classic_10x10;
  TrayTestScene scene;
  const int line2 = scene.PieceIdWithBlocks(2);
  const int line3 = scene.PieceIdWithBlocks(3);
  // The held piece is tested last, the other one of its shape first.
  scene.StartChallenge({{{line2, 0}, {line3, 0}, {line2, 0}}});
  Piece& other = *scene.tray->GetPiecesInGame()[0];
  Piece& held = *scene.tray->GetPiecesInGame()[2];

  // The spot: the cells under the piece's blocks with block 0 at (4, 5). Everything else is full
  // but for one cell in a corner, where a piece of two blocks cannot go.
  const std::vector<BlockObj*>& blocks = held.GetBlockObjs();
  std::vector<BlockBoard*> spot;
  for (const BlockObj* block : blocks) {
    const Vector3 d = block->transform().localPosition() - blocks[0]->transform().localPosition();
    spot.push_back(&scene.Cell(
        kBoard,
        4 + static_cast<int>(std::lround(d.y / BoardGeometry::kCellPitch * held.scalePieceClone)),
        5 + static_cast<int>(std::lround(d.x / BoardGeometry::kCellPitch * held.scalePieceClone))));
  }
  for (BlockBoard* cell : scene.Board(kBoard).GetBlocks()) {
    const bool corner = cell->x == 0 && cell->y == 0;
    if (!corner && std::find(spot.begin(), spot.end(), cell) == spot.end()) {
      scene.Fill(kBoard, cell->x, cell->y);
    }
  }
  scene.tray->StartCheckPieceCanPlaceBoard(0.06f);
  scene.StepSeconds(0.5f);
  ASSERT_TRUE(held.CanSeleted);
  ASSERT_TRUE(other.CanSeleted);
  ASSERT_FALSE(scene.tray->GetPiecesInGame()[1]->CanSeleted) << "three blocks fit nowhere";

  const Vector3 grab = blocks[0]->transform().position();
  scene.Press(grab);
  ASSERT_EQ(scene.playing->selectedPiece, &held);
  scene.StepFrames(10);
  const Vector3 lift = blocks[0]->transform().position() - held.transform().position();
  const Vector3 target = spot[0]->transform().position() - lift - Vector3(0.0f, 3.0f, 0.0f);
  scene.Drag(grab, target, 12);
  ASSERT_TRUE(held.CanPlacePiece);
  for (const BlockBoard* cell : spot)
    ASSERT_FALSE(cell->CanDestroy()) << "previewed";

  scene.tray->StartCheckPieceCanPlaceBoard(0.06f);
  scene.StepSeconds(0.6f);
  EXPECT_TRUE(held.CanSeleted);
  EXPECT_TRUE(other.CanSeleted);
  EXPECT_EQ(scene.game->GetCountOutOfMove(), 0);
  EXPECT_FALSE(scene.game->IsGameOver());

  scene.Release(target);
  EXPECT_FALSE(held.gameObject().activeSelf()) << "placed";
  for (const BlockBoard* cell : spot)
    EXPECT_FALSE(cell->CanPlace());
}

// Going home (GoHome, ReturnHome) in the middle of a move: the boards go, the tray shrinks away,
// the press ends with the held piece, and a move check still under way declares nothing for a
// game no longer played. The next game starts with its board, a fresh tray and open input.
TEST(PieceManagerTest, GoingHomeEndsPlayOnTheBoardTrayAndPieces) {
  TrayTestScene scene;
  scene.StartChallenge({{{1, 0}, {5, 0}, {9, 0}}});
  FillCheckerboard(scene);  // none of the three fits any more
  Piece& held = *scene.tray->GetPiecesInGame()[0];
  scene.Press(held.GetBlockObjs().front()->transform().position());
  ASSERT_EQ(scene.playing->selectedPiece, &held);
  scene.tray->StartCheckPieceCanPlaceBoard(0.06f);
  scene.StepSeconds(0.15f);  // the pieces tested, the verdict due 0.3 s later

  scene.game->GoHome();
  EXPECT_FALSE(scene.playing->IsDrag);
  EXPECT_FALSE(scene.game->Playing());
  scene.StepSeconds(1.0f);
  for (const BoardContainer* board : scene.game->boardPlaying)
    EXPECT_FALSE(board->gameObject().activeSelf());
  for (const Piece* piece : scene.tray->GetPiecesInGame())
    EXPECT_FALSE(piece->gameObject().activeSelf());
  EXPECT_FALSE(scene.game->IsGameOver()) << "the pending move check declared nothing";
  EXPECT_EQ(scene.game->GetCountOutOfMove(), 0);

  scene.Release(Vector3(0.0f, -9.5f, 0.0f));
  scene.StartChallenge({{{0, 0}, {0, 0}, {0, 0}}});
  EXPECT_TRUE(scene.game->GetCurrentBoard()->gameObject().activeSelf());
  Piece& next = *scene.tray->GetPiecesInGame()[1];
  EXPECT_TRUE(next.gameObject().activeSelf());
  scene.Press(next.GetBlockObjs().front()->transform().position());
  EXPECT_EQ(scene.playing->selectedPiece, &next) << "input is open again";
}

// The rescue offers shapes, in rotations, that were just found to fit; when none of the pooled
// pieces fits, three of the catalogue's first piece.
TEST(PieceManagerTest, RescueBatchIsMadeOfFittingShapes) {
  struct Case {
    const char* name;
    std::array<PieceData, 3> tray;  // what the pool holds
    void (*fill)(TrayTestScene&);
    PieceData offered;
    bool shareClone;  // the first piece's clone now serves the second piece
  };
  const Case cases[] = {
      // The three-block line lies along its row in rotation 0 and stands upright in rotation 1.
      {"onlyTheLyingLineFits", {{{2, 0}, {2, 1}, {5, 0}}}, FillAllButRowZero, {2, 0}, false},
      // A pooled piece whose clone serves another piece in another rotation is still tested in
      // its own rotation.
      {"cloneInAnotherRotation", {{{2, 1}, {2, 0}, {5, 0}}}, FillAllButRowZero, {2, 0}, true},
      {"onlyTheSingleFits", {{{1, 1}, {0, 0}, {5, 0}}}, FillCheckerboard, {0, 0}, false},
      {"nothingFits", {{{1, 0}, {5, 0}, {9, 0}}}, FillCheckerboard, {0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrayTestScene scene;
    scene.StartChallenge(c.tray);
    c.fill(scene);
    if (c.shareClone) {
      const auto& slots = scene.tray->GetPiecesInGame();
      slots[0]->pieceCheckPlaceBoard = slots[1]->pieceCheckPlaceBoard;
    }
    scene.tray->StartRoutine(scene.tray->VisiblePiecesInGame(false, true));
    scene.tray->OutOfMove();
    scene.StepSeconds(0.25f);
    for (const Piece* piece : scene.tray->GetPiecesInGame()) {
      ASSERT_NE(piece, nullptr);
      EXPECT_EQ(piece->GetPieceID(), c.offered.pieceID);
      EXPECT_EQ(piece->GetCurrentRotation(), c.offered.currentRotationIndex);
    }
    scene.StepSeconds(0.5f);
    EXPECT_FALSE(scene.game->IsGameOver());
  }
}

}  // namespace
}  // namespace quadrille::testing
