// The exact text of a level's saved progress. A player's progress is read back by later versions of
// the game, so a change to any of these strings is a change of the stored form, never an accident.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/JsonRecord.h"
#include "engine/PlayerPrefs.h"
#include "levels/CollectTarget.h"
#include "levels/LevelData.h"
#include "levels/LevelTestScene.h"

namespace quadrille::testing {
namespace {

// n copies of text, comma-separated: the rows and cells of a stored board.
std::string Repeat(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i)
    out += (i > 0 ? "," : "") + text;
  return out;
}

// A text stored inside another text: as a JSON string.
std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump();
}

TEST(LevelProgressFormTest, BoardGoalsAndTrayInTheirNestedTexts) {
  LevelTestScene scene;
  LevelData level(BoardType::Classic_8x8);
  level.id = 3;
  level.gameMode = 0;
  level.levelName = "Level 3";
  level.boardGame[0][1] = std::make_shared<BlockData>(4);
  level.boardGame[7][7] = std::make_shared<BlockData>(7000);
  level.boardGame[7][7]->blockStatus = BlockStatusType::HALF_FREEZE;
  auto goal = std::make_shared<CollectTarget>();
  goal->collectID = 7000;
  goal->numComplete = 5;
  goal->numCollectOnPiece = 2;
  level.targets.push_back(goal);
  level.pieces = {PieceData{4, 1}, PieceData{-1, 0}, PieceData{12, 3}};
  level.SaveLevelProgress();

  // Each board line is a list of its cells, and the board a list of those texts.
  const std::string empty = R"({"id":-1,"blockStatus":0})";
  const std::string firstLine =
      R"({"private_ad":[)" + empty + R"(,{"id":4,"blockStatus":0},)" + Repeat(empty, 6) + "]}";
  const std::string emptyLine = R"({"private_ad":[)" + Repeat(empty, 8) + "]}";
  const std::string lastLine =
      R"({"private_ad":[)" + Repeat(empty, 7) + R"(,{"id":7000,"blockStatus":1}]})";
  const std::string board = R"({"private_ad":[)" + Quoted(firstLine) + "," +
                            Repeat(Quoted(emptyLine), 6) + "," + Quoted(lastLine) + "]}";
  const std::string goals =
      R"({"private_ad":[{"collectID":7000,"numComplete":5,"numCollectOnBoard":0,)"
      R"("numCollectOnPiece":2,"collectStatusOtherBlock":false}]})";
  const std::string tray =
      R"([{"pieceID":4,"currentRotationIndex":1},{"pieceID":-1,"currentRotationIndex":0},)"
      R"({"pieceID":12,"currentRotationIndex":3}])";
  const std::string expected =
      R"({"levelName":"Level 3","id":3,"gameMode":0,"boardType":0,"targetType":0,)"
      R"("boardInforData":)" +
      Quoted(board) + R"(,"targetData":)" + Quoted(goals) + R"(,"pieces":)" + tray +
      R"(,"piecesData":)" + Quoted(R"({"private_ad":)" + tray + "}") + "}";
  EXPECT_EQ(PlayerPrefs::GetString("LevelProgress_3_0", ""), expected);
}

}  // namespace
}  // namespace quadrille::testing
