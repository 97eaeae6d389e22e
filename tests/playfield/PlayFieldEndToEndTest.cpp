// One move of the endless challenge through real pointer input, on the scene the game's own
// builders make: a piece dragged from the tray onto the 10 x 10 board previews, lands, completes
// a row and a column, and the lines vanish one cell per fixed step while the queue refills.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/SpriteRenderer.h"
#include "playfield/BoardGeometry.h"
#include "playfield/TrayTestScene.h"

namespace quadrille::testing {
namespace {

constexpr BoardType kBoard = BoardType::Classic_10x10;

bool Highlighted(const BlockBoard& cell) {
  return cell.blockHightLight != nullptr && cell.blockHightLight->gameObject().activeSelf();
}

bool Contains(const std::vector<BlockBoard*>& cells, const BlockBoard* cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

TEST(PlayFieldEndToEndTest, DraggedCornerCompletesARowAndAColumn) {
  TrayTestScene scene;
  const int corner = scene.PieceIdWithBlocks(3, 4);
  scene.StartChallenge({{{1, 0}, {corner, 0}, {5, 0}}});
  const auto trayBefore = scene.tray->GetPiecesInGame();
  Piece& piece = *trayBefore[1];
  ASSERT_EQ(piece.GetPieceID(), corner);

  // The cells the corner will cover: each block's offset from block 0 in whole cells (world x
  // runs along grid y, world y along grid x), placed away from the board's edges.
  const std::vector<BlockObj*>& blocks = piece.GetBlockObjs();
  std::vector<std::pair<int, int>> offsets;
  for (const BlockObj* block : blocks) {
    const Vector3 d = block->transform().localPosition() - blocks[0]->transform().localPosition();
    offsets.emplace_back(static_cast<int>(std::lround(d.y / BoardGeometry::kPieceBlockPitch)),
                         static_cast<int>(std::lround(d.x / BoardGeometry::kPieceBlockPitch)));
  }
  std::vector<BlockBoard*> landing;
  for (const auto& [dx, dy] : offsets)
    landing.push_back(&scene.Cell(kBoard, 4 + dx, 5 + dy));

  // Row 4 and column 5 are full but for the corner's cells there.
  const int row = landing[0]->x;
  const int column = landing[0]->y;
  std::vector<BlockBoard*> lines;
  for (BlockBoard* cell : scene.Board(kBoard).GetBlocks()) {
    if (cell->x != row && cell->y != column) continue;
    lines.push_back(cell);
    if (!Contains(landing, cell)) scene.Fill(kBoard, cell->x, cell->y);
  }
  ASSERT_EQ(lines.size(), 19u);
  const int scoreBefore = scene.game->GetCurrentScore();

  // Pick the piece up where block 0 sits and let it grow to the board's block size.
  const Vector3 grab = blocks[0]->transform().position();
  scene.Press(grab);
  ASSERT_EQ(scene.playing->selectedPiece, &piece);
  scene.StepFrames(10);
  EXPECT_NEAR(piece.transform().localScale().x, scene.Board(kBoard).GetBlockScale(), 1e-4f);
  EXPECT_NEAR(piece.transform().position().y, grab.y + 3.0f, 1e-3f) << "held above the pointer";

  // Drag it so block 0 comes over its landing cell.
  const Vector3 lift = blocks[0]->transform().position() - piece.transform().position();
  const Vector3 target = landing[0]->transform().position() - lift - Vector3(0.0f, 3.0f, 0.0f);
  scene.Drag(grab, target, 12);

  // The preview: the landing cells at half alpha in the grid, the rest of both lines lit.
  EXPECT_TRUE(piece.CanPlacePiece);
  for (BlockBoard* cell : landing) {
    EXPECT_FALSE(cell->CanDestroy());
    EXPECT_FLOAT_EQ(cell->block->color.a, 0.5f);
    EXPECT_EQ(scene.playing->GetGrid(cell->x, cell->y), cell);
    EXPECT_FALSE(Highlighted(*cell)) << "the piece's own cells are not lit";
  }
  for (BlockBoard* cell : scene.Board(kBoard).GetBlocks()) {
    const bool lit = Contains(lines, cell) && !Contains(landing, cell);
    EXPECT_EQ(Highlighted(*cell), lit) << cell->x << "," << cell->y;
  }

  // The drop places the piece: its blocks score, and the queue moves on.
  scene.Release(target);
  for (BlockBoard* cell : landing)
    EXPECT_FLOAT_EQ(cell->block->color.a, 1.0f);
  EXPECT_EQ(scene.game->GetCurrentScore(), scoreBefore + 3);
  EXPECT_FALSE(piece.gameObject().activeSelf());
  EXPECT_FALSE(scene.playing->IsDrag);
  const auto& trayAfter = scene.tray->GetPiecesInGame();
  EXPECT_EQ(trayAfter[0], trayBefore[0]);
  EXPECT_EQ(trayAfter[1], trayBefore[2]);
  ASSERT_NE(trayAfter[2], nullptr);
  EXPECT_TRUE(trayAfter[2]->gameObject().activeSelf());
  EXPECT_EQ(trayAfter[2]->PieceIndex, 2);

  // The lines go one cell per fixed step, each worth a point.
  int64_t steps = scene.engine().fixedStepCount();
  int shown = Shown(lines);
  ASSERT_EQ(shown, 19);
  bool started = false;
  for (int frame = 0; frame < 120 && shown > 0; ++frame) {
    scene.Frame();
    const int64_t stepsNow = scene.engine().fixedStepCount();
    const int nowShown = Shown(lines);
    started = started || nowShown < shown;
    if (started) {
      EXPECT_EQ(shown - nowShown, stepsNow - steps) << "one cell per fixed step";
    }
    steps = stepsNow;
    shown = nowShown;
  }
  ASSERT_EQ(shown, 0);
  for (BlockBoard* cell : lines) {
    EXPECT_EQ(scene.playing->GetGrid(cell->x, cell->y), nullptr);
    EXPECT_FALSE(Highlighted(*cell));
  }
  EXPECT_EQ(scene.playing->TotalLineDestroy(), 2);
  EXPECT_EQ(scene.game->GetCurrentScore(), scoreBefore + 3 + 19);

  // The board and the refilled tray are the challenge's saved progress.
  LevelData& challenge = scene.game->GetLevelChallenge();
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(challenge.pieces[i].pieceID, trayAfter[i]->GetPieceID());
    EXPECT_EQ(challenge.pieces[i].currentRotationIndex, trayAfter[i]->GetCurrentRotation());
  }
  EXPECT_FALSE(PlayerPrefs::GetString(challenge.GetPrefabName("LevelProgress_"), "").empty());
  for (BlockBoard* cell : lines) {
    const BlockDataRef& saved =
        challenge.boardGame[static_cast<size_t>(9 - cell->x)][static_cast<size_t>(cell->y)];
    EXPECT_TRUE(saved == nullptr || saved->id < 0) << "saved empty";
  }

  // The move check after the destruction finds moves: play goes on.
  scene.StepSeconds(0.6f);
  EXPECT_FALSE(scene.game->IsGameOver());
  for (const Piece* next : trayAfter)
    EXPECT_TRUE(next->CanSeleted);
}

// On the hexagonal board (a 9 x 9 grid whose rows are shifted by half a cell in turn) a single
// block dropped on the last free cell of a row and of a grid column completes both: the 17 cells
// vanish one per fixed step, score a point each, count as two lines (17 / 9 rounds to 2) and,
// in a numbered level, pay the two-line gold and add the lines to the gift progress.
TEST(PlayFieldEndToEndTest, DroppedBlockClearsARowAndAColumnOfTheHexagonalBoard) {
  constexpr BoardType kHexa = BoardType::Hexa;
  TrayTestScene scene;
  LevelData level(kHexa);
  scene.PlayLevel(&level, GameMode::LEVEL, kHexa);
  const int single = scene.PieceIdWithBlocks(1);
  scene.tray->CreateNewPieces(false, std::array<PieceData, 3>{{{single, 0}, {-1, 0}, {-1, 0}}},
                              true);
  scene.tray->StartCheckPieceCanPlaceBoard(0.06f);
  scene.StepSeconds(0.3f);
  Piece& piece = *scene.tray->GetPiecesInGame()[0];
  ASSERT_TRUE(piece.CanSeleted);

  BlockBoard& last = scene.Cell(kHexa, 4, 4);
  std::vector<BlockBoard*> lines;
  for (BlockBoard* cell : scene.Board(kHexa).GetBlocks()) {
    if (cell->x != 4 && cell->y != 4) continue;
    lines.push_back(cell);
    if (cell != &last) scene.Fill(kHexa, cell->x, cell->y);
  }
  ASSERT_EQ(lines.size(), 17u);
  const int scoreBefore = scene.game->GetCurrentScore();
  const int goldBefore = scene.game->GetDataInGame().gold;
  const int progressBefore = scene.game->GetDataInGame().progressReward;

  const BlockObj& block = *piece.GetBlockObjs().front();
  const Vector3 grab = block.transform().position();
  scene.Press(grab);
  scene.StepFrames(10);
  const Vector3 lift = block.transform().position() - piece.transform().position();
  const Vector3 target = last.transform().position() - lift - Vector3(0.0f, 3.0f, 0.0f);
  scene.Drag(grab, target, 12);
  ASSERT_TRUE(piece.CanPlacePiece);
  for (const BlockBoard* cell : lines) {
    EXPECT_EQ(Highlighted(*cell), cell != &last) << cell->x << "," << cell->y;
  }
  scene.Release(target);
  EXPECT_FLOAT_EQ(last.block->color.a, 1.0f) << "placed";
  EXPECT_EQ(scene.game->GetCurrentScore(), scoreBefore + 1);

  ASSERT_TRUE(scene.RunUntil([&] { return Shown(lines) == 0; }, 120));
  EXPECT_EQ(scene.playing->TotalLineDestroy(), 2);
  EXPECT_EQ(scene.game->GetCurrentScore(), scoreBefore + 1 + 17);
  for (const BlockBoard* cell : lines)
    EXPECT_EQ(scene.playing->GetGrid(cell->x, cell->y), nullptr);
  scene.StepSeconds(1.5f);  // the gold flies in
  EXPECT_EQ(scene.game->GetDataInGame().gold, goldBefore + 2 * scene.game->GOLD_BONUS_DESTROY_LINE);
  EXPECT_EQ(scene.game->GetDataInGame().progressReward, progressBefore + 2);
}

}  // namespace
}  // namespace quadrille::testing
