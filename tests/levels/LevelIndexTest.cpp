#include "levels/LevelIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/LevelTestScene.h"

namespace quadrille::testing {
namespace {

// The index holds the files that read as levels to play, and gives a file's record only for the
// very text it was made from: an edit that keeps the length, one that changes it, and another
// file's name all miss, and so does everything after a round trip through the index's text.
TEST(LevelIndexTest, HoldsPlayableFilesAndKnowsOnlyTheirOwnTexts) {
  LevelSpec tenByTen;
  tenByTen.board = BoardType::Classic_10x10;
  tenByTen.pieces = {PieceData{4, 1}, PieceData{-1, 0}, PieceData{6, 3}};
  const TextAsset level = {"level_1", tenByTen.Text()};
  LevelSpec met;
  met.scoreRequest = 0;
  const std::vector<TextAsset> files = {
      level, {"level_2", "{broken"}, {"level_3", met.Text()}, NumberedFile("level_4", 4)};

  LevelIndex made = LevelIndex::Make(files);
  ASSERT_EQ(made.size(), 2u);
  LevelIndex read;
  std::string error;
  ASSERT_TRUE(LevelIndex::Read(made.ToJson(), read, &error)) << error;

  std::string sameLength = level.text;
  sameLength[sameLength.find("\"boardType\":1") + 12] = '2';
  const struct {
    const char* what;
    TextAsset file;
    bool found;
  } cases[] = {
      {"the indexed text", level, true},
      {"an edit of the same length", {"level_1", sameLength}, false},
      {"a longer text", {"level_1", level.text + " "}, false},
      {"the text under another name", {"level_9", level.text}, false},
      {"a file that is no level", files[1], false},
      {"a level with nothing to play for", files[2], false},
  };
  for (const LevelIndex* index : {&made, &read}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      LevelData record;
      record.boardType = BoardType::Hexa;
      EXPECT_EQ(index->Find(c.file, record), c.found);
      if (!c.found) {
        EXPECT_EQ(record.boardType, BoardType::Hexa);  // untouched
        continue;
      }
      EXPECT_EQ(record.levelName, "level_1");
      EXPECT_EQ(record.boardType, BoardType::Classic_10x10);
      EXPECT_EQ(record.targetType, TargetType::SCORE_TIME);
      EXPECT_EQ(record.pieces, tenByTen.pieces);
      EXPECT_TRUE(record.boardInforData.empty());
    }
  }
}

TEST(LevelIndexTest, TextThatIsNoIndexIsRefused) {
  for (const char* text : {"", "{\"files\":", "[1,2]"}) {
    LevelIndex index;
    std::string error;
    EXPECT_FALSE(LevelIndex::Read(text, index, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

// The hash is the same on every platform and build: an index made by the desktop build is read
// by the browser's.
TEST(LevelIndexTest, HashIsFnv1aOfTheBytes) {
  EXPECT_EQ(LevelIndex::Hash(""), "cbf29ce484222325");
  EXPECT_EQ(LevelIndex::Hash("a"), "af63dc4c8601ec8c");
  EXPECT_EQ(LevelIndex::Hash("foobar"), "85944171f73967e8");
}

}  // namespace
}  // namespace quadrille::testing
