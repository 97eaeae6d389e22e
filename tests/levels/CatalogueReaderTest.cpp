/*
 * Feeds small inline JSON texts to the catalogue reader's two entry points, one for pieces and one
 * for block kinds, and checks the records they fill. Both take the text, a file name that heads
 * error messages, an output and an error string, and return whether the file was accepted. The
 * first two tests read accepted files that pair a sparse entry with a fuller one, so defaults and
 * given values are seen side by side. The last gives refused files to outputs filled beforehand,
 * which must come through unchanged.
 */
#include "levels/CatalogueReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quadrille::testing {
namespace {

TEST(CatalogueReaderTest, PiecesReadWithTheDefaultsOfWhatTheFileLeavesOut) {
  const char* text = R"({"trayScale": 0.5, "pieces": [
      {"name": "Dot", "rotations": [{"blocks": [{"cell": [0, 0]}]}]},
      {"name": "Bar", "challengeMode": true, "rotations": [
          {"name": "flat", "rangeCells": [0.5, -1],
           "blocks": [{"cell": [-1, 0], "sortingOrder": -3, "hasShadow": false}, {"cell": [0, 0]}]},
          {"blocks": [{"cell": [0, 0]}, {"cell": [0, 1]}]}]}]})";
  CatalogueReader::PieceFile file;
  std::string error;
  ASSERT_TRUE(CatalogueReader::ReadPieces(text, "Pieces.json", file, &error)) << error;
  EXPECT_FLOAT_EQ(file.trayScale, 0.5f);
  ASSERT_EQ(file.pieces.size(), 2u);

  // Neither entry gives an id: the reader numbers pieces by their place in the list, so Dot is 0
  // and Bar is 1. Reordering the file would therefore renumber them.
  const CataloguePiece& dot = file.pieces[0];
  EXPECT_EQ(dot.pieceID, 0);
  EXPECT_FALSE(dot.challengeMode);
  EXPECT_EQ(dot.blockCount, 1);
  ASSERT_EQ(dot.rotations.size(), 1u);
  EXPECT_EQ(dot.rotations[0].name, "0");  // a rotation without a name is called by its index
  EXPECT_EQ(dot.rotations[0].rangeX, 0.0f);
  // This block gives only its cell, so the sorting order falls back to 20 and the shadow to on;
  // Bar's first block overrides both.
  const CataloguePiece::Cell& plain = dot.rotations[0].blocks[0];
  EXPECT_EQ(plain.sortingOrder, 20);
  EXPECT_TRUE(plain.hasShadow);

  const CataloguePiece& bar = file.pieces[1];
  EXPECT_EQ(bar.pieceID, 1);
  EXPECT_TRUE(bar.challengeMode);
  // Each of Bar's rotations holds two blocks, and the count is 2, not the 4 of both together.
  EXPECT_EQ(bar.blockCount, 2);
  ASSERT_EQ(bar.rotations.size(), 2u);
  EXPECT_EQ(bar.rotations[0].name, "flat");
  EXPECT_FLOAT_EQ(bar.rotations[0].rangeX, 0.5f);
  EXPECT_FLOAT_EQ(bar.rotations[0].rangeY, -1.0f);
  // A cell is written as column, then row, and may be negative: [-1, 0] reads as column -1, row 0.
  const CataloguePiece::Cell& first = bar.rotations[0].blocks[0];
  EXPECT_EQ(first.column, -1);
  EXPECT_EQ(first.row, 0);
  EXPECT_EQ(first.sortingOrder, -3);
  EXPECT_FALSE(first.hasShadow);
  // The index counts named rotations too: this is the first without a name, yet it is called "1"
  // because "flat" holds place 0.
  EXPECT_EQ(bar.rotations[1].name, "1");
  EXPECT_EQ(bar.rotations[1].blocks[1].row, 1);
}

