// Pieces: rotations and the anchor rule, the held scale, the fit test against a brute-force
// reference, dragging with the stale-preview rule, the highlight of completed lines, the
// nearest-cell choice and placing.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "BoardTestScene.h"
#include "engine/RandomSource.h"

namespace quadrille::testing {
namespace {

bool Faded(const Piece& piece) {
  for (const BlockObj* block : piece.GetBlockObjs()) {
    if (!block->fade->activeSelf()) return false;
  }
  return true;
}
bool Unfaded(const Piece& piece) {
  for (const BlockObj* block : piece.GetBlockObjs()) {
    if (block->fade->activeSelf()) return false;
  }
  return true;
}

TEST(PieceTest, AnchorFollowsTheLastBlockOfRowZero) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> cells;
    int direction;
  };
  const Case cases[] = {
      {"origin block last", {{1, 0}, {0, 1}, {0, 0}}, 0},
      {"right of the origin last", {{0, 0}, {0, 1}, {1, 0}}, -1},
      {"left of the origin last", {{0, 0}, {0, 1}, {-1, 0}}, 1},
      {"rows above and below do not count", {{-1, 0}, {0, 1}, {1, -1}}, 1},
  };
  BoardTestScene scene;
  for (const Case& c : cases) {
    Piece& piece = PieceBuilder::Build(BoardTestScene::Shape({c.cells}), nullptr);
    EXPECT_EQ(piece.blockDirection, c.direction) << c.what;
  }
  // Without a block in row 0 the last value stands.
  Piece& piece =
      PieceBuilder::Build(BoardTestScene::Shape({{{1, 0}, {0, 1}}, {{0, 1}, {1, 2}}}), nullptr);
  EXPECT_EQ(piece.blockDirection, -1);
  piece.ChangePieceRotation();
  EXPECT_EQ(piece.blockDirection, -1);
}

TEST(PieceTest, RotationWrapsAndTheCloneFollows) {
  BoardTestScene scene;
  for (const Piece* shape : scene.catalogue->GetAllPieces()) {
    Piece& piece = scene.MakeTrayPiece(*shape);
    const int total = piece.TotalPieceCanRotation();
    ASSERT_GE(total, 1);
    for (int step = 1; step <= total; ++step) {
      piece.ChangePieceRotation();
      EXPECT_EQ(piece.GetCurrentRotation(), step % total) << "piece " << shape->GetPieceID();
      EXPECT_EQ(piece.pieceCheckPlaceBoard->GetCurrentRotation(), step % total);
      const auto& rotation = piece.blockRotationDataGroup[static_cast<size_t>(step % total)];
      EXPECT_EQ(piece.GetRange(), rotation.range);
      EXPECT_EQ(piece.transform().localPosition(), rotation.range) << "startPosition + range";
    }
    piece.VisibleObj(false);
    piece.pieceCheckPlaceBoard->VisibleObj(false);
  }
}

TEST(PieceTest, HeldPieceBlocksLandOneCellPitchApartOnEveryBoard) {
  struct Case {
    BoardType type;
    float share;  // of the board's block scale
  };
  for (const Case c : {Case{BoardType::Classic_10x10, 1.0f},
                       Case{BoardType::Classic_8x8, BoardGeometry::kSmallBoardHeldShare},
                       Case{BoardType::Hexa, BoardGeometry::kSmallBoardHeldShare}}) {
    BoardTestScene scene(c.type);
    Piece& piece = scene.MakeTrayPiece(2);  // a straight line of three
    EXPECT_FLOAT_EQ(piece.transform().localScale().x, BoardTestScene::kTrayScale);
    scene.Hold(piece);
    EXPECT_FLOAT_EQ(piece.transform().localScale().x, scene.board->GetBlockScale() * c.share)
        << EnumName(c.type);
    const auto& blocks = piece.GetBlockObjs();
    const float pitch =
        Vector3::Distance(blocks[0]->transform().position(), blocks[2]->transform().position());
    EXPECT_NEAR(pitch, BoardGeometry::kCellPitch, 1e-4f)
        << EnumName(c.type) << ": neighbouring blocks";

    piece.SetSelected(false);
    scene.StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(piece.transform().localScale().x, BoardTestScene::kTrayScale);
  }
}

// Whether the shape (grid offsets of its blocks) fits anywhere on the occupancy, the plain way.
bool FitsSomewhere(const std::vector<std::pair<int, int>>& shape, const std::vector<bool>& full,
                   int n) {
  for (int x = -n; x < 2 * n; ++x) {
    for (int y = -n; y < 2 * n; ++y) {
      bool fits = true;
      for (const auto& [dx, dy] : shape) {
        const int gx = x + dx;
        const int gy = y + dy;
        if (gx < 0 || gy < 0 || gx >= n || gy >= n || full[static_cast<size_t>(gx * n + gy)]) {
          fits = false;
          break;
        }
      }
      if (fits) return true;
    }
  }
  return false;
}

