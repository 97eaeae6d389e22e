// The built-in player in a level where no tray piece fits: it buys the rotation through the
// booster's button, turns a piece by tapping it until it fits, and places it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/AutoPlayer.h"
#include "gameflow/BoosterManager.h"
#include "gameflow/GameManager.h"
#include "gameflow/GameSceneFixture.h"
#include "playfield/Block.h"
#include "playfield/BlockBoard.h"
#include "playfield/BoardContainer.h"
#include "playfield/BoardGeometry.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"

namespace quadrille {
namespace {

TEST(AutoPlayerBoosterTest, BuysTheRotationWhenOnlyATurnedPieceFits) {
  testing::GameScene scene;
  scene.StoreReturningPlayer(200);
  scene.Build("level:1");
  scene.Frame();
  constexpr int kLine2 = 1;  // two layouts: across and upright
  scene.game().GetCurrentLevelData()->pieces = {PieceData{kLine2, 0}, PieceData{kLine2, 0},
                                                PieceData{kLine2, 0}};
  scene.StepSeconds(2.6f);
  // The board full but for two cells that take the line only in its other layout.
  Piece& line = *PieceManager::Instance()->GetPiecesInGame()[0];
  std::vector<std::pair<int, int>> hole;
  for (const BlockRotationData& data : line.blockRotationDataGroup[1].blockRotationDatas) {
    hole.push_back(
        {3 + static_cast<int>(std::lround(data.position.y / BoardGeometry::kPieceBlockPitch)),
         3 + static_cast<int>(std::lround(data.position.x / BoardGeometry::kPieceBlockPitch))});
  }
  const int normal = scene.game().GetBlockNormal()->id;
  for (BlockBoard* cell : scene.game().GetCurrentBoard()->GetBlocks()) {
    const bool free =
        std::find(hole.begin(), hole.end(), std::make_pair(cell->x, cell->y)) != hole.end();
    if (!free) cell->Setup(std::make_shared<BlockData>(normal));
  }
  for (Piece* piece : PieceManager::Instance()->GetPiecesInGame())
    piece->CheckPieceCanPlaceBoard();
  ASSERT_FALSE(line.CanSeleted) << "fits only turned";

  AutoPlayer player(*scene.engine);
  const int moves = scene.game().GetMovesSettled();
  bool rotating = false;
  for (int frame = 0; frame < 600 && scene.game().GetMovesSettled() == moves; ++frame) {
    scene.engine->Frame(testing::GameScene::kFrame, player.NextEvents(), false);
    rotating = rotating || BoosterManager::Instance()->boosterType == BoosterType::PIECE_ROTATION;
  }
  EXPECT_TRUE(rotating) << "bought the rotation";
  EXPECT_EQ(scene.game().GetMovesSettled(), moves + 1) << "placed a turned piece";
  // Paid 50; the placement filled a row and a column, which pay line gold.
  EXPECT_EQ(scene.game().GetDataInGame().gold,
            200 - 50 + scene.game().GOLD_BONUS_DESTROY_LINE * scene.game().GetLinesCleared());
  EXPECT_EQ(BoosterManager::Instance()->boosterType, BoosterType::NONE) << "ended by the placement";
}

}  // namespace
}  // namespace quadrille
