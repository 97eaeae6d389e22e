#include "levels/DataGameContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/LogCapture.h"
#include "levels/LevelTestScene.h"

namespace quadrille::testing {
namespace {

std::vector<std::string> Names(const std::vector<LevelData>& levels) {
  std::vector<std::string> names;
  for (const LevelData& level : levels)
    names.push_back(level.levelName);
  return names;
}

std::vector<std::string> Names(const std::vector<TextAsset>& files) {
  std::vector<std::string> names;
  for (const TextAsset& file : files)
    names.push_back(file.name);
  return names;
}

// Sets every record up and returns the score each asks: which file it opened.
std::vector<int> OpenedFiles(std::vector<LevelData>& levels) {
  std::vector<int> asked;
  for (LevelData& level : levels) {
    level.SetUp();
    asked.push_back(AskedScore(level));
  }
  return asked;
}

TEST(DataGameContainerTest, LoadsInNumberOrderWhateverOrderTheFolderListsFiles) {
  LevelTestScene scene;
  std::vector<int> numbers = {1, 2, 10, 11};
  do {
    std::vector<TextAsset> files;
    for (int n : numbers)
      files.push_back(NumberedFile("level_" + std::to_string(n), n));
    std::vector<LevelData>& levels = scene.Load(files);

    const std::vector<std::string> order = {"level_1", "level_2", "level_10", "level_11"};
    EXPECT_EQ(Names(levels), order);
    EXPECT_EQ(Names(scene.levelAssets), order);
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(levels[2].id, 9);
    EXPECT_EQ(levels[3].id, 10);
    // File 10 is the third in its list, yet its record opens file 10, not the file at index 9.
    EXPECT_EQ(OpenedFiles(levels), (std::vector<int>{100, 200, 1000, 1100}));
  } while (std::next_permutation(numbers.begin(), numbers.end()));
}

TEST(DataGameContainerTest, LevelNumberIsTheSecondPartOfTheName) {
  const struct {
    const char* name;
    std::optional<int> number;
  } cases[] = {
      {"level_1", 1},   {"level_3_hard", 3}, {"daily_07", 7},  {"level_3_4", 3},
      {"level", {}},    {"level_", {}},      {"level_x", {}},  {"level_0", {}},
      {"level_-2", {}}, {"level_2b", {}},    {"level_+2", {}}, {"level_99999999999", {}},
      {"level__3", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DataGameContainer::LevelNumber(c.name), c.number) << c.name;
  }
}

TEST(DataGameContainerTest, NameWithAThirdPartKeepsTheWholeNameAndTheNumber) {
  LevelTestScene scene;
  std::vector<LevelData>& levels = scene.Load({NumberedFile("level_3_anything", 3)}, 1);
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].id, 2);
  EXPECT_EQ(levels[0].levelName, "level_3_anything");
  EXPECT_EQ(levels[0].gameMode, 1);
}

