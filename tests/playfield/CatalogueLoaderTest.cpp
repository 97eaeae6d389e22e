// The shipped block and piece catalogues, and the messages that malformed ones are refused with.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BoardTestScene.h"
#include "playfield/PieceCatalogueReader.h"

namespace quadrille::testing {
namespace {

// Holds the shipped block and piece catalogues to their promises, then feeds short JSON texts to
// the two parsers to see them converted or refused. The shipped data is read through
// BoardTestScene, whose constructor loads both catalogues and reports a failed load itself. The
// parser tests skip those loaders and call Parse directly, with a file path that must come back at
// the front of each error. The refusal tests are tables run through one loop, so a new rule needs
// a new row and no new code.
TEST(CatalogueLoaderTest, ShippedBlockCatalogueHasTheKindsPlayNeeds) {
  BoardTestScene scene;
  struct Case {
    int id;
    BlockType type;
  };
  // The three BLOCK_TARGET ids here are the same ones the malformed-block table below names as the
  // permitted ids for that type.
  const Case cases[] = {{0, BlockType::BLOCK_NORMAL},     {6, BlockType::BLOCK_NORMAL},
                        {1000, BlockType::BLOCK_NORMAL},  {7000, BlockType::BLOCK_TARGET},
                        {8000, BlockType::BLOCK_TARGET},  {9000, BlockType::BLOCK_TARGET},
                        {10000, BlockType::BLOCK_OBSTAIN}};
  for (const Case& c : cases) {
    const Block* kind = scene.game->FindBlock(c.id);
    // Fatal, unlike the checks after it, because those read through the pointer.
    ASSERT_NE(kind, nullptr) << c.id;
    EXPECT_EQ(kind->blockType, c.type) << c.id;
    EXPECT_NE(kind->blockImage, nullptr) << c.id << ": its picture is drawn by the art";
    EXPECT_NE(kind->block3DImage, nullptr) << c.id;
  }
  // A lower bound, so further ordinary kinds can be added to the catalogue without touching this
  // test.
  EXPECT_GE(scene.blocks->GetBlocksNormal(BoardType::Classic_8x8).size(), 7u);
}

TEST(CatalogueLoaderTest, ShippedPiecesAreDistinctRotationsOfOneShapeEach) {
  BoardTestScene scene;
  // Collected by object name, so two challenge pieces sharing a name would count once and fail the
  // size check at the end.
  std::set<std::string> challengeOnly;
  for (const Piece* piece : scene.catalogue->GetAllPieces()) {
    // Starts empty for each piece: outlines are compared between the rotations of one piece, and
    // two different pieces may share one.
    std::set<std::set<std::pair<long, long>>> seen;
    for (const BlockRotationDataGroup& rotation : piece->blockRotationDataGroup) {
      // A rotation needs one entry for each block object of the piece, no more and no fewer.
      ASSERT_EQ(rotation.blockRotationDatas.size(), piece->GetBlockObjs().size());
      // The outline, moved to its lower-left corner: two equal outlines are one rotation twice.
      long minX = 1000, minY = 1000;
      std::set<std::pair<long, long>> cells;
      for (const BlockRotationData& data : rotation.blockRotationDatas) {
        // Rounding alone would hide a block that sits off the grid, so the checks below multiply
        // the cell back and compare. A position of 1.4 pitches rounds to 1 and then misses by 0.4
        // of a pitch.
        const long x = std::lround(data.position.x / BoardGeometry::kPieceBlockPitch);
        const long y = std::lround(data.position.y / BoardGeometry::kPieceBlockPitch);
        EXPECT_NEAR(data.position.x, static_cast<float>(x) * BoardGeometry::kPieceBlockPitch,
                    1e-4f);
        EXPECT_NEAR(data.position.y, static_cast<float>(y) * BoardGeometry::kPieceBlockPitch,
                    1e-4f);
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        cells.insert({x, y});
      }
      // The shift needs the final minima, hence a second pass over the cells. A bar at (-1, 0),
      // (0, 0) and one at (0, 0), (1, 0) both become (0, 0), (1, 0), so they count as the same
      // rotation.
      std::set<std::pair<long, long>> outline;
      for (const auto& [x, y] : cells)
        outline.insert({x - minX, y - minY});
      // insert reports false in its second member when the outline was already in the set.
      EXPECT_TRUE(seen.insert(outline).second)
          << "piece " << piece->GetPieceID() << " repeats rotation " << rotation.name;
    }
    if (piece->IsChallengeMode()) challengeOnly.insert(piece->gameObject().name);
  }
  EXPECT_EQ(challengeOnly.size(), 2u) << "the 3 x 3 square and the large corner";
}

// The records hold whole cells and centring shifts at the file's tray scale; a piece is built in
// piece units, where a cell is one block pitch and the shift is scaled to the tray slot.
TEST(CatalogueLoaderTest, PieceShapesAreScaledIntoPieceUnits) {
  BoardTestScene scene;
  // The first block states its drawing order and shadow, the second leaves both out, so one text
  // covers given values and defaults.
  const char* text = R"({"trayScale": 0.5, "pieces": [{"name": "L", "rotations": [
      {"rangeCells": [1, -0.5], "blocks": [{"cell": [-1, 2], "sortingOrder": 7,
                                            "hasShadow": false}, {"cell": [0, 0]}]}]}]})";
  std::vector<PieceDefinition> out;
  std::string error;
  ASSERT_TRUE(PieceCatalogueReader::Parse(text, "Scene/Pieces.json", out, &error)) << error;
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].name, "L");
  EXPECT_EQ(out[0].blockCount, 2);
  const float pitch = BoardGeometry::kPieceBlockPitch;
  const BlockRotationDataGroup& rotation = out[0].rotations.at(0);
  // The shift is multiplied by the tray scale as well as the pitch: 1 x 0.5 gives half a pitch
  // across, and -0.5 x 0.5 gives a quarter pitch down.
  EXPECT_FLOAT_EQ(rotation.range.x, pitch * 0.5f);
  EXPECT_FLOAT_EQ(rotation.range.y, -pitch * 0.25f);
  const BlockRotationData& block = rotation.blockRotationDatas.at(0);
  // Block cells take the pitch but not the tray scale, so cell [-1, 2] lies one whole pitch left
  // and two up.
  EXPECT_FLOAT_EQ(block.position.x, -pitch);
  EXPECT_FLOAT_EQ(block.position.y, 2.0f * pitch);
  EXPECT_EQ(block.sortingOrder, 7);
  EXPECT_FALSE(block.hasShadow);
  // The values a block gets when its record is silent: drawing order 20, and a shadow.
  EXPECT_EQ(rotation.blockRotationDatas.at(1).sortingOrder, 20);
  EXPECT_TRUE(rotation.blockRotationDatas.at(1).hasShadow);
}