TEST(CatalogueReaderTest, BlockKindsReadWithTheirStatusesByNameOrNumber) {
  const char* text = R"({"blocks": [
      {"name": "Red", "id": 0, "blockType": "BLOCK_NORMAL", "blockImage": "red",
       "block3DImage": "red3d", "blockHexImage": "redHex"},
      {"name": "Ice", "id": 10000, "blockType": 2, "blockImage": "", "block3DImage": "",
       "blockBrokenIndex": 4, "setBlockTarget": true, "blockStatusInfor": "breaks twice",
       "blocksStatus": [{"nameStatus": "half", "blockStatus": "HALF_FREEZE", "blockBrokenIndex": 1},
                        {"blockStatus": 2}]}]})";
  std::vector<CatalogueBlock> blocks;
  std::string error;
  ASSERT_TRUE(CatalogueReader::ReadBlocks(text, "Blocks.json", blocks, &error)) << error;
  ASSERT_EQ(blocks.size(), 2u);

  EXPECT_EQ(blocks[0].name, "Red");
  EXPECT_EQ(blocks[0].blockType, BlockType::BLOCK_NORMAL);
  EXPECT_EQ(blocks[0].blockImage, "red");
  EXPECT_EQ(blocks[0].block3DImage, "red3d");
  EXPECT_EQ(blocks[0].blockHexImage, "redHex");
  EXPECT_FALSE(blocks[0].setBlockTarget);
  EXPECT_TRUE(blocks[0].blocksStatus.empty());

  const CatalogueBlock& ice = blocks[1];
  EXPECT_EQ(ice.id, 10000);
  EXPECT_EQ(ice.blockType, BlockType::BLOCK_OBSTAIN);
  EXPECT_EQ(ice.blockBrokenIndex, 4);
  EXPECT_TRUE(ice.setBlockTarget);
  EXPECT_EQ(ice.blockStatusInfor, "breaks twice");
  EXPECT_EQ(ice.blockHexImage, "");
  ASSERT_EQ(ice.blocksStatus.size(), 2u);
  EXPECT_EQ(ice.blocksStatus[0].nameStatus, "half");
  EXPECT_EQ(ice.blocksStatus[0].blockStatus, BlockStatusType::HALF_FREEZE);
  EXPECT_EQ(ice.blocksStatus[0].blockBrokenIndex, 1);
  // The second status gives its kind as the number 2 where the first used a name, and leaves out
  // its broken index, which reads as 0.
  EXPECT_EQ(ice.blocksStatus[1].blockStatus, BlockStatusType::FULL_FREEZE);
  EXPECT_EQ(ice.blocksStatus[1].blockBrokenIndex, 0);
}

// A file that is refused leaves what was read before in place, so a caller can keep using it.
TEST(CatalogueReaderTest, RefusedFileLeavesTheRecordsAsTheyWere) {
  std::vector<CatalogueBlock> blocks(1);
  blocks[0].name = "kept";
  CatalogueReader::PieceFile file;
  file.trayScale = 0.25f;
  file.pieces.resize(1);
  std::string error;
  // Entry A is valid and the fault sits in B, so a reader that filled the output as it went would
  // already have replaced "kept" by the time it failed.
  const char* late = R"({"blocks": [
      {"name": "A", "id": 0, "blockType": 0, "blockImage": "", "block3DImage": ""},
      {"name": "B", "id": 1, "blockType": 0, "blockImage": 7, "block3DImage": ""}]})";
  EXPECT_FALSE(CatalogueReader::ReadBlocks(late, "Blocks.json", blocks, &error));
  EXPECT_EQ(error, "Blocks.json: blocks[1].blockImage: expected a text");
  // The scale of 0.5 is valid and comes before the fault, yet the caller's 0.25 must survive: a
  // file is taken whole or not at all.
  EXPECT_FALSE(CatalogueReader::ReadPieces(R"({"trayScale": 0.5, "pieces": [{"name": "A"}]})",
                                           "Pieces.json", file, &error));
  EXPECT_EQ(error, "Pieces.json: pieces[0].rotations: missing");
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].name, "kept");
  EXPECT_FLOAT_EQ(file.trayScale, 0.25f);
  EXPECT_EQ(file.pieces.size(), 1u);
}

}  // namespace
}  // namespace quadrille::testing