// A file that cannot be played is left out with an error that names it; the others keep their
// numbers and each still opens its own file.
TEST(DataGameContainerTest, LeftOutFileShiftsNothing) {
  LevelSpec tenLines;
  tenLines.board = BoardType::Classic_10x10;
  std::string eightOnTen = tenLines.Text();  // a 10 x 10 board claiming to be 8 x 8
  eightOnTen.replace(eightOnTen.find("\"boardType\":1"), 13, "\"boardType\":0");
  LevelSpec hexa;
  hexa.board = BoardType::Hexa;
  LevelData shortHexa = hexa.Record();
  shortHexa.boardGame.pop_back();
  shortHexa.ConvertToJsonData(true);
  std::string noBoard = LevelSpec().Text();
  noBoard.replace(noBoard.find("\"boardInforData\""), 16, "\"board\"");
  std::string badGoals = LevelSpec().Text();
  badGoals.replace(badGoals.find("\"targetData\":\"") + 14, 0, "x");
  std::string noBoardType = LevelSpec().Text();
  noBoardType.replace(noBoardType.find("\"boardType\":0"), 13, "\"boardType\":7");
  // Goals that would end the level the moment it starts: none at all, one already met, a clock
  // already run out; and a count below 0.
  LevelData noGoals = LevelSpec().Record();
  noGoals.targets.clear();
  noGoals.ConvertToJsonData(true);
  LevelSpec met;
  met.scoreRequest = 0;
  LevelSpec noTime;
  noTime.timeRemain = 0;
  LevelSpec negative;
  negative.timeRemain = -5;
  // Values the reader cannot hold would quietly become the field's default: a clock beyond an
  // int, a block kind given as text inside a board line.
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  const std::string hugeClock =
      replaced(LevelSpec().Text(), R"(\"timeRemain\":120)", R"(\"timeRemain\":99999999999)");
  const std::string textKind =
      replaced(LevelSpec().Text(), R"(\\\"id\\\":-1)", R"(\\\"id\\\":\\\"red\\\")");
  LevelData negativeCell = LevelSpec().Record();
  negativeCell.boardGame[2][3]->id = -4;
  negativeCell.ConvertToJsonData(true);

  const struct {
    const char* what;
    std::string name;
    std::string text;
  } cases[] = {
      {"empty", "level_2", ""},
      {"white space", "level_2", " \n\t"},
      {"not JSON", "level_2", "{\"levelName\":\"level_2\",\"id\":"},
      {"not an object", "level_2", "[1,2,3]"},
      {"no boardInforData", "level_2", noBoard},
      {"board bigger than its type", "level_2", eightOnTen},
      {"hexagonal board of 8 lines", "level_2", JsonRecord::ToJson(shortHexa)},
      {"no such board type", "level_2", noBoardType},
      {"goals unreadable", "level_2", badGoals},
      {"no goals", "level_2", JsonRecord::ToJson(noGoals)},
      {"goal met before play", "level_2", met.Text()},
      {"clock at 0", "level_2", noTime.Text()},
      {"negative time", "level_2", negative.Text()},
      {"block id below -1", "level_2", JsonRecord::ToJson(negativeCell)},
      {"clock beyond an int", "level_2", hugeClock},
      {"block kind as text", "level_2", textKind},
      {"no number", "level_two", NumberedFile("x", 2).text},
      {"number 0", "level_0", NumberedFile("x", 2).text},
      // One arrives after the file it repeats, the other before it; the name that sorts first
      // stays either way.
      {"repeated number, listed after", "level_3_copy", NumberedFile("x", 9).text},
      {"repeated number, listed before", "level_1_copy", NumberedFile("x", 9).text},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelTestScene scene;
    LogCapture log;
    std::vector<TextAsset> files = {NumberedFile("level_4", 4),
                                    NumberedFile("level_3", 3),
                                    {c.name, c.text},
                                    NumberedFile("level_1", 1)};
    std::vector<LevelData>& levels = scene.Load(files);

    EXPECT_EQ(Names(levels), (std::vector<std::string>{"level_1", "level_3", "level_4"}));
    EXPECT_EQ(Names(scene.levelAssets), Names(levels));
    EXPECT_EQ(levels.size() == 3 ? levels[1].id : -1, 2);
    EXPECT_EQ(OpenedFiles(levels), (std::vector<int>{100, 300, 400}));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Can't Not Load.Check Level Json"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "DataFile/Normal/" + c.name));
  }
}

// A level is found by its file's number: with level_2 left out, level 3 is still level 3 and
// level 2 is not there, with the reason kept for the message that refuses it.
TEST(DataGameContainerTest, LevelIsFoundByItsFileNumberAcrossAGap) {
  LevelTestScene scene;
  scene.Write("DataFile/Normal/level_1.json", NumberedFile("", 1).text);
  scene.Write("DataFile/Normal/level_2.json", "{broken");
  scene.Write("DataFile/Normal/level_3.json", NumberedFile("", 3).text);
  // A link that leads to itself cannot be read; it is reported, not silently skipped.
  fs::create_symlink("level_4.json", fs::path(scene.folder) / "DataFile/Normal/level_4.json");
  LogCapture log;
  scene.container->Initialized();

  LevelData* third = scene.container->GetLevel(GameMode::LEVEL, 2);
  ASSERT_NE(third, nullptr);
  third->SetUp();
  EXPECT_EQ(AskedScore(*third), 300);
  EXPECT_EQ(scene.container->GetLevel(GameMode::LEVEL, 1), nullptr);
  EXPECT_EQ(scene.container->GetLevel(GameMode::LEVEL, 3), nullptr);
  // Going through the list in order still reaches every level there is.
  EXPECT_EQ(scene.container->GetLevelAt(GameMode::LEVEL, 1), third);

  const std::vector<LeftOutLevelFile>& leftOut = scene.container->GetLeftOut(GameMode::LEVEL);
  ASSERT_EQ(leftOut.size(), 2u);
  EXPECT_EQ(leftOut[0].name, "level_4");
  EXPECT_EQ(leftOut[0].number, 4);
  EXPECT_EQ(leftOut[0].reason, "the file cannot be read");
  EXPECT_EQ(leftOut[1].name, "level_2");
  EXPECT_EQ(leftOut[1].number, 2);
  EXPECT_NE(leftOut[1].reason.find("not JSON"), std::string::npos) << leftOut[1].reason;
  EXPECT_TRUE(log.Has(LogLevel::Error, "DataFile/Normal/level_4"));
  EXPECT_TRUE(scene.container->GetLeftOut(GameMode::DAILY).empty());
}