TEST(CatalogueLoaderTest, MalformedPieceFilesNameTheFileAndTheField) {
  BoardTestScene scene;
  // The smallest block record that is accepted, spliced into the texts below so that the fault
  // under test is not mixed with a second one.
  const std::string one = R"({"cell": [0, 0]})";
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  // Indexes in the messages count from 0, and a cell is [column, row], so blocks[1].cell[1] is the
  // row of the second block. The number 4294967296 is 2 to the 32nd and would become 0, a
  // perfectly good row, if it were cut to 32 bits before the range check; the check must therefore
  // see the full number.
  const Case cases[] = {
      {"not JSON", "{", "Pieces.json: not valid JSON"},
      {"no pieces", R"({"trayScale": 0.45})", "Pieces.json: pieces: missing"},
      {"no name", R"({"pieces": [{"rotations": [{"blocks": [)" + one + "]}]}]}",
       "pieces[0].name: missing"},
      {"challengeMode not a flag",
       R"({"pieces": [{"name": "A", "challengeMode": 1, "rotations": [{"blocks": [)" + one +
           "]}]}]}",
       "pieces[0].challengeMode: expected true or false"},
      {"a cell that is not two whole numbers",
       R"({"pieces": [{"name": "A", "rotations": [{"blocks": [{"cell": [0.5, 0]}]}]}]})",
       "pieces[0].rotations[0].blocks[0].cell: expected two whole numbers"},
      {"a cell beyond int's range",
       R"({"pieces": [{"name": "A", "rotations": [{"blocks": [)" + one +
           R"(, {"cell": [0, 2147483648]}]}]}]})",
       "pieces[0].rotations[0].blocks[1].cell[1]: expected a whole number from -8 to 8"},
      {"a cell used twice",
       R"({"pieces": [{"name": "A", "rotations": [{"blocks": [)" + one + "," + one + "]}]}]}",
       "pieces[0].rotations[0].blocks[1].cell: cell used twice"},
      {"rotations of different sizes",
       R"({"pieces": [{"name": "A", "rotations": [{"blocks": [)" + one +
           R"(]}, {"blocks": [{"cell": [0, 0]}, {"cell": [0, 1]}]}]}]})",
       "pieces[0].rotations[1].blocks: 2 blocks, but the first rotation has 1"},
      {"an anchor too far from the origin",
       R"({"pieces": [{"name": "A", "rotations": [{"blocks": [{"cell": [0, 0]}, {"cell": [2, 0]}]}]}]})",
       "pieces[0].rotations[0].blocks: the last block in row 0 must sit in column -1, 0 or 1"},
      {"no rotation", R"({"pieces": [{"name": "A", "rotations": []}]})",
       "pieces[0].rotations: expected at least one rotation"},
      // Numbers beyond what a piece can use: a centring shift of 1e300 puts the piece out of
      // reach, a tray scale of 1e300 makes every shift infinite, a cell past an int wraps.
      {"a centring shift beyond the widest piece",
       R"({"pieces": [{"name": "A", "rotations": [{"rangeCells": [1e300, 0], "blocks": [)" + one +
           "]}]}]}",
       "pieces[0].rotations[0].rangeCells[0]: expected a number from -8 to 8"},
      {"a tray scale beyond a float", R"({"trayScale": 1e300, "pieces": []})",
       "trayScale: expected a number from 0.01 to 4"},
      {"a tray scale of 0", R"({"trayScale": 0, "pieces": []})",
       "trayScale: expected a number from 0.01 to 4"},
      {"a cell beyond an int",
       R"({"pieces": [{"name": "A", "rotations": [{"blocks": [{"cell": [0, 4294967296]}]}]}]})",
       "pieces[0].rotations[0].blocks[0].cell[1]: expected a whole number from -8 to 8"},
      {"a drawing order beyond 16 bits",
       R"({"pieces": [{"name": "A", "rotations": [{"blocks": [{"cell": [0, 0], "sortingOrder": 99999}]}]}]})",
       "pieces[0].rotations[0].blocks[0].sortingOrder: expected a whole number from -32768 to "
       "32767"},
  };
  for (const Case& c : cases) {
    // Both are made anew for each case, so a message or a piece left by an earlier row cannot
    // satisfy the checks.
    std::vector<PieceDefinition> out;
    std::string error;
    // Non-fatal checks let the remaining rows run after one fails; the case's description in the
    // output tells which it was.
    EXPECT_FALSE(PieceCatalogueReader::Parse(c.text, "Scene/Pieces.json", out, &error)) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for the prefix.
    EXPECT_EQ(error.rfind("Scene/Pieces.json: ", 0), 0u) << c.what << ": " << error;
    // A refused file hands over no pieces at all, even where its first rotation was well formed,
    // as in the row with rotations of different sizes.
    EXPECT_TRUE(out.empty()) << c.what;
  }
}