// A rotation's blocks as grid offsets: a block column runs along grid y, a block row along x.
std::vector<std::pair<int, int>> GridShape(const BlockRotationDataGroup& rotation) {
  std::vector<std::pair<int, int>> shape;
  for (const BlockRotationData& data : rotation.blockRotationDatas) {
    const int column =
        static_cast<int>(std::lround(data.position.x / BoardGeometry::kPieceBlockPitch));
    const int row =
        static_cast<int>(std::lround(data.position.y / BoardGeometry::kPieceBlockPitch));
    shape.emplace_back(row, column);
  }
  return shape;
}

TEST(PieceTest, FitTestAgreesWithAPlainSearchOnCrowdedBoards) {
  for (const BoardType type : {BoardType::Classic_10x10, BoardType::Hexa}) {
    BoardTestScene scene(type);
    const int n = BoardBuilder::GridSize(type);
    std::vector<Piece*> pieces;
    for (const Piece* shape : scene.catalogue->GetAllPieces()) {
      pieces.push_back(&scene.MakeTrayPiece(*shape));
    }
    // The catalogue anchors every rotation on its origin block; these anchor one cell to the
    // right (-1) and one to the left (+1) of it, so the shift of the clone is tested too.
    for (const auto& cells : {std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                              std::vector<std::pair<int, int>>{{0, 0}, {1, -1}, {-1, 0}}}) {
      pieces.push_back(&scene.MakeTrayPiece(
          PieceBuilder::Build(BoardTestScene::Shape({cells}), &scene.cloneContainer->transform())));
    }
    ASSERT_EQ(pieces[pieces.size() - 2]->blockDirection, -1);
    ASSERT_EQ(pieces.back()->blockDirection, 1);
    RandomSource random(99);
    int fits = 0, misses = 0;
    for (int round = 0; round < 24; ++round) {
      // Boards from half full to nearly full, where fitting and not fitting both happen.
      const int fillPercent = 50 + round * 2;
      std::vector<bool> full(static_cast<size_t>(n * n));
      for (BlockBoard* cell : scene.board->GetBlocks()) {
        const bool filled = random.Range(0, 100) < fillPercent;
        full[static_cast<size_t>(cell->x * n + cell->y)] = filled;
        if (filled) {
          cell->Setup(std::make_shared<BlockData>(0));
        } else {
          cell->Setup(nullptr);
          scene.playing->SetGrid(cell->x, cell->y, nullptr);
        }
      }
      for (Piece* piece : pieces) {
        for (int r = 0; r < piece->TotalPieceCanRotation(); ++r) {
          piece->SetupPieceRotation(r);
          piece->pieceCheckPlaceBoard->SetupPieceRotation(r);
          const bool expected = FitsSomewhere(
              GridShape(piece->blockRotationDataGroup[static_cast<size_t>(r)]), full, n);
          piece->CanSeleted = !expected;  // the test must overwrite it
          piece->CheckPieceCanPlaceBoard();
          ASSERT_EQ(piece->CanSeleted, expected)
              << EnumName(type) << ", round " << round << ", piece " << piece->GetPieceID()
              << " rotation " << r;
          EXPECT_TRUE(expected ? Unfaded(*piece) : Faded(*piece));
          (expected ? fits : misses)++;
        }
      }
    }
    EXPECT_GT(fits, 50) << "the boards exercise both outcomes";
    EXPECT_GT(misses, 50);
  }
}

TEST(PieceTest, FullBoardLeavesTheLastFitResultStanding) {
  BoardTestScene scene;
  Piece& piece = scene.MakeTrayPiece(0);  // a single block
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y)
      scene.Fill(x, y);
  }
  piece.CheckPieceCanPlaceBoard();
  EXPECT_TRUE(piece.CanSeleted);
  EXPECT_TRUE(Unfaded(piece));
  piece.CanSeleted = false;
  piece.CheckPieceCanPlaceBoard();
  EXPECT_FALSE(piece.CanSeleted);
}

