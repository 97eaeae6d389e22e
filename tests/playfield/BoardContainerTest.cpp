// Boards: laying a level out and saving it back, the cache of ordinary kinds, reset, the
// game-over fade and the block-scale measure.
#include <gtest/gtest.h>

#include "BoardTestScene.h"

namespace quadrille::testing {
namespace {

// A 10 x 10 board's data: row r, entry e holds a record whose id tells where it came from, with
// a few entries that are empty (null) or carry no block (id -1).
std::vector<BoardLine> NumberedBoard() {
  std::vector<BoardLine> rows(10);
  for (int r = 0; r < 10; ++r) {
    for (int e = 0; e < 10; ++e) {
      BlockDataRef record;
      if ((r + e) % 7 == 0) {
        record = nullptr;
      } else if ((r * e) % 11 == 5) {
        record = std::make_shared<BlockData>(-1);
      } else {
        record = std::make_shared<BlockData>((r + e) % 7);
      }
      rows[static_cast<size_t>(r)].push_back(record);
    }
  }
  rows[0][3] = std::make_shared<BlockData>(7000);
  return rows;
}

TEST(BoardContainerTest, LayoutFollowsTheRuleAndSavingWritesTheSameRecordsBack) {
  BoardTestScene scene;
  LevelData& level = scene.game->GetLevelChallenge();
  level.boardGame = NumberedBoard();
  const std::vector<BoardLine> before = level.boardGame;
  scene.board->SetUpLevel();

  // Cell k has x = k / 10, y = k % 10 and shows data row 9 - x, entry y.
  for (size_t k = 0; k < scene.board->GetAllBlocks().size(); ++k) {
    const BlockBoard& cell = *scene.board->GetAllBlocks()[k];
    ASSERT_EQ(cell.x, static_cast<int>(k) / 10);
    ASSERT_EQ(cell.y, static_cast<int>(k) % 10);
    const BlockDataRef& source =
        before[static_cast<size_t>(9 - cell.x)][static_cast<size_t>(cell.y)];
    EXPECT_EQ(cell.GetBlockData(), source) << "cell " << k;
    const bool shows = source && source->id >= 0;
    EXPECT_EQ(cell.CanDestroy(), !shows) << "cell " << k;
    EXPECT_EQ(scene.playing->GetGrid(cell.x, cell.y), shows ? &cell : nullptr) << "cell " << k;
  }
  EXPECT_EQ(scene.Cell(9, 3).GetBlockData()->id, 7000) << "data row 0 is the top grid row";

  scene.board->SaveCurrentBoard();
  ASSERT_EQ(level.boardGame.size(), before.size());
  for (size_t r = 0; r < before.size(); ++r) {
    ASSERT_EQ(level.boardGame[r].size(), before[r].size());
    for (size_t e = 0; e < before[r].size(); ++e) {
      EXPECT_EQ(level.boardGame[r][e], before[r][e]) << r << "," << e;
    }
  }
}

TEST(BoardContainerTest, SavingTakesTheCellsAsTheyAreNow) {
  BoardTestScene scene;
  LevelData& level = scene.game->GetLevelChallenge();
  level.boardGame = NumberedBoard();
  scene.board->SetUpLevel();
  scene.Cell(9, 3).DestroyBlock();
  auto placed = std::make_shared<BlockData>(5);
  scene.Cell(0, 0).PlaceBlock(true, placed);
  scene.board->SaveCurrentBoard();
  EXPECT_EQ(level.boardGame[0][3], nullptr);
  EXPECT_EQ(level.boardGame[9][0], placed);
}

TEST(BoardContainerTest, ResetEmptiesUnhighlightsAndUnfadesEveryCell) {
  BoardTestScene scene;
  for (int i = 0; i < 10; ++i)
    scene.Fill(i, (i * 3) % 10);
  for (BlockBoard* cell : scene.board->GetBlocks()) {
    cell->VisibleHightLight(true);
    cell->VisibileFadeObj(true);
  }
  scene.board->Reset();
  for (const BlockBoard* cell : scene.board->GetBlocks()) {
    EXPECT_TRUE(cell->CanDestroy());
    EXPECT_EQ(cell->GetBlockData(), nullptr);
    EXPECT_FALSE(cell->blockHightLight->gameObject().activeSelf());
    EXPECT_FALSE(cell->fadeObj->activeSelf());
    EXPECT_EQ(cell->highLightPoint->localPosition(), Vector3{});
  }
}

TEST(BoardContainerTest, NormalKindsAreCachedUntilReset) {
  BoardTestScene scene;
  BlockGroup& group = *scene.blocks;
  group.Reset();
  group.blocksClassic.clear();
  auto kind = [](int id, BlockType type) {
    Block block;
    block.id = id;
    block.blockType = type;
    return block;
  };
  group.blocksClassic = {kind(-5, BlockType::BLOCK_NORMAL), kind(3, BlockType::BLOCK_NORMAL),
                         kind(7000, BlockType::BLOCK_TARGET), kind(1, BlockType::BLOCK_NORMAL),
                         kind(10000, BlockType::BLOCK_OBSTAIN)};
  const std::vector<Block*>& first = group.GetBlocksNormal(BoardType::Classic_8x8);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]->id, 3) << "catalogue order";
  EXPECT_EQ(first[1]->id, 1);