TEST(DataGameContainerTest, SingleFileLoads) {
  LevelTestScene scene;
  std::vector<LevelData>& levels = scene.Load({NumberedFile("level_1", 1)});
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].id, 0);
  EXPECT_EQ(OpenedFiles(levels), std::vector<int>{100});
}

TEST(DataGameContainerTest, LoadsBothFoldersOfTheResources) {
  LevelTestScene scene;
  scene.Write("DataFile/Normal/level_2.json", NumberedFile("", 2).text);
  scene.Write("DataFile/Normal/level_1.json", NumberedFile("", 1).text);
  scene.Write("DataFile/Normal/notes.md", "not a level file");
  scene.Write("DataFile/Daily/daily_1.json", NumberedFile("", 7).text);
  scene.container->Initialized();

  const DataGameContainer& lists = *scene.container;
  EXPECT_EQ(Names(lists.GetLevelsNormalData()), (std::vector<std::string>{"level_1", "level_2"}));
  EXPECT_EQ(Names(lists.GetLevelNormalAssets()), Names(lists.GetLevelsNormalData()));
  ASSERT_EQ(lists.GetLevelsDailyData().size(), 1u);
  EXPECT_EQ(lists.GetLevelDailyAssets().size(), 1u);

  // The same level number in the two lists has keys of its own.
  EXPECT_EQ(lists.GetLevelsNormalData()[0].GetPrefabName("LevelProgress_"), "LevelProgress_0_0");
  EXPECT_EQ(lists.GetLevelsDailyData()[0].GetPrefabName("LevelComplete_"), "LevelComplete_0_1");

  LevelData* daily = scene.container->GetLevel(GameMode::DAILY, 0);
  ASSERT_NE(daily, nullptr);
  daily->SetUp();
  EXPECT_EQ(AskedScore(*daily), 700);
  EXPECT_EQ(daily->gameMode, 1);  // the file says 0; the list decides
}

// Nothing is read until the lists are asked for; the first question, whatever its kind, reads
// both folders once, and Initialized reads them again.
TEST(DataGameContainerTest, ListsAreReadWhenFirstAskedFor) {
  LevelTestScene scene;
  scene.Write("DataFile/Normal/level_1.json", NumberedFile("", 1).text);
  scene.Write("DataFile/Daily/daily_1.json", NumberedFile("", 7).text);
  const DataGameContainer& lists = *scene.container;
  EXPECT_EQ(lists.GetTotalPage(), 1);
  EXPECT_EQ(lists.GetLevelsDailyData().size(), 1u);

  scene.Write("DataFile/Normal/level_2.json", NumberedFile("", 2).text);
  EXPECT_EQ(lists.GetLevelsNormalData().size(), 1u);
  scene.container->Initialized();
  EXPECT_EQ(lists.GetLevelsNormalData().size(), 2u);
  EXPECT_NE(scene.container->GetLevel(GameMode::LEVEL, 1), nullptr);
}

// The numbered levels' pages hold 12 levels each; the last holds what is left, and a page past
// the end holds none.
TEST(DataGameContainerTest, LevelPagesOfTwelve) {
  struct Case {
    int levels;
    int pages;
    int lastPageFirstId;
    size_t lastPageSize;
  };
  for (const Case c :
       {Case{25, 3, 24, 1}, Case{24, 2, 12, 12}, Case{12, 1, 0, 12}, Case{0, 0, -1, 0}}) {
    SCOPED_TRACE(c.levels);
    LevelTestScene scene;
    for (int n = 1; n <= c.levels; ++n) {
      scene.Write("DataFile/Normal/level_" + std::to_string(n) + ".json", NumberedFile("", n).text);
    }
    scene.container->Initialized();
    EXPECT_EQ(scene.container->GetTotalPage(), c.pages);
    const std::vector<LevelData*> last = scene.container->GetListLevelPage(c.pages - 1);
    ASSERT_EQ(last.size(), c.lastPageSize);
    if (!last.empty()) {
      EXPECT_EQ(last.front()->id, c.lastPageFirstId);
    }
    EXPECT_TRUE(scene.container->GetListLevelPage(c.pages).empty());
  }
}

// What a load of the numbered folder gave: each record as written with its file's text, then each
// file left out and why.
std::vector<std::string> Listed(const DataGameContainer& lists) {
  std::vector<std::string> listed;
  for (const LevelData& level : lists.GetLevelsNormalData())
    listed.push_back(JsonRecord::ToJson(level) + " from " + level.GetSourceText());
  for (const LeftOutLevelFile& file : lists.GetLeftOut(GameMode::LEVEL))
    listed.push_back(file.name + " left out: " + file.reason);
  return listed;
}