class DragTest : public ::testing::Test {
 protected:
  bool PreviewedOn(const std::vector<std::pair<int, int>>& cells) {
    std::set<const BlockBoard*> expected;
    for (const auto& [x, y] : cells)
      expected.insert(&scene.Cell(x, y));
    std::set<const BlockBoard*> actual(piece->prevBlocksOnBoard.begin(),
                                       piece->prevBlocksOnBoard.end());
    if (actual != expected) return false;
    for (const BlockBoard* cell : expected) {
      if (cell->CanDestroy() || cell->block->color.a != 0.5f) return false;
      if (scene.playing->GetGrid(cell->x, cell->y) != cell) return false;
    }
    return true;
  }
  int ShownCells() const {
    int shown = 0;
    for (const BlockBoard* cell : scene.board->GetBlocks())
      shown += cell->CanDestroy() ? 0 : 1;
    return shown;
  }

  BoardTestScene scene;
  Piece* piece = nullptr;
};

TEST_F(DragTest, StillPieceKeepsItsPreviewAndOffBoardKeepsTheLastOne) {
  piece = &scene.MakeTrayPiece(3);  // the straight line of four, lying
  scene.Hold(*piece);
  // Its blocks, in order, lie at columns -1, +1, +2 and 0 of the origin block.
  scene.MoveBlockOnto(*piece, 3, scene.Cell(4, 1), {0.2f, -0.1f, 0.0f});
  ASSERT_TRUE(piece->CanPlacePiece);
  ASSERT_TRUE(PreviewedOn({{4, 0}, {4, 1}, {4, 2}, {4, 3}}));

  scene.StepFrames(3);
  EXPECT_TRUE(piece->CanPlacePiece) << "a previewed cell still accepts the same piece";
  EXPECT_TRUE(PreviewedOn({{4, 0}, {4, 1}, {4, 2}, {4, 3}}));

  // One block hangs off the left edge: no new landing place, the last one stays.
  scene.MoveBlockOnto(*piece, 3, scene.Cell(4, 1), {-1.1f, 0.0f, 0.0f});
  EXPECT_EQ(piece->currentBlocksOnBoard.size(), 3u);
  EXPECT_TRUE(piece->CanPlacePiece);
  EXPECT_TRUE(PreviewedOn({{4, 0}, {4, 1}, {4, 2}, {4, 3}}));

  piece->SetSelected(false);
  EXPECT_FALSE(piece->gameObject().activeSelf()) << "placed on the kept preview";
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{4, 0}, {4, 1}, {4, 2}, {4, 3}}) {
    EXPECT_FALSE(scene.Cell(x, y).CanPlace());
    EXPECT_EQ(scene.Cell(x, y).block->color, Color::White());
  }
  EXPECT_EQ(ShownCells(), 4);
}

TEST_F(DragTest, MovingFarFromThePreviewWithdrawsItAndTheDropFliesBack) {
  piece = &scene.MakeTrayPiece(3);
  scene.Hold(*piece);
  scene.MoveBlockOnto(*piece, 3, scene.Cell(4, 1));
  ASSERT_TRUE(piece->CanPlacePiece);

  // Far above the board every block is more than 1.5 from its previewed cell.
  piece->transform().SetPosition(piece->transform().position() + Vector3{0.0f, 12.0f, 0.0f});
  scene.StepFrames(1);
  EXPECT_FALSE(piece->CanPlacePiece);
  EXPECT_EQ(ShownCells(), 0);
  EXPECT_TRUE(piece->prevBlocksOnBoard.empty());

  piece->SetSelected(false);
  EXPECT_TRUE(piece->gameObject().activeSelf());
  scene.StepSeconds(Piece::kFlyBackDuration + 0.05f);
  EXPECT_EQ(piece->transform().localPosition(), piece->startPosition + piece->GetRange())
      << "flown back to its slot";
  EXPECT_EQ(ShownCells(), 0);
}

TEST_F(DragTest, PreviewStaysJustInsideTheKeepDistanceAndGoesJustOutside) {
  struct Case {
    float away;
    bool kept;
  };
  for (const Case c : {Case{1.45f, true}, Case{1.55f, false}}) {
    piece = &scene.MakeTrayPiece(0);  // a single block
    scene.Hold(*piece);
    scene.MoveBlockOnto(*piece, 0, scene.Cell(9, 5));
    ASSERT_TRUE(piece->CanPlacePiece);
    // Straight up from the top row: no cell there to match.
    scene.MoveBlockOnto(*piece, 0, scene.Cell(9, 5), {0.0f, c.away, 0.0f});
    EXPECT_EQ(piece->CanPlacePiece, c.kept) << c.away;
    EXPECT_EQ(ShownCells(), c.kept ? 1 : 0) << c.away;
    piece->SetSelected(false);
    scene.StepSeconds(0.15f);
    for (BlockBoard* cell : scene.board->GetBlocks()) {
      cell->Setup(nullptr);
      scene.playing->SetGrid(cell->x, cell->y, nullptr);
    }
  }
}

