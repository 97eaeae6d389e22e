// The playing manager: the line estimate, the cell-by-cell destruction with its score, line gold
// and flying score, saving after a destruction, and the pointer rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/Rigidbody2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "gameflow/GameSceneFixture.h"
#include "playfield/BoardContainer.h"
#include "playfield/PieceCatalogue.h"
#include "playfield/PieceManager.h"
#include "playfield/TrayTestScene.h"
#include "presentation/DestroyByTime.h"
#include "presentation/EffectManager.h"
#include "presentation/ScoreTextEffect.h"
#include "presentation/SpriteNumber.h"
#include "scene/UiFactory.h"
#include "ui/PopupManager.h"

namespace quadrille::testing {
namespace {

using Type = PlatformEvent::Type;

// ---- the line estimate
// -----------------------------------------------------------------------------

TEST(PlayingManagerTest, TotalLineDestroyRoundsHalvesToEven) {
  struct Case {
    int cells;
    int boardSize;
    int lines;
  };
  const Case cases[] = {
      {16, 8, 2}, {15, 8, 2}, {22, 8, 3},  {28, 8, 4},  {36, 8, 4},  {12, 8, 2},
      {4, 8, 0},  {0, 8, 0},  {19, 10, 2}, {15, 10, 2}, {25, 10, 2}, {17, 9, 2},
  };
  TrayTestScene scene;
  for (const Case& c : cases) {
    scene.game->SetCurrentSizeBoard(c.boardSize);
    scene.playing->TotalBlocksDestroy = c.cells;
    EXPECT_EQ(scene.playing->TotalLineDestroy(), c.lines) << c.cells << " / " << c.boardSize;
  }
}

// ---- the destruction
// ---------------------------------------------------------------------------------

// Row x of the grid (along world x) and column y (along world y), as cells of the board.
std::vector<BlockBoard*> Lines(TrayTestScene& scene, BoardType type, std::vector<int> rows,
                               std::vector<int> columns) {
  const int n = BoardBuilder::GridSize(type);
  std::vector<BlockBoard*> cells;
  auto add = [&](BlockBoard& cell) {
    if (std::find(cells.begin(), cells.end(), &cell) == cells.end()) cells.push_back(&cell);
  };
  for (int x : rows) {
    for (int y = 0; y < n; ++y)
      add(scene.Cell(type, x, y));
  }
  for (int y : columns) {
    for (int x = 0; x < n; ++x)
      add(scene.Cell(type, x, y));
  }
  for (BlockBoard* cell : cells)
    cell->Setup(std::make_shared<BlockData>(scene.NormalBlockId()));
  return cells;
}

struct DestroyCase {
  const char* name;
  GameMode mode;
  BoardType board;
  std::vector<int> rows;
  std::vector<int> columns;
  int lines;
  int gold;  // the line bonus: kept with the move, flying 0.04 s after the last cell
};

class DestroyLinesTest : public ::testing::TestWithParam<DestroyCase> {};

// The cells go one per fixed step after a 0.02 s pause, each scoring one point; then the line
// bonus (levels and daily only, two lines or more) follows 0.04 s later. Both are in the record
// from the moment of placing, so a game killed meanwhile keeps them, and they are never paid
// twice.
TEST_P(DestroyLinesTest, OneCellPerFixedStepThenScoreAndGold) {
  const DestroyCase& c = GetParam();
  TrayTestScene scene;
  LevelData level(c.board);
  LevelData* played = c.mode == GameMode::CHALLENGE ? nullptr : &level;
  scene.PlayLevel(played, c.mode, c.board);
  std::vector<BlockBoard*> cells = Lines(scene, c.board, c.rows, c.columns);
  const int n = static_cast<int>(cells.size());
  const int scoreBefore = scene.game->GetCurrentScore();
  const int goldBefore = scene.game->GetDataInGame().gold;

  // As a placement does: the move is kept whole, then its lines go.
  scene.playing->SaveMove(cells);
  EXPECT_EQ(scene.game->GetDataInGame().gold, goldBefore + c.gold) << "kept with the move";
  if (c.mode == GameMode::CHALLENGE) {
    EXPECT_EQ(scene.game->GetDataInGame().currentScoreChallenge, scoreBefore + n);
  }
  scene.playing->DestroyBlock(cells, true);
  int64_t steps = scene.engine().fixedStepCount();
  float waited = 0;
  int shown = n;
  bool started = false;
  while (shown > 0 && waited < 3.0f) {
    scene.Frame();
    waited += TrayTestScene::kFrame;
    const int64_t stepsNow = scene.engine().fixedStepCount();
    const int nowShown = Shown(cells);
    const int removed = shown - nowShown;
    if (removed > 0 && !started) {
      started = true;
      EXPECT_GE(waited, 0.02f - 1e-4f) << "the destruction waits 0.02 s first";
    }
    if (started) {
      EXPECT_EQ(removed, stepsNow - steps) << "one cell per fixed step";
    }
    if (nowShown > 0) {
      EXPECT_EQ(scene.game->GetCurrentScore(), scoreBefore) << "scored at the end";
    }
    steps = stepsNow;
    shown = nowShown;
  }
  ASSERT_EQ(shown, 0);
  for (BlockBoard* cell : cells)
    EXPECT_EQ(scene.playing->GetGrid(cell->x, cell->y), nullptr);
  EXPECT_EQ(scene.playing->TotalBlocksDestroy, n);
  EXPECT_EQ(scene.playing->TotalLineDestroy(), c.lines);
  EXPECT_EQ(scene.game->GetCurrentScore(), scoreBefore + n);

  scene.StepSeconds(0.05f);
  EXPECT_EQ(scene.game->GetDataInGame().gold, goldBefore + c.gold) << "paid once";
  if (c.mode == GameMode::CHALLENGE) {
    EXPECT_EQ(scene.game->GetDataInGame().currentScoreChallenge, scoreBefore + n);
  }

  // Only the challenge launches the flying score: its picture is the one for the lines cleared.
  ScoreTextEffect* flying = nullptr;
  for (ScoreTextEffect* effect : scene.effects->scoresTextEffect.items) {
    if (effect->gameObject().activeSelf()) flying = effect;
  }
  if (c.mode != GameMode::CHALLENGE) {
    EXPECT_EQ(flying, nullptr);
    return;
  }
  ASSERT_NE(flying, nullptr);
  ASSERT_NE(flying->image, nullptr);
  const auto& pictures = scene.assets->textEffects;
  if (!pictures.empty()) {
    const size_t index = std::min(static_cast<size_t>(c.lines - 1), pictures.size() - 1);
    EXPECT_EQ(flying->image->sprite, pictures[index]);
  }
  ASSERT_NE(flying->body, nullptr);
  EXPECT_FLOAT_EQ(flying->body->gravityScale, 6.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Destructions, DestroyLinesTest,
    ::testing::Values(
        DestroyCase{"levelOneRow", GameMode::LEVEL, BoardType::Classic_8x8, {3}, {}, 1, 0},
        DestroyCase{"levelRowAndColumn", GameMode::LEVEL, BoardType::Classic_8x8, {3}, {5}, 2, 4},
        DestroyCase{"dailyTwoRowsTwoColumns",
                    GameMode::DAILY,
                    BoardType::Classic_8x8,
                    {0, 7},
                    {2, 3},
                    4,
                    8},
        DestroyCase{
            "challengeTwoRows", GameMode::CHALLENGE, BoardType::Classic_10x10, {1, 2}, {}, 2, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// The flying score jumps up with a push of x in [-2, 2] and y in [22, 23] and turns a little.
TEST(PlayingManagerTest, ChallengeScoreTextIsLaunchedUpwards) {
  TrayTestScene scene;
  scene.PlayLevel(nullptr, GameMode::CHALLENGE, BoardType::Classic_10x10);
  scene.playing->LastPiecePosition = Vector3(1.5f, -2.0f, 0.0f);
  const std::vector<BlockBoard*> cells = Lines(scene, BoardType::Classic_10x10, {4}, {});
  scene.playing->DestroyBlock(cells, true);
  ScoreTextEffect* flying = nullptr;
  ASSERT_TRUE(scene.RunUntil([&] {
    for (ScoreTextEffect* effect : scene.effects->scoresTextEffect.items) {
      if (effect->gameObject().activeSelf()) flying = effect;
    }
    return flying != nullptr;
  }));
  const Rigidbody2D& body = *flying->body;
  // At most one fixed step of gravity (scale 6) has acted since the push.
  const float fall = 6.0f * 9.81f * 0.02f;
  EXPECT_GE(body.velocity.x, -2.0f);
  EXPECT_LE(body.velocity.x, 2.0f);
  EXPECT_GE(body.velocity.y, 22.0f - fall - 1e-3f);
  EXPECT_LE(body.velocity.y, 23.0f);
  EXPECT_LE(std::abs(body.angularVelocity), 0.1f * 57.2958f + 1e-3f);
  EXPECT_NEAR(flying->transform().position().x, 1.5f, 0.1f) << "it starts at the placed piece";
}

// The world rectangle the flying score's picture and number cover, as drawn.
Rect FlyingScoreRect(const ScoreTextEffect& effect) {
  std::vector<const SpriteRenderer*> parts{effect.image};
  for (int i = 0; i < effect.text->VisibleDigitCount(); ++i)
    parts.push_back(effect.text->GetDigits()[static_cast<size_t>(i)]);
  Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (const SpriteRenderer* part : parts) {
    if (part == nullptr || part->sprite == nullptr) continue;
    const Rect local = part->LocalRect();
    const Affine2D toWorld = part->transform().LocalToWorld();
    for (const Vector2 corner : {local.Min(), local.Max(), Vector2(local.x, local.Max().y),
                                 Vector2(local.Max().x, local.y)}) {
      const Vector2 p = toWorld.Apply(corner);
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The challenge's flying score ("Good", "Excellent" ... and the points), launched from a piece
// placed in a top corner of the board, on a tall phone, a wide window and a square one: all
// the way up and down until it has fallen out of the view's bottom, it stays inside the view's
// sides and below the header's lowest line.
TEST(PlayingManagerTest, ChallengeScoreTextStaysInsideTheViewAndBelowTheHeader) {
  struct Case {
    int width;
    int height;
  };
  for (const Case c : {Case{540, 960}, Case{1080, 2340}, Case{1200, 600}, Case{800, 800}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    GameScene scene;
    scene.screenWidth = c.width;
    scene.screenHeight = c.height;
    scene.StoreReturningPlayer();
    scene.Start("challenge");
    PlayingManager& playing = *PlayingManager::Instance();
    BoardContainer& board = *scene.game().GetCurrentBoard();
    ASSERT_TRUE(scene.RunUntil([] { return PieceManager::Instance()->GetPiecesInGame()[0]; }));
    const GameObject* mark = scene.engine->FindObject("Header Bottom Mark");
    ASSERT_NE(mark, nullptr);
    const Camera& camera = *Camera::main();
    const Vector3 a = camera.ScreenToWorldPoint({0, 0, 0});
    const Vector3 b =
        camera.ScreenToWorldPoint({static_cast<float>(c.width), static_cast<float>(c.height), 0});
    const float left = std::min(a.x, b.x);
    const float right = std::max(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    const float ceiling = std::min(std::max(a.y, b.y), mark->transform().position().y);

    const int n = board.GetWidth();
    std::vector<BlockBoard*> topRow;
    for (BlockBoard* cell : board.GetBlocks()) {
      if (cell->x == n - 1) topRow.push_back(cell);
    }
    // Both top corners, twice each: every launch draws its own push.
    for (const int corner : {0, n - 1, 0, n - 1}) {
      SCOPED_TRACE("from column " + std::to_string(corner));
      for (BlockBoard* cell : topRow)
        cell->Setup(std::make_shared<BlockData>(0));
      playing.LastPiecePosition = topRow[static_cast<size_t>(corner)]->transform().position();
      playing.DestroyBlock(topRow, true);
      ScoreTextEffect* flying = nullptr;
      ASSERT_TRUE(scene.RunUntil(
          [&] {
            for (ScoreTextEffect* effect : EffectManager::Instance()->scoresTextEffect.items) {
              if (effect->gameObject().activeSelf() && effect->body->simulated &&
                  effect->body->velocity.y > 0)
                flying = effect;
            }
            return flying != nullptr;
          },
          120));
      float highest = -1e9f;
      for (int frame = 0; frame < 300; ++frame) {
        const Rect drawn = FlyingScoreRect(*flying);
        if (drawn.Max().y < bottom || !flying->gameObject().activeSelf()) break;
        highest = std::max(highest, drawn.Max().y);
        ASSERT_GE(drawn.x, left) << "frame " << frame;
        ASSERT_LE(drawn.Max().x, right) << "frame " << frame;
        ASSERT_LE(drawn.Max().y, ceiling) << "frame " << frame;
        scene.Frame();
      }
      EXPECT_GT(highest, ceiling - 1.0f) << "it still rises high";
      scene.StepSeconds(0.5f);
    }
  }
}

// After a destruction the board and the tray go into the level's progress, and the progress is
// stored, except in the tutorial.
TEST(PlayingManagerTest, DestructionSavesProgressOutsideTheTutorial) {
  for (const bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "tutorial" : "level");
    TrayTestScene scene;
    LevelData level(BoardType::Classic_8x8);
    level.id = 4;
    scene.PlayLevel(&level, GameMode::LEVEL, BoardType::Classic_8x8, tutorial);
    scene.tray->CreateNewPieces(false, std::array<PieceData, 3>{{{2, 1}, {-1, 0}, {0, 0}}}, true);
    const std::string key = level.GetPrefabName("LevelProgress_");
    ASSERT_EQ(PlayerPrefs::GetString(key, ""), "");

    scene.playing->DestroyBlock({}, true);  // a placement that completed no line
    scene.StepSeconds(0.05f);
    EXPECT_EQ(level.pieces, (std::array<PieceData, 3>{{{2, 1}, {-1, 0}, {0, 0}}}));
    EXPECT_EQ(PlayerPrefs::GetString(key, "").empty(), tutorial);
  }
}

// ---- the pointer
// -------------------------------------------------------------------------------------

class PlayingInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.StartChallenge({{{0, 0}, {1, 0}, {5, 0}}});
    piece = scene.tray->GetPiecesInGame()[1];
    ASSERT_NE(piece, nullptr);
    onPiece = piece->GetBlockObjs().front()->transform().position();
  }

  bool Held() const { return scene.playing->selectedPiece == piece && piece->isUpdate; }

  TrayTestScene scene;
  Piece* piece = nullptr;
  Vector3 onPiece;
  // Below the tray, over nothing.
  const Vector3 nowhere{0.0f, -9.5f, 0.0f};
};

TEST_F(PlayingInputTest, PressOnAFittingPieceLiftsItAboveThePointer) {
  scene.Press(onPiece);
  EXPECT_TRUE(Held());
  const Vector3 to = onPiece + Vector3(0.5f, -1.0f, 0.0f);  // still below the board
  scene.MoveTo(to);
  EXPECT_NEAR(piece->transform().position().x, to.x, 1e-3f);
  EXPECT_NEAR(piece->transform().position().y, to.y + 3.0f, 1e-3f);
  scene.Release(to);
  EXPECT_EQ(scene.playing->selectedPiece, nullptr);
  EXPECT_FALSE(scene.playing->IsDrag);
  EXPECT_FALSE(piece->isUpdate) << "dropped";
  scene.StepSeconds(Piece::kFlyBackDuration + 0.05f);
  EXPECT_NEAR(piece->transform().localPosition().x, piece->GetRange().x, 1e-4f) << "flown back";
  EXPECT_NEAR(piece->transform().localPosition().y, piece->GetRange().y, 1e-4f);
}

// A press anywhere in a slot's share of the tray takes its resting piece, not only on its drawn
// blocks; beyond the slot the next slot's piece is taken, and between the tray and the board
// nothing.
TEST_F(PlayingInputTest, WholeSlotIsTheTouchTargetOfItsPiece) {
  const auto tray = scene.tray->GetPiecesInGame();
  const Vector3 slot = scene.tray->pointsPlaceBlock[1]->position();
  const Vector2 half = scene.tray->slotTouchSize * 0.5f;
  ASSERT_GT(half.x, 1.0f) << "a slot wider than a two-block piece";
  struct Case {
    Vector3 offset;  // from the middle slot's centre
    const Piece* taken;
  };
  const Case cases[] = {
      {{half.x - 0.1f, half.y - 0.1f, 0}, tray[1]},  // its corners, far from its blocks
      {{-half.x + 0.1f, -half.y + 0.1f, 0}, tray[1]},
      {{-half.x + 0.1f, half.y - 0.1f, 0}, tray[1]},
      {{half.x + 0.1f, 0, 0}, tray[2]},  // the slots beside it
      {{-half.x - 0.1f, 0, 0}, tray[0]},
      {{0, half.y + 0.1f, 0}, nullptr},  // above the tray, below the board
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pressed at " + std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
    const Vector3 at = slot + c.offset;
    scene.Press(at);
    EXPECT_EQ(scene.playing->selectedPiece, c.taken);
    scene.Release(at);
    scene.StepSeconds(Piece::kFlyBackDuration + 0.05f);  // home again, and a target again
  }
}

// A drop that fits nowhere glides back to its slot over several frames, slowing down as it
// arrives, and the slot's touch target waits for it: meanwhile a press in the slot it passes
// over takes that slot's piece, though the returning piece, at its held size, lies over it.
TEST_F(PlayingInputTest, DropThatFitsNowhereFliesBackVisibly) {
  Piece& returning = *scene.tray->GetPiecesInGame()[2];
  Piece& middle = *piece;
  const Vector3 grab = returning.GetBlockObjs().front()->transform().position();
  scene.Press(grab);
  ASSERT_EQ(scene.playing->selectedPiece, &returning);
  // Let go over the middle slot: the piece floats between the tray and the board, too far from
  // the bottom row to land.
  const Vector3 overMiddle = scene.tray->pointsPlaceBlock[1]->position() + Vector3(0, -1.2f, 0);
  scene.Drag(grab, overMiddle, 8);
  scene.Release(overMiddle);
  ASSERT_FALSE(returning.isUpdate);
  EXPECT_TRUE(returning.gameObject().activeSelf()) << "not placed";

  const Vector3 home = returning.startPosition + returning.GetRange();
  std::vector<float> away{Vector3::Distance(returning.transform().localPosition(), home)};
  ASSERT_GT(away.back(), 2.5f);
  const Vector3 middleSlot = scene.tray->pointsPlaceBlock[1]->position();
  scene.Press(middleSlot);
  EXPECT_EQ(scene.playing->selectedPiece, &middle);
  scene.Release(middleSlot);
  while (away.back() > 1e-4f && away.size() < 120) {
    scene.Frame();
    away.push_back(Vector3::Distance(returning.transform().localPosition(), home));
  }
  ASSERT_LT(away.back(), 1e-4f) << "home";
  EXPECT_GE(away.size(), 12u) << "seen on its way for a fifth of a second or more";
  for (size_t i = 1; i < away.size(); ++i)
    EXPECT_LE(away[i], away[i - 1]) << "frame " << i;
  // Slowing down: the last frames cover less ground than the first.
  EXPECT_LT(away[away.size() - 2] - away.back(), away[0] - away[1]);
  EXPECT_NEAR(returning.transform().localScale().x, returning.originScale, 1e-4f);
  // At rest, its whole slot takes a press again.
  scene.StepFrames(2);
  const Vector3 corner = scene.tray->pointsPlaceBlock[2]->position() +
                         Vector3(scene.tray->slotTouchSize.x * 0.45f, 0, 0);
  scene.Press(corner);
  EXPECT_EQ(scene.playing->selectedPiece, &returning);
}

// The tallest piece of the catalogue, held by its lowest block with the pointer on the board's
// top row, floats above the pointer only as far as the view lets it: every block stays on the
// screen, on a tall phone and on a wide window (where the board reaches nearly to the top), on
// the square and the hexagonal boards; and where it is drawn is where it previews.
TEST(PlayingManagerTest, PieceHeldOverTheTopRowStaysOnTheScreen) {
  struct Case {
    const char* start;
    int width;
    int height;
  };
  for (const Case c : {Case{"challenge", 540, 960}, Case{"challenge", 1200, 600},
                       Case{"daily:2024-01-03", 1200, 600}, Case{"daily:2024-01-03", 540, 960}}) {
    SCOPED_TRACE(std::string(c.start) + " " + std::to_string(c.width) + "x" +
                 std::to_string(c.height));
    GameScene scene;
    scene.screenWidth = c.width;
    scene.screenHeight = c.height;
    scene.StoreReturningPlayer();
    scene.Start(c.start);
    PieceManager& tray = *PieceManager::Instance();
    ASSERT_TRUE(scene.RunUntil([&] { return tray.GetPiecesInGame()[0] != nullptr; }));
    scene.StepSeconds(0.5f);
    BoardContainer& board = *scene.game().GetCurrentBoard();
    for (BlockBoard* cell : board.GetBlocks()) {
      cell->Setup(nullptr);
      cell->ClearGrid();
    }
    // The rotation whose blocks span the most rows.
    PieceData tallest{0, 0};
    float span = -1;
    for (const Piece* shape : PieceCatalogue::Instance()->GetAllPieces()) {
      for (size_t r = 0; r < shape->blockRotationDataGroup.size(); ++r) {
        float low = 1e9f, high = -1e9f;
        for (const BlockRotationData& block : shape->blockRotationDataGroup[r].blockRotationDatas) {
          low = std::min(low, block.position.y);
          high = std::max(high, block.position.y);
        }
        if (high - low > span) {
          span = high - low;
          tallest = {shape->GetPieceID(), static_cast<int>(r)};
        }
      }
    }
    tray.CreateNewPieces(false, std::array<PieceData, 3>{{tallest, {-1, 0}, {-1, 0}}}, true);
    tray.StartCheckPieceCanPlaceBoard(0.06f);
    scene.StepSeconds(0.3f);
    Piece& piece = *tray.GetPiecesInGame()[0];
    const BlockObj* lowest = piece.GetBlockObjs().front();
    for (const BlockObj* block : piece.GetBlockObjs()) {
      if (block->transform().localPosition().y < lowest->transform().localPosition().y)
        lowest = block;
    }
    const Camera& camera = *Camera::main();
    const float viewTop =
        std::max(camera.ScreenToWorldPoint({0, 0, 0}).y,
                 camera.ScreenToWorldPoint({0, static_cast<float>(c.height), 0}).y);

    const Vector3 grab = lowest->transform().position();
    scene.PointerAt(PlatformEvent::Type::PointerDown, grab);
    ASSERT_EQ(PlayingManager::Instance()->selectedPiece, &piece);
    const int n = board.GetWidth();
    Vector3 topRow;
    for (const BlockBoard* cell : board.GetBlocks()) {
      if (cell->x == n - 1 && cell->y == n / 2) topRow = cell->transform().position();
    }
    for (int i = 1; i <= 10; ++i) {
      scene.PointerAt(PlatformEvent::Type::PointerMove,
                      Vector3::Lerp(grab, topRow, static_cast<float>(i) / 10.0f));
    }
    scene.StepFrames(10);
    for (const BlockObj* block : piece.GetBlockObjs()) {
      const SpriteRenderer& look = *block->block2D;
      const Rect local = look.LocalRect();
      const float top = look.transform().LocalToWorld().Apply({0, local.y + local.height}).y;
      EXPECT_LE(top, viewTop + 1e-3f) << "a block is drawn above the view";
    }
    // Still matched where it is drawn: each previewed cell lies under its block.
    for (size_t k = 0; k < piece.prevBlocksOnBoard.size(); ++k) {
      EXPECT_LT(Vector3::Distance(piece.prevBlocksOnBoard[k]->transform().position(),
                                  piece.GetBlockObjs()[k]->transform().position()),
                Piece::kMatchDistance);
    }
    scene.PointerAt(PlatformEvent::Type::PointerUp, topRow);
  }
}

// A press and release on a tray piece without a drag over the board is not a placement: in the
// game's own scene, on each board (the lift of a held piece brings pieces of the 10 x 10 and
// hexagonal boards' trays within reach of the bottom row), for every shape in every rotation in
// every slot, the piece goes back to its slot and the board stays empty, whether the release
// follows at once or after the piece was held still.
TEST(PlayingManagerTest, TapOnATrayPieceReturnsItToTheTray) {
  struct Case {
    const char* start;
    BoardType board;
  };
  for (const Case c :
       {Case{"level:1", BoardType::Classic_8x8}, Case{"challenge", BoardType::Classic_10x10},
        Case{"daily:2024-01-03", BoardType::Hexa}}) {
    SCOPED_TRACE(c.start);
    GameScene scene;
    scene.StoreReturningPlayer();
    scene.GiveDay("03-01-2024", 2);  // a daily level on the hexagonal board
    scene.Start(c.start);
    GameManager& game = scene.game();
    ASSERT_EQ(game.GetBoardType(), c.board);
    PieceManager& tray = *PieceManager::Instance();
    PlayingManager& playing = *PlayingManager::Instance();
    ASSERT_TRUE(scene.RunUntil([&] { return tray.GetPiecesInGame()[0] != nullptr; }, 200));
    scene.StepSeconds(0.5f);
    for (BlockBoard* cell : game.GetCurrentBoard()->GetBlocks()) {
      cell->Setup(nullptr);
      cell->ClearGrid();
    }
    Camera& camera = *Camera::main();
    auto pointer = [&](PlatformEvent::Type type, Vector3 world) {
      const Vector3 screen = camera.WorldToScreenPoint(world);
      return PlatformEvent{type, screen.x,
                           static_cast<float>(scene.engine->screenHeight()) - screen.y};
    };
    for (const Piece* shape : PieceCatalogue::Instance()->GetAllPieces()) {
      for (int rotation = 0; rotation < std::max(1, shape->TotalPieceCanRotation()); ++rotation) {
        const PieceData data{shape->GetPieceID(), rotation};
        tray.CreateNewPieces(false, std::array<PieceData, 3>{{data, data, data}}, true);
        tray.StartCheckPieceCanPlaceBoard(0.06f);
        scene.StepSeconds(0.2f);
        for (const int heldFrames : {1, 20}) {
          for (Piece* piece : tray.GetPiecesInGame()) {
            SCOPED_TRACE("piece " + std::to_string(data.pieceID) + " turned " +
                         std::to_string(rotation) + " in slot " +
                         std::to_string(piece->PieceIndex) + ", held " +
                         std::to_string(heldFrames) + " frames");
            const Vector3 at = piece->GetBlockObjs().front()->transform().position();
            const int scoreBefore = game.GetCurrentScore();
            scene.Frame({pointer(PlatformEvent::Type::PointerMove, at),
                         pointer(PlatformEvent::Type::PointerDown, at)});
            ASSERT_EQ(playing.selectedPiece, piece);
            scene.StepFrames(heldFrames - 1);
            scene.Frame({pointer(PlatformEvent::Type::PointerUp, at)});
            scene.StepSeconds(Piece::kFlyBackDuration + 0.05f);
            ASSERT_TRUE(piece->gameObject().activeSelf()) << "placed";
            EXPECT_NEAR(piece->transform().localPosition().y, piece->GetRange().y, 1e-4f);
            EXPECT_EQ(game.GetCurrentScore(), scoreBefore);
            for (const BlockBoard* cell : game.GetCurrentBoard()->GetBlocks()) {
              ASSERT_TRUE(cell->CanDestroy()) << cell->x << "," << cell->y;
              ASSERT_EQ(playing.GetGrid(cell->x, cell->y), nullptr);
            }
          }
        }
      }
    }
  }
}

// A press that begins elsewhere and slides onto a fitting piece picks it up; onto a piece that
// fits nowhere it does not.
TEST(PlayingManagerTest, PressThatSlidesOntoAPiecePicksItUp) {
  for (const bool fits : {true, false}) {
    SCOPED_TRACE(fits ? "fits" : "fits nowhere");
    TrayTestScene scene;
    scene.StartChallenge({{{0, 0}, {1, 0}, {5, 0}}});
    Piece& piece = *scene.tray->GetPiecesInGame()[1];
    const Vector3 onPiece = piece.GetBlockObjs().front()->transform().position();
    const Vector3 nowhere(0.0f, -9.5f, 0.0f);
    piece.CanSeleted = fits;
    scene.Press(nowhere);
    EXPECT_TRUE(scene.playing->IsDrag);
    EXPECT_EQ(scene.playing->selectedPiece, nullptr);
    scene.Drag(nowhere, onPiece, 4);
    EXPECT_EQ(scene.playing->selectedPiece, fits ? &piece : nullptr);
    EXPECT_EQ(piece.isUpdate, fits);
  }
}

// A second press while a piece is held (a release and a press in one frame) is ignored for that
// frame: the piece stays held and is not dropped.
TEST_F(PlayingInputTest, SecondPressWhileHoldingIsIgnored) {
  scene.Press(onPiece);
  ASSERT_TRUE(Held());
  const Vector3 there = onPiece + Vector3(1.0f, -1.5f, 0.0f);
  scene.Frame({scene.At(Type::PointerUp, there), scene.At(Type::PointerDown, there)});
  EXPECT_TRUE(Held());
  EXPECT_TRUE(scene.playing->IsDrag);
  scene.Release(there);
  EXPECT_FALSE(piece->isUpdate);
}

// A release with nothing held changes nothing, and ends the press: a pointer that then passes
// over a piece without pressing (a mouse) does not pick it up. Also when the press and the
// release fall in one frame on a piece that fits nowhere.
TEST_F(PlayingInputTest, ReleaseWithNothingHeldEndsThePress) {
  Piece& stuck = *scene.tray->GetPiecesInGame()[0];
  stuck.CanSeleted = false;
  const Vector3 onStuck = stuck.GetBlockObjs().front()->transform().position();
  struct Press {
    PlatformEvents events;
    bool releasedLater;
    Vector3 at;
  };
  const Press presses[] = {
      {{scene.At(Type::PointerDown, nowhere)}, true, nowhere},
      {{scene.At(Type::PointerDown, onStuck), scene.At(Type::PointerUp, onStuck)}, false, onStuck},
  };
  for (const Press& press : presses) {
    scene.Frame(press.events);
    if (press.releasedLater) scene.Release(press.at);
    EXPECT_EQ(scene.playing->selectedPiece, nullptr);
    scene.Drag(press.at, onPiece, 4);
    EXPECT_FALSE(scene.playing->IsDrag);
    EXPECT_EQ(scene.playing->selectedPiece, nullptr);
    EXPECT_FALSE(piece->isUpdate);
  }
}

// An open popup pauses the pointer: no press is read, and a piece held when it opened stays
// held and still until input resumes.
TEST_F(PlayingInputTest, InputWaitsWhileAPopupIsOpen) {
  PopupManager& popups = GameObject::Create("PopupManager").AddComponent<PopupManager>();
  popups.PopupOpen.push_back("setting");
  scene.Press(onPiece);
  EXPECT_FALSE(scene.playing->IsDrag);
  EXPECT_EQ(scene.playing->selectedPiece, nullptr);
  scene.Release(onPiece);
  popups.PopupOpen.clear();

  scene.Press(onPiece);
  ASSERT_TRUE(Held());
  popups.PopupOpen.push_back("setting");
  const Vector3 heldAt = piece->transform().position();
  const Vector3 away = onPiece + Vector3(1.0f, -1.5f, 0.0f);
  scene.Drag(onPiece, away, 3);
  scene.Release(away);
  EXPECT_TRUE(Held()) << "the release was not read";
  EXPECT_NEAR(piece->transform().position().x, heldAt.x, 1e-4f) << "nor the moves";

  popups.PopupOpen.clear();
  scene.MoveTo(away);
  EXPECT_TRUE(Held());
  EXPECT_NEAR(piece->transform().position().x, away.x, 1e-4f) << "it follows again";
}

// Touching a piece that fits nowhere restarts the notice and holds nothing.
TEST_F(PlayingInputTest, PieceThatFitsNowhereRestartsTheNotice) {
  GameObject& notice = *scene.playing->outOfMoveNotif;
  ASSERT_FALSE(notice.activeSelf());
  piece->CanSeleted = false;
  scene.Press(onPiece);
  EXPECT_TRUE(notice.activeSelf());
  EXPECT_EQ(scene.playing->selectedPiece, nullptr);
  scene.Release(onPiece);
  const float shownFor = TrayBuilder::kNoticeSeconds;
  scene.StepSeconds(shownFor * 0.7f);
  scene.Press(onPiece);  // again: shown afresh
  scene.Release(onPiece);
  scene.StepSeconds(shownFor * 0.7f);
  EXPECT_TRUE(notice.activeSelf()) << "restarted by the second touch";
  scene.StepSeconds(shownFor * 0.4f);
  EXPECT_FALSE(notice.activeSelf());
}

// A press on an interface element over a piece belongs to the interface.
TEST_F(PlayingInputTest, PressOnTheInterfaceNeverStartsADrag) {
  Canvas& canvas = UiFactory::MakeCanvas("Overlay", 50);
  UiFactory::MakeImage("Panel", canvas.transform(), "panel", {0.5f, 0.5f}, {0.0f, 0.0f},
                       {4000.0f, 4000.0f});
  scene.StepFrames(1);
  scene.Press(onPiece);
  EXPECT_EQ(scene.playing->selectedPiece, nullptr);
  EXPECT_FALSE(scene.playing->IsDrag);
  scene.Drag(onPiece, onPiece + Vector3(0.2f, 0.0f, 0.0f), 3);
  EXPECT_EQ(scene.playing->selectedPiece, nullptr) << "nor by sliding on";
}

TEST_F(PlayingInputTest, NoInputWhileClickingIsOff) {
  scene.playing->CanClickPiece = false;
  scene.Press(onPiece);
  EXPECT_EQ(scene.playing->selectedPiece, nullptr);
  EXPECT_FALSE(scene.playing->IsDrag);
}

// The hammer takes the tapped piece and nothing is held; its strike ends the booster.
TEST_F(PlayingInputTest, HammerTakesTheTappedPiece) {
  scene.boosters->boosterType = BoosterType::HAMMER;
  scene.Press(onPiece);
  EXPECT_EQ(scene.playing->selectedPiece, nullptr);
  EXPECT_FALSE(scene.playing->IsDrag);
  EXPECT_FALSE(piece->isUpdate);
  scene.StepSeconds(BoosterManager::kHammerDealDelay);
  EXPECT_EQ(scene.boosters->boosterType, BoosterType::NONE) << "handed to the booster";
}

// With the rotation booster a short, small press rotates the piece in its slot; holding 0.2 s
// or moving more than 0.4 picks it up instead (a piece that fits; one that does not is let go).
TEST_F(PlayingInputTest, RotationBoosterTapRotatesAndHoldPicksUp) {
  enum class Outcome { Rotates, LiftsIt, LetsGo };
  struct Case {
    const char* name;
    int holdFrames;
    Vector3 move;
    Outcome outcome;
    bool fits = true;
  };
  const Case cases[] = {
      {"tap", 3, {0.1f, 0.0f, 0.0f}, Outcome::Rotates},
      {"held 0.2 s", 14, {0.0f, 0.0f, 0.0f}, Outcome::LiftsIt},
      {"moved 0.5", 2, {0.5f, 0.0f, 0.0f}, Outcome::LiftsIt},
      // Either side of the thresholds: released in the 11th frame (0.18 s) or held into the
      // 13th (0.22 s); moved 0.38 or 0.42, up as well as across.
      {"held still 0.18 s", 10, {0.0f, 0.0f, 0.0f}, Outcome::Rotates},
      {"held still 0.22 s", 13, {0.0f, 0.0f, 0.0f}, Outcome::LiftsIt},
      {"moved 0.38 in 0.18 s", 10, {0.38f, 0.0f, 0.0f}, Outcome::Rotates},
      {"moved 0.42", 2, {0.42f, 0.0f, 0.0f}, Outcome::LiftsIt},
      {"moved 0.38 up", 10, {0.0f, 0.38f, 0.0f}, Outcome::Rotates},
      {"moved 0.42 up", 2, {0.0f, 0.42f, 0.0f}, Outcome::LiftsIt},
      // A piece that fits nowhere still turns on a tap, but a drag lets it go.
      {"fits nowhere, tap", 3, {0.1f, 0.0f, 0.0f}, Outcome::Rotates, false},
      {"fits nowhere, held 0.22 s", 13, {0.0f, 0.0f, 0.0f}, Outcome::LetsGo, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A lifted piece may land on the board's bottom row: each case has a tray of its own.
    scene.StartChallenge({{{0, 0}, {1, 0}, {5, 0}}});
    Piece* line = scene.tray->GetPiecesInGame()[1];  // two rotations
    scene.boosters->boosterType = BoosterType::PIECE_ROTATION;
    scene.boosters->IsRotationTrigger = false;
    line->CanSeleted = c.fits;
    const Vector3 at = line->GetBlockObjs().front()->transform().position();
    const int rotation = line->GetCurrentRotation();
    scene.Press(at);
    EXPECT_EQ(scene.playing->selectedPiece, line);
    EXPECT_FALSE(line->isUpdate) << "not lifted on the press";
    for (int i = 0; i < c.holdFrames; ++i)
      scene.MoveTo(at + c.move);
    EXPECT_EQ(line->isUpdate, c.outcome == Outcome::LiftsIt);
    EXPECT_EQ(scene.boosters->IsRotationTrigger, c.outcome == Outcome::LiftsIt);
    EXPECT_EQ(scene.playing->selectedPiece, c.outcome == Outcome::LetsGo ? nullptr : line);
    scene.Release(at + c.move);
    const bool turned = c.outcome == Outcome::Rotates;
    EXPECT_EQ(line->GetCurrentRotation(), turned ? (rotation + 1) % 2 : rotation);
    EXPECT_FALSE(scene.boosters->IsRotationTrigger);
    EXPECT_EQ(scene.playing->selectedPiece, nullptr);
    scene.StepSeconds(0.2f);
  }
}

}  // namespace
}  // namespace quadrille::testing
