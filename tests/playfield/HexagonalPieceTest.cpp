// Pieces on the hexagonal board, whose odd rows sit a quarter cell further right than its even
// rows: what the player holds is what lands. Every piece of the game's own catalogue, in every
// rotation, dragged through real pointer input onto rows of both parities, is drawn in the hand
// with the board's hexagonal pictures and offsets, so that each of its blocks lies inside the
// picture of the cell it previews, and the drop fills exactly those cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "playfield/BoardGeometry.h"
#include "playfield/TrayTestScene.h"

namespace quadrille::testing {
namespace {

constexpr BoardType kHexBoard = BoardType::Hexa;

// The world rectangle a sprite covers, as drawn.
Rect DrawnRect(const SpriteRenderer& renderer) {
  const Rect local = renderer.LocalRect();
  const Affine2D toWorld = renderer.transform().LocalToWorld();
  const Vector2 a = toWorld.Apply({local.x, local.y});
  const Vector2 b = toWorld.Apply({local.x + local.width, local.y + local.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Inside, give or take a rounding.
bool LiesWithin(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 1e-3f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

std::string RectText(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
         " x " + std::to_string(r.height) + ")";
}

class HexagonalPieceTest : public ::testing::Test {
 protected:
  void SetUp() override { scene.PlayLevel(&level, GameMode::LEVEL, kHexBoard); }

  // A tray of one piece, in its slot and tested, like a fresh batch.
  Piece& TrayOf(int pieceID, int rotation) {
    // The batch a placement brought goes back to the pool first.
    for (Piece* piece : scene.tray->pieces)
      TrayTestScene::HideWithClone(*piece);
    scene.tray->CreateNewPieces(
        false, std::array<PieceData, 3>{{{pieceID, rotation}, {-1, 0}, {-1, 0}}}, true);
    scene.tray->StartCheckPieceCanPlaceBoard(0.06f);
    scene.StepSeconds(0.3f);
    return *scene.tray->GetPiecesInGame()[0];
  }

  void EmptyBoard() {
    for (BlockBoard* cell : scene.Board(kHexBoard).GetBlocks()) {
      cell->Setup(nullptr);
      cell->ClearGrid();
    }
  }

  LevelData level{kHexBoard};
  TrayTestScene scene;
};

TEST_F(HexagonalPieceTest, EveryPieceLandsWithEachBlockInsideItsCellsPicture) {
  const int n = scene.Board(kHexBoard).GetWidth();
  std::vector<const Sprite*> hexPictures;
  for (const Block& kind : scene.blocks->blocksClassic) {
    if (kind.blockHexImage != nullptr) hexPictures.push_back(kind.blockHexImage);
  }
  int landings = 0;
  for (const Piece* shape : scene.catalogue->GetAllPieces()) {
    for (int rotation = 0; rotation < std::max(1, shape->TotalPieceCanRotation()); ++rotation) {
      // Each block's place in whole cells from row 0 and the piece's origin column, as authored.
      const BlockRotationDataGroup& authored =
          shape->blockRotationDataGroup[static_cast<size_t>(rotation)];
      std::vector<std::pair<int, int>> cells;  // (rows up, columns right)
      int lowRow = 0, highRow = 0, lowColumn = 0, highColumn = 0;
      for (const BlockRotationData& block : authored.blockRotationDatas) {
        const int row =
            static_cast<int>(std::lround(block.position.y / BoardGeometry::kPieceBlockPitch));
        const int column =
            static_cast<int>(std::lround(block.position.x / BoardGeometry::kPieceBlockPitch));
        cells.emplace_back(row, column);
        lowRow = std::min(lowRow, row);
        highRow = std::max(highRow, row);
        lowColumn = std::min(lowColumn, column);
        highColumn = std::max(highColumn, column);
      }
      // Row 0 on the highest even and the highest odd row that keep the piece on the board
      // (far from the tray, so the move is a drag and not a tap).
      for (const int parity : {0, 1}) {
        int row0 = n - 1 - highRow;
        if (((row0 % 2) + 2) % 2 != parity) --row0;
        const int column0 = -lowColumn;
        ASSERT_GE(row0 + lowRow, 0);
        ASSERT_LE(column0 + highColumn, n - 1);
        SCOPED_TRACE("piece " + std::to_string(shape->GetPieceID()) + " turned " +
                     std::to_string(rotation) + ", row 0 on board row " + std::to_string(row0));
        EmptyBoard();
        Piece& piece = TrayOf(shape->GetPieceID(), rotation);
        ASSERT_TRUE(piece.CanSeleted);
        for (BlockObj* block : piece.GetBlockObjs()) {
          EXPECT_TRUE(block->IsHexagonalLook());
          EXPECT_NE(std::find(hexPictures.begin(), hexPictures.end(), block->block3D->sprite),
                    hexPictures.end())
              << "the tray shows the board's hexagonal pictures";
        }

        // Held by its first block, grown to the board's size, then dragged so that its origin
        // comes over the cell of row 0 and the origin column (that cell need not hold a
        // block). The lift is measured again once the piece shows the shape of that row.
        std::vector<BlockBoard*> landing;
        for (const auto& [row, column] : cells)
          landing.push_back(&scene.Cell(kHexBoard, row0 + row, column0 + column));
        const BlockBoard& first = *landing.front();
        const Vector3 grab = piece.GetBlockObjs().front()->transform().position();
        scene.Press(grab);
        ASSERT_EQ(scene.playing->selectedPiece, &piece);
        scene.StepFrames(8);
        Vector3 pointer = grab;
        for (int pass = 0; pass < 2; ++pass) {
          const Vector3 lift =
              piece.GetBlockObjs().front()->transform().position() - piece.transform().position();
          const Vector3 target =
              first.transform().position() - lift - Vector3(0.0f, Piece::kSelectLift, 0.0f);
          scene.Drag(pointer, target, 6);
          pointer = target;
        }
        scene.StepFrames(8);  // every tween has settled
        EXPECT_EQ(piece.GetRowParity(), parity);
        ASSERT_TRUE(piece.CanPlacePiece);
        ASSERT_EQ(piece.prevBlocksOnBoard, landing) << "previews the cells of its shape";
        for (size_t k = 0; k < landing.size(); ++k) {
          const BlockObj& block = *piece.GetBlockObjs()[k];
          ASSERT_TRUE(block.block2D->gameObject().activeInHierarchy());
          const Rect drawn = DrawnRect(*block.block2D);
          const Rect picture = DrawnRect(*landing[k]->blockEmpty);
          EXPECT_TRUE(LiesWithin(drawn, picture))
              << "block " << k << " drawn at " << RectText(drawn) << ", its cell " << landing[k]->x
              << "," << landing[k]->y << " at " << RectText(picture);
        }

        scene.Release(pointer);
        for (const BlockBoard* cell : landing)
          EXPECT_FLOAT_EQ(cell->block->color.a, 1.0f) << "placed";
        int filled = 0;
        for (const BlockBoard* cell : scene.Board(kHexBoard).GetBlocks())
          filled += cell->CanPlace() ? 0 : 1;
        EXPECT_EQ(filled, static_cast<int>(landing.size())) << "nothing else is filled";
        scene.StepSeconds(0.2f);
        ++landings;
      }
    }
  }
  EXPECT_GT(landings, 0);
}

}  // namespace
}  // namespace quadrille::testing