TEST(CatalogueLoaderTest, MalformedBlockFilesNameTheFileAndTheField) {
  BoardTestScene scene;
  struct Case {
    const char* what;
    const char* text;
    const char* message;
  };
  // The type may be written as a name or as a number. The rows using 0 and 1 must get past the
  // type check to reach the fault they are about: 7000 with type 1 is a valid special kind, and
  // the list fails for lacking an ordinary one. The type 4294967296 would wrap to 0, a valid
  // number, if it were narrowed before being checked.
  const Case cases[] = {
      {"not JSON", "[1,", "Blocks.json: not valid JSON"},
      {"no list", R"({"kinds": []})", "Blocks.json: blocks: missing"},
      {"no id",
       R"({"blocks": [{"name": "A", "blockType": "BLOCK_NORMAL", "blockImage": "", "block3DImage": ""}]})",
       "blocks[0].id: missing"},
      {"an unknown type",
       R"({"blocks": [{"name": "A", "id": 1, "blockType": "BLOCK_ROUND", "blockImage": "", "block3DImage": ""}]})",
       "blocks[0].blockType: expected one of BLOCK_NORMAL, BLOCK_TARGET, BLOCK_OBSTAIN"},
      {"a special kind with another id",
       R"({"blocks": [{"name": "A", "id": 5, "blockType": "BLOCK_TARGET", "blockImage": "", "block3DImage": ""}]})",
       "blocks[0].id: a BLOCK_TARGET kind must have id 7000, 8000 or 9000"},
      {"an id twice",
       R"({"blocks": [{"name": "A", "id": 1, "blockType": 0, "blockImage": "", "block3DImage": ""},
                      {"name": "B", "id": 1, "blockType": 0, "blockImage": "", "block3DImage": ""}]})",
       "blocks[1].id: id 1 used twice"},
      {"no ordinary kind",
       R"({"blocks": [{"name": "S", "id": 7000, "blockType": 1, "blockImage": "", "block3DImage": ""}]})",
       "blocks: no BLOCK_NORMAL kind"},
      {"an id beyond an int",
       R"({"blocks": [{"name": "A", "id": 4294967296, "blockType": 0, "blockImage": "", "block3DImage": ""}]})",
       "blocks[0].id: expected a whole number from 0 to 2147483647"},
      {"a negative id",
       R"({"blocks": [{"name": "A", "id": -1, "blockType": 0, "blockImage": "", "block3DImage": ""}]})",
       "blocks[0].id: expected a whole number from 0 to 2147483647"},
      {"a type number beyond an int that wraps to a member",
       R"({"blocks": [{"name": "A", "id": 1, "blockType": 4294967296, "blockImage": "", "block3DImage": ""}]})",
       "blocks[0].blockType: expected one of"},
  };
  for (const Case& c : cases) {
    std::vector<Block> out;
    std::string error;
    EXPECT_FALSE(BlockCatalogueLoader::Parse(c.text, "Scene/Blocks.json", out, &error)) << c.what;
    // Looks for a fragment, so a row may give just the start of a message, as the last one does.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(error.rfind("Scene/Blocks.json: ", 0), 0u) << c.what << ": " << error;
  }
}

}  // namespace
}  // namespace quadrille::testing