TEST_F(DragTest, LandingThatCompletesARowAndAColumnHighlightsEachLineCellOnce) {
  // Row x = 0 full but for (0, 8) and (0, 9); column y = 9 full but for (0, 9).
  for (int y = 0; y < 8; ++y)
    scene.Fill(0, y);
  for (int x = 1; x < 10; ++x)
    scene.Fill(x, 9);
  piece = &scene.MakeTrayPiece(1);  // two blocks, lying: the origin block is the left one
  scene.Hold(*piece);
  scene.MoveBlockOnto(*piece, 1, scene.Cell(0, 8));
  ASSERT_TRUE(PreviewedOn({{0, 8}, {0, 9}}));

  const auto& list = piece->blocksOnBoardHightLight;
  const std::set<BlockBoard*> unique(list.begin(), list.end());
  EXPECT_EQ(list.size(), 19u) << "ten of the row and ten of the column, the crossing once";
  EXPECT_EQ(unique.size(), list.size());
  for (const BlockBoard* cell : list) {
    const bool own = cell == &scene.Cell(0, 8) || cell == &scene.Cell(0, 9);
    EXPECT_EQ(cell->blockHightLight->gameObject().activeSelf(), !own) << cell->x << "," << cell->y;
  }

  // Moving off the landing place takes the highlight away again.
  scene.MoveBlockOnto(*piece, 1, scene.Cell(5, 2));
  EXPECT_TRUE(piece->blocksOnBoardHightLight.empty());
  for (const BlockBoard* cell : scene.board->GetBlocks()) {
    EXPECT_FALSE(cell->blockHightLight->gameObject().activeSelf());
  }
}

TEST_F(DragTest, PlacingScoresEveryBlockAndHandsTheFullLinesOn) {
  scene.game->SCORE_ONE_BLOCK = 3;
  piece = &scene.MakeTrayPiece(5);  // the 2 x 2 square
  ASSERT_EQ(piece->GetBlockObjs().size(), 4u);
  const int before = scene.game->GetCurrentScore();
  scene.Hold(*piece);
  scene.MoveBlockOnto(*piece, 3, scene.Cell(2, 2));
  ASSERT_TRUE(piece->CanPlacePiece);
  piece->SetSelected(false);
  EXPECT_EQ(scene.game->GetCurrentScore() - before, 4 * 3);
  EXPECT_FALSE(piece->gameObject().activeSelf());
  EXPECT_FALSE(piece->pieceCheckPlaceBoard->gameObject().activeSelf());
  EXPECT_EQ(ShownCells(), 4);
  EXPECT_TRUE(piece->blocksOnBoardHightLight.empty());
  for (const BlockBoard* cell : piece->currentBlocksOnBoard) {
    EXPECT_EQ(scene.playing->GetGrid(cell->x, cell->y), cell);
    EXPECT_NE(cell->GetBlockData(), nullptr);
  }
}

TEST_F(DragTest, ABlockBetweenTwoCellsTakesTheNearestAndTheFirstOnATie) {
  struct Case {
    const char* what;
    float leftGap;   // from the block to the first cell of the board list
    float rightGap;  // to the second
    int expected;    // 0: the first, 1: the second
  };
  const Case cases[] = {
      {"a tie goes to the first in list order", 0.3f, 0.3f, 0},
      {"the second is nearer", 0.35f, 0.2f, 1},
      {"the first is nearer", 0.1f, 0.4f, 0},
  };
  piece = &scene.MakeTrayPiece(0);  // a single block
  scene.Hold(*piece);
  BlockBoard& first = *scene.board->GetBlocks()[0];
  BlockBoard& second = *scene.board->GetBlocks()[1];
  for (const Case& c : cases) {
    // Squeeze the two cells around a point off the board, where no other cell is near.
    const Vector3 at = scene.board->transform().position() + Vector3{0.0f, -8.0f, 0.0f};
    first.transform().SetPosition(at - Vector3{c.leftGap, 0.0f, 0.0f});
    second.transform().SetPosition(at + Vector3{c.rightGap, 0.0f, 0.0f});
    scene.MoveBlockOnto(*piece, 0, first, {c.leftGap, 0.0f, 0.0f});
    ASSERT_EQ(piece->currentBlocksOnBoard.size(), 1u) << c.what;
    EXPECT_EQ(piece->currentBlocksOnBoard[0], c.expected == 0 ? &first : &second) << c.what;
  }
}

}  // namespace
}  // namespace quadrille::testing