// With the folder's index, the lists are what reading every file gives, whatever the index got
// wrong: files changed since it was made (to another level, or to no level at all), a file it
// does not know, and files it holds whose names or numbers the list refuses.
TEST(DataGameContainerTest, IndexedFolderListsWhatReadingEveryFileLists) {
  LevelSpec changed;
  changed.scoreRequest = 250;
  changed.pieces = {PieceData{5, 2}, PieceData{6, 0}, PieceData{7, 1}};
  const std::vector<TextAsset> indexed = {
      NumberedFile("level_1", 1), NumberedFile("level_2", 2),   NumberedFile("level_3", 3),
      NumberedFile("level_4", 4), NumberedFile("level_two", 6), NumberedFile("level_1_copy", 7)};
  const std::vector<TextAsset> folder = {
      indexed[0], {"level_2", changed.Text()}, {"level_3", "{broken"}, indexed[3], indexed[4],
      indexed[5], NumberedFile("level_5", 5)};
  const std::string index = LevelIndex::Make(indexed).ToJson();

  std::vector<std::string> lists[2];
  for (const bool withIndex : {false, true}) {
    SCOPED_TRACE(withIndex ? "with the index" : "without the index");
    LevelTestScene scene;
    for (const TextAsset& file : folder)
      scene.Write("DataFile/Normal/" + file.name + ".json", file.text);
    if (withIndex) scene.Write("DataFile/Normal.index.json", index);
    LogCapture log;
    scene.container->Initialized();
    lists[withIndex] = Listed(*scene.container);
    EXPECT_EQ(log.Has(LogLevel::Info, "4 files taken from the level index, 3 read in full"),
              withIndex);
    // The one that differs from its index entry is played as it is now.
    LevelData* second = scene.container->GetLevel(GameMode::LEVEL, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->pieces, changed.pieces);
    second->SetUp();
    EXPECT_EQ(AskedScore(*second), 250);
  }
  EXPECT_EQ(lists[true], lists[false]);
  EXPECT_EQ(lists[false].size(), 7u);  // levels 1, 2, 4 and 5; three left out
}

// An index that cannot be read is said in the log and costs nothing but the time: every file is
// read in full.
TEST(DataGameContainerTest, UnreadableIndexIsReportedAndEveryFileIsRead) {
  LevelTestScene scene;
  scene.Write("DataFile/Normal/level_1.json", NumberedFile("", 1).text);
  scene.Write("DataFile/Normal.index.json", "{\"files\":[");
  LogCapture log;
  scene.container->Initialized();
  EXPECT_EQ(scene.container->GetLevelsNormalData().size(), 1u);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "DataFile/Normal.index.json cannot be read"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The build indexes the shipped folders as they stand, so the game reads none of their files
// twice at start-up, and the records it lists from the index are those reading the files gives.
TEST(DataGameContainerTest, BuiltIndexHoldsEveryShippedLevelAsItStands) {
  for (const char* folder : {"DataFile/Normal", "DataFile/Daily"}) {
    SCOPED_TRACE(folder);
    const ResourceLibrary shipped(QUADRILLE_TEST_RESOURCES, nullptr, nullptr);
    const std::vector<TextAsset> files = shipped.LoadAllText(folder);
    const std::optional<std::string> text = shipped.LoadText(LevelIndex::PathFor(folder));
    ASSERT_TRUE(text.has_value());
    LevelIndex index;
    ASSERT_TRUE(LevelIndex::Read(*text, index, nullptr));
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(index.size(), files.size());

    LevelTestScene scene;
    std::vector<LevelData> read;
    std::vector<LevelData> listed;
    std::vector<TextAsset> assets;
    scene.container->CreateLevel(read, assets, files, folder, 0);
    scene.container->CreateLevel(listed, assets, files, folder, 0, {}, &index);
    ASSERT_EQ(listed.size(), read.size());
    for (size_t i = 0; i < read.size(); ++i) {
      EXPECT_EQ(JsonRecord::ToJson(listed[i]), JsonRecord::ToJson(read[i]));
    }
    for (const TextAsset& file : files) {
      LevelData record;
      EXPECT_TRUE(index.Find(file, record)) << file.name;
    }
  }
}

TEST(DataGameContainerTest, GetLevelRefusesWhatTheListsDoNotHave) {
  LevelTestScene scene;
  scene.Write("DataFile/Normal/level_1.json", NumberedFile("", 1).text);
  scene.container->Initialized();
  LogCapture log;
  EXPECT_NE(scene.container->GetLevel(GameMode::LEVEL, 0), nullptr);
  EXPECT_EQ(scene.container->GetLevel(GameMode::LEVEL, 1), nullptr);
  EXPECT_EQ(scene.container->GetLevel(GameMode::LEVEL, -1), nullptr);
  EXPECT_EQ(scene.container->GetLevel(GameMode::DAILY, 0), nullptr);
  EXPECT_EQ(scene.container->GetLevel(GameMode::CHALLENGE, 0), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

}  // namespace
}  // namespace quadrille::testing