  // The cache stands, whatever the board type, even when a kind changes meanwhile.
  group.blocksNormal.front()->blockType = BlockType::BLOCK_OBSTAIN;
  const std::vector<Block*>& again = group.GetBlocksNormal(BoardType::Hexa);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.size(), 2u);

  group.Reset();
  const std::vector<Block*>& rebuilt = group.GetBlocksNormal(BoardType::Classic_8x8);
  ASSERT_EQ(rebuilt.size(), 1u);
  EXPECT_EQ(rebuilt[0]->id, 1);
}

// The catalogue's lookups: an id finds its first kind (none for a negative or unknown id), and a
// drawn normal kind is one of the catalogue's normal kinds as they are now, cache or not.
TEST(BoardContainerTest, CatalogueFindsKindsAndDrawsNormalOnes) {
  BoardTestScene scene;
  BlockGroup& group = *scene.blocks;
  auto kind = [](int id, BlockType type, bool setBlockTarget = false) {
    Block block;
    block.id = id;
    block.blockType = type;
    block.setBlockTarget = setBlockTarget;
    return block;
  };
  group.Reset();
  group.blocksClassic = {kind(-1, BlockType::BLOCK_NORMAL), kind(4, BlockType::BLOCK_NORMAL, true),
                         kind(4, BlockType::BLOCK_NORMAL), kind(7000, BlockType::BLOCK_TARGET)};
  EXPECT_EQ(group.FindBlock(-1), nullptr) << "a negative id is no block";
  EXPECT_EQ(group.FindBlock(4), &group.blocksClassic[1]) << "the first of its id";
  EXPECT_EQ(group.FindBlock(7000), &group.blocksClassic[3]);
  EXPECT_EQ(group.FindBlock(5), nullptr);

  ASSERT_EQ(group.GetBlocksNormal(BoardType::Classic_8x8).size(), 2u);  // cached now
  group.blocksClassic[1].blockType = BlockType::BLOCK_OBSTAIN;
  for (int draw = 0; draw < 20; ++draw)
    EXPECT_EQ(group.GetBlockNormal(), &group.blocksClassic[2]) << "the catalogue as it is now";
  group.blocksClassic[2].blockType = BlockType::BLOCK_TARGET;
  EXPECT_EQ(group.GetBlockNormal(), nullptr) << "no normal kind left";
}

TEST(BoardContainerTest, FadeWaitsOnlyAfterOccupiedCellsThenAsksForThePopup) {
  struct Case {
    int occupied;
  };
  for (const Case c : {Case{0}, Case{3}}) {
    BoardTestScene scene;
    for (int i = 0; i < c.occupied; ++i)
      scene.Fill(i, i);

    // Steps of 5 ms show the 20 ms waits; the popup is due after one wait per occupied cell
    // and one more.
    const float due = 0.02f * static_cast<float>(c.occupied + 1);
    scene.board->StartRoutine(scene.board->FadeBlockGameOver());
    float elapsed = 0.0f;
    while (elapsed < due - 0.006f) {
      scene.fixture.StepFrames(1, 0.005f);
      elapsed += 0.005f;
    }
    EXPECT_FALSE(scene.game->IsGameOverShown()) << c.occupied << " occupied, at " << elapsed;
    scene.fixture.StepFrames(3, 0.005f);
    EXPECT_TRUE(scene.game->IsGameOverShown()) << c.occupied << " occupied";

    int faded = 0;
    for (const BlockBoard* cell : scene.board->GetBlocks())
      faded += cell->fadeObj->activeSelf();
    EXPECT_EQ(faded, c.occupied) << "empty cells are not faded";
  }
}

TEST(BoardContainerTest, BlockScaleIsMeasuredFromTheReferenceBlock) {
  BoardTestScene scene;
  EXPECT_FLOAT_EQ(scene.board->GetBlockScale(), BoardGeometry::kLargeBoardBlockScale);
  scene.board->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  scene.board->OnScreenChangedStart();
  scene.StepSeconds(0.02f);
  EXPECT_FLOAT_EQ(scene.board->GetBlockScale(), BoardGeometry::kLargeBoardBlockScale)
      << "measured only after 0.04 s";
  scene.StepSeconds(0.03f);
  EXPECT_FLOAT_EQ(scene.board->GetBlockScale(), BoardGeometry::kLargeBoardBlockScale * 0.5f);

  // Measuring again after the next change starts from the remembered scale, so it does not
  // drift.
  scene.board->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  scene.board->OnScreenChangedStart();
  scene.StepSeconds(0.05f);
  EXPECT_FLOAT_EQ(scene.board->GetBlockScale(), BoardGeometry::kLargeBoardBlockScale);
}

}  // namespace
}  // namespace quadrille::testing
