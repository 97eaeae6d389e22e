// The list form shared by board lines, goals, trays and the language file: exact text, texts
// nested inside texts, and what reading makes of texts that are not lists.
#include "core/JsonArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BlockData.h"
#include "core/LogCapture.h"
#include "core/PieceData.h"
#include "engine/JsonRecord.h"

namespace quadrille {
namespace {

// A record that carries a board as text, the way a level file does.
struct BoardText {
  std::string boardInforData;
};

// The macro makes the struct usable with JsonRecord, and the field's own name becomes the JSON
// key, so renaming the field changes the text expected below.
QUADRILLE_JSON_RECORD(BoardText, boardInforData);

TEST(JsonArrayTest, WritesTheWrapperWithTheExactText) {
  // The ToJson calls run while this table is initialised. Numbers, texts and records share one
  // wrapper, and an empty list still writes its key with [].
  const struct {
    std::string written;
    std::string expected;
  } cases[] = {
      {JsonArray::ToJson(std::vector<int>{}), R"({"private_ad":[]})"},
      {JsonArray::ToJson(std::vector<int>{3, -1, 2147483647}),
       R"({"private_ad":[3,-1,2147483647]})"},
      {JsonArray::ToJson(std::vector<std::string>{"", "a\"b"}), R"({"private_ad":["","a\"b"]})"},
      {JsonArray::ToJson(std::vector<PieceData>{{3, 1}, {-1, 0}}),
       R"({"private_ad":[{"pieceID":3,"currentRotationIndex":1},)"
       R"({"pieceID":-1,"currentRotationIndex":0}]})"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.written, c.expected);
}

TEST(JsonArrayTest, ElementsReadBackInOrder) {
  const std::vector<int> numbers{4, 0, -7, 12};
  // The last word looks like a wrapper itself. It has to come back as plain text, not be parsed as
  // a nested list.
  const std::vector<std::string> words{"", "két", "{\"private_ad\":[]}"};
  const std::vector<PieceData> tray{{3, 1}, {-1, 0}, {40, 3}};
  EXPECT_EQ(JsonArray::FromJson<int>(JsonArray::ToJson(numbers)), numbers);
  EXPECT_EQ(JsonArray::FromJson<std::string>(JsonArray::ToJson(words)), words);
  EXPECT_EQ(JsonArray::FromJson<PieceData>(JsonArray::ToJson(tray)), tray);
}

TEST(JsonArrayTest, BoardLinesNestAsEscapedTextAndReadBack) {
  // Only the status is set, so the id keeps its default of -1 and the cell writes as id -1,
  // blockStatus 2.
  BlockData frozen;
  frozen.blockStatus = BlockStatusType::FULL_FREEZE;
  const std::vector<std::vector<BlockData>> board{{BlockData(1), frozen},
                                                  {BlockData(7000), BlockData()}};

  // Each board line becomes a text of its own first, and the list of those texts is then written
  // as a second wrapper.
  std::vector<std::string> lines;
  for (const auto& line : board)
    lines.push_back(JsonArray::ToJson(line));
  const BoardText level{JsonArray::ToJson(lines)};
  EXPECT_EQ(
      level.boardInforData,
      R"({"private_ad":[)"
      R"("{\"private_ad\":[{\"id\":1,\"blockStatus\":0},{\"id\":-1,\"blockStatus\":2}]}",)"
      R"("{\"private_ad\":[{\"id\":7000,\"blockStatus\":0},{\"id\":-1,\"blockStatus\":0}]}"]})");

  // Inside the level record the line texts are escaped a second time.
  const std::string file = JsonRecord::ToJson(level);
  // Every level of nesting escapes the quotes again: a quote in a line's own text is \" in the
  // board text and \\\" in the record.
  EXPECT_EQ(file, R"({"boardInforData":"{\"private_ad\":[)"
                  R"(\"{\\\"private_ad\\\":[{\\\"id\\\":1,\\\"blockStatus\\\":0},)"
                  R"({\\\"id\\\":-1,\\\"blockStatus\\\":2}]}\",)"
                  R"(\"{\\\"private_ad\\\":[{\\\"id\\\":7000,\\\"blockStatus\\\":0},)"
                  R"({\\\"id\\\":-1,\\\"blockStatus\\\":0}]}\"]}"})");

  BoardText read;
  ASSERT_TRUE(JsonRecord::FromJson(file, read));
  std::vector<std::vector<BlockData>> readBoard;
  // Reading undoes the nesting from the outside in: the record gives the board text, that gives
  // the line texts, and each line gives its cells.
  for (const auto& line : JsonArray::FromJson<std::string>(read.boardInforData)) {
    readBoard.push_back(JsonArray::FromJson<BlockData>(line));
  }
  EXPECT_EQ(readBoard, board);
}

TEST(JsonArrayTest, EmptyTextIsAnEmptyListWithoutComplaint) {
  LogCapture log;
  EXPECT_TRUE(JsonArray::FromJson<PieceData>("").empty());
  // The 9 shows that empty text counts as a successful read that clears the list, unlike the
  // failing texts in the next test, which leave it alone.
  std::vector<int> out{9};
  EXPECT_TRUE(JsonArray::TryFromJson("", out));
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(log.lines.empty());
}

// Both ways of reading are tried on each text. FromJson returns an empty list and logs one error;
// TryFromJson returns false, hands over the message and logs nothing. Blanks alone fail, although
// empty text does not.
TEST(JsonArrayTest, TextThatIsNotTheWrapperFailsAndLeavesTheList) {
  const char* const cases[] = {
      "not json",
      "   ",
      "[1,2]",
      "null",
      R"({"private_ad":5})",
      R"({"private_ad":{"0":1}})",
      R"({"other":[1]})",
      "{}",
  };
  for (const char* text : cases) {
    {
      // The inner block ends this capture before the next one starts, so the error logged here is
      // not counted against TryFromJson.
      LogCapture log;
      EXPECT_TRUE(JsonArray::FromJson<int>(text).empty()) << text;
      EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
    }
    LogCapture log;
    std::vector<int> out{9};
    std::string error;
    EXPECT_FALSE(JsonArray::TryFromJson(text, out, &error)) << text;
    EXPECT_EQ(out, std::vector<int>{9}) << text;
    EXPECT_NE(error.find("JsonArray"), std::string::npos) << error;
    EXPECT_TRUE(log.lines.empty()) << text;
  }
}

TEST(JsonArrayTest, WrongTypedElementIsADefaultElementAndOtherKeysAreIgnored) {
  BlockData halfFrozen;
  halfFrozen.blockStatus = BlockStatusType::HALF_FREEZE;
  LogCapture log;
  // A bad element keeps its place in the list: "two" at index 1 becomes 0, so 3 stays at index 2.
  EXPECT_EQ(JsonArray::FromJson<int>(R"({"count":2,"private_ad":[1,"two",3]})"),
            (std::vector<int>{1, 0, 3}));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "JsonArray.private_ad[1]:"));
  EXPECT_EQ(JsonArray::FromJson<BlockData>(R"({"private_ad":[{"id":4},7,{"blockStatus":1}]})"),
            (std::vector<BlockData>{BlockData(4), BlockData(), halfFrozen}));
  // One warning comes from "two" and one from the 7 that stands where a record belongs. The
  // element without an id adds none, because a missing key just leaves the default -1.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace quadrille
