/*
 * Takes a level record through its life: building a board, judging goals, writing itself as JSON,
 * saving to PlayerPrefs and setting itself up again. The resume tests store a saved game, by
 * playing or by planting a text, then call SetUp and look at the board, goals and tray it arrives
 * at. The store is the state they share with the record, under keys made of the level's id and
 * game mode: LevelProgress_0_0 is the first numbered level and LevelProgress_0_2 the challenge. A
 * saved game that can't be used moves to the same key with .unreadable added, and the game starts
 * afresh.
 */
#include "levels/LevelData.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/JsonArray.h"
#include "core/LogCapture.h"
#include "engine/PlayerPrefs.h"
#include "levels/CollectGoal.h"
#include "levels/LevelTestScene.h"

namespace quadrille::testing {
namespace {

using Tray = std::array<PieceData, 3>;

// Gives the first goal as a score-and-time one. An empty list makes at() throw and another kind of
// goal makes the cast throw, so a wrong setup fails the test at once.
ScoreTimeTarget& ScoreGoal(LevelData& level) {
  return dynamic_cast<ScoreTimeTarget&>(*level.targets.at(0));
}

// Each number is what a collect goal still asks for, so 0 and below count as complete. The open
// goal is tried both first and last, which catches a check that looks at one end of the list only.
// A level without goals counts as won.
TEST(LevelDataTest, WinGameWhenEveryGoalIsComplete) {
  const struct {
    const char* what;
    std::vector<int> stillToCollect;
    bool won;
  } cases[] = {
      {"no goals", {}, true},
      {"one complete", {0}, true},
      {"more collected than asked", {-2}, true},
      {"the last one open", {0, 0, 1}, false},
      {"the first one open", {3, 0}, false},
  };
  for (const auto& c : cases) {
    LevelData level;
    for (int count : c.stillToCollect)
      level.targets.push_back(Collect(7000, count));
    EXPECT_EQ(level.WinGame(), c.won) << c.what;
  }
}

TEST(LevelDataTest, CreateBoardAppendsAnEmptyBoardOfTheType) {
  const struct {
    BoardType type;
    size_t lines;
  } cases[] = {{BoardType::Classic_8x8, 8}, {BoardType::Classic_10x10, 10}, {BoardType::Hexa, 0}};
  for (const auto& c : cases) {
    LevelData level(c.type);
    ASSERT_EQ(level.boardGame.size(), c.lines) << EnumName(c.type);
    // The hexagonal type gets no lines here, so its case asks for a square board of size 0, which
    // an empty board satisfies.
    EXPECT_TRUE(level.HasSquareBoard(static_cast<int>(c.lines)));
    for (const BoardLine& line : level.boardGame) {
      for (const BlockDataRef& cell : line)
        EXPECT_EQ(*cell, BlockData());
    }
    level.CreateBoard(c.type);  // the lines already there stay
    // A second call doubles the board, 8 lines to 16 and 10 to 20, so lines have to be cleared
    // before a board is built anew. The unreadable-save test uses this to make a board of the
    // wrong size.
    EXPECT_EQ(level.boardGame.size(), 2 * c.lines);
  }
}

// The record is daily with id 4, which gives the key LevelProgress_4_1. Only the piece in each
// slot becomes -1, the mark of an empty slot; the second number, its rotation, stays.
TEST(LevelDataTest, ClearDataReplayEmptiesTheSlotsAndKeepsTheirRotations) {
  LevelTestScene scene;
  LevelData level(static_cast<int>(GameMode::DAILY));
  level.id = 4;
  level.pieces = Tray{PieceData{3, 1}, PieceData{5, 2}, PieceData{-1, 3}};
  PlayerPrefs::SetString("LevelProgress_4_1", "{}");
  level.ClearDataReplay();
  EXPECT_EQ(level.pieces, (Tray{PieceData{-1, 1}, PieceData{-1, 2}, PieceData{-1, 3}}));
  // A deleted key would return the default "absent", so this also checks that the key itself stays
  // in the store.
  EXPECT_EQ(PlayerPrefs::GetString("LevelProgress_4_1", "absent"), "");
}

TEST(LevelDataTest, ConvertToJsonDataWritesTheTrayOnlyForSavedGames) {
  LevelSpec spec;
  // One block off the diagonal: if lines and columns were swapped on the way out or back, it would
  // turn up at [7][0], which is checked below.
  spec.blocks = {{0, 7}};
  for (const bool exportLevelEditor : {true, false}) {
    LevelData level = spec.Record();
    level.pieces = Tray{PieceData{4, 1}, PieceData{-1, 0}, PieceData{2, 3}};
    // Packs the board, the goals and, for a saved game, the tray into the record's text fields. It
    // runs before ToJson, which writes those fields out.
    level.ConvertToJsonData(exportLevelEditor);
    EXPECT_EQ(level.piecesData, exportLevelEditor ? ""
                                                  : JsonArray::ToJson(std::vector<PieceData>(
                                                        level.pieces.begin(), level.pieces.end())));
    // The board and the goals read back as they were, line by line in order.
    LevelData back;
    std::string error;
    ASSERT_TRUE(LevelData::ReadLevelText(JsonRecord::ToJson(level), back, &error)) << error;
    EXPECT_EQ(back.boardGame[0][7]->id, 0);
    EXPECT_EQ(back.boardGame[7][0]->id, -1);
    EXPECT_EQ(AskedScore(back), spec.scoreRequest);
  }
}

TEST(LevelDataTest, SavedChallengeHasNoGoalText) {
  LevelTestScene scene;
  LevelData challenge(static_cast<int>(GameMode::CHALLENGE));
  challenge.CreateBoard(BoardType::Classic_10x10);
  challenge.boardType = BoardType::Classic_10x10;
  challenge.targetType = TargetType::SCORE_TIME;
  // A live goal and a stale goal text are both planted: the save must neither write out the first
  // nor let the second through.
  challenge.targets.push_back(std::make_shared<ScoreTimeTarget>());
  challenge.targetData = "left over";
  challenge.SaveLevelProgress();
  const std::string saved = PlayerPrefs::GetString("LevelProgress_0_2", "");
  EXPECT_NE(saved.find("\"targetData\":\"\""), std::string::npos) << saved;
  EXPECT_EQ(saved.find("scoreRequest"), std::string::npos) << saved;
}

TEST(LevelDataTest, LevelFileWithoutPiecesLeavesThreeZeroSlots) {
  LevelTestScene scene;
  LevelSpec spec;
  spec.pieces = Tray{PieceData{5, 1}, PieceData{6, 1}, PieceData{7, 1}};
  std::string text = spec.Text();
  // Cuts from the comma before the field up to the comma before the next one, so the text stays
  // valid JSON and differs only in the missing tray.
  const size_t from = text.find(",\"pieces\":");
  text.erase(from, text.find(",\"piecesData\"") - from);
  ASSERT_EQ(text.find("pieceID"), std::string::npos);
  std::vector<LevelData>& levels = scene.Load({{"level_1", text}});
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].pieces, Tray{});
}

// What one game leaves in the store: a block placed, points gained, time spent, a new tray.
constexpr Tray kPlayedTray{PieceData{4, 1}, PieceData{-1, 0}, PieceData{13, 3}};

// The level file behind the resume tests. Its tray differs from kPlayedTray in every slot, so a
// check on the tray shows whether it came from the file or from the saved game.
LevelSpec PlayedLevel() {
  LevelSpec spec;
  spec.blocks = {{0, 0}};
  spec.scoreRequest = 300;
  spec.pieces = Tray{PieceData{1, 0}, PieceData{2, 0}, PieceData{5, 0}};
  return spec;
}

// SetUp comes first because it fills the board and goals; changes made before it would be
// replaced. The values saved are a block at [7][3], 40 of the 300 points and 110 seconds left.
void PlayAndSave(LevelData& level) {
  level.SetUp();
  level.boardGame[7][3] = std::make_shared<BlockData>(4);
  ScoreGoal(level).currentScore = 40;
  ScoreGoal(level).timeRemain = 110;
  level.pieces = kPlayedTray;
  level.SaveLevelProgress();
}

TEST(LevelDataTest, ResumedLevelGetsItsBoardGoalsAndTrayBack) {
  LevelTestScene scene;
  scene.InstallPieceCatalogue();
  const TextAsset file{"level_1", PlayedLevel().Text()};
  PlayAndSave(scene.Load({file})[0]);

  // The app starts again: the lists are loaded afresh and hold the file's tray.
  LevelData& level = scene.Load({file})[0];
  // Loading alone doesn't look at the saved game: the tray is still the file's here and changes
  // only once SetUp has run.
  EXPECT_EQ(level.pieces, PlayedLevel().pieces);
  level.SetUp();
  EXPECT_EQ(level.boardGame[7][3]->id, 4);
  EXPECT_EQ(level.boardGame[0][0]->id, 0);
  EXPECT_EQ(ScoreGoal(level).currentScore, 40);
  EXPECT_EQ(ScoreGoal(level).timeRemain, 110);
  EXPECT_EQ(level.pieces, kPlayedTray);

  // Once completed, the level starts from its file whatever was saved.
  level.SaveLevelComplete();
  // The record still holds the resumed game in memory, so this also checks that SetUp replaces it:
  // [7][3] goes from 4 back to -1 and the score from 40 to 0.
  level.SetUp();
  EXPECT_EQ(level.boardGame[7][3]->id, -1);
  EXPECT_EQ(ScoreGoal(level).currentScore, 0);
}

// An unknown piece costs only its own slot, while a list that isn't three long empties the whole
// tray. The emptied slot loses its rotation as well, {99, 1} becoming {-1, 0}, unlike in
// ClearDataReplay, which keeps it.
TEST(LevelDataTest, SavedTrayIsCheckedAgainstThePieceCatalogue) {
  const struct {
    const char* what;
    std::string piecesData;
    Tray tray;
  } cases[] = {
      {"all known", JsonArray::ToJson(std::vector<PieceData>{{0, 0}, {13, 2}, {-1, 0}}),
       Tray{PieceData{0, 0}, PieceData{13, 2}, PieceData{-1, 0}}},
      {"a piece the catalogue lacks",
       JsonArray::ToJson(std::vector<PieceData>{{0, 0}, {99, 1}, {3, 1}}),
       Tray{PieceData{0, 0}, PieceData{-1, 0}, PieceData{3, 1}}},
      {"two slots", JsonArray::ToJson(std::vector<PieceData>{{0, 0}, {1, 0}}),
       Tray{PieceData{-1, 0}, PieceData{-1, 0}, PieceData{-1, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelTestScene scene;
    scene.InstallPieceCatalogue();
    const TextAsset file{"level_1", PlayedLevel().Text()};
    LevelData saved = PlayedLevel().Record();
    saved.ConvertToJsonData(false);
    // Set after ConvertToJsonData, which writes this field from the record's own tray and would
    // overwrite the case's text.
    saved.piecesData = c.piecesData;
    PlayerPrefs::SetString("LevelProgress_0_0", JsonRecord::ToJson(saved));
    LevelData& level = scene.Load({file})[0];
    level.SetUp();
    EXPECT_EQ(level.pieces, c.tray);
  }
}

// The saved text claims id 7 and daily mode but lies under the key of level 1. If SetUp took those
// over, the next save would go to LevelProgress_7_1 and this level's progress would no longer be
// found.
TEST(LevelDataTest, SavedGameCannotMoveTheLevelToOtherKeys) {
  LevelTestScene scene;
  const TextAsset file{"level_1", PlayedLevel().Text()};
  LevelData saved = PlayedLevel().Record();
  saved.id = 7;
  saved.gameMode = static_cast<int>(GameMode::DAILY);
  saved.boardGame[7][3] = std::make_shared<BlockData>(4);
  saved.ConvertToJsonData(false);
  PlayerPrefs::SetString("LevelProgress_0_0", JsonRecord::ToJson(saved));
  LevelData& level = scene.Load({file})[0];
  level.SetUp();
  EXPECT_EQ(level.boardGame[7][3]->id, 4);  // resumed
  EXPECT_EQ(level.GetPrefabName("LevelProgress_"), "LevelProgress_0_0");
}

TEST(LevelDataTest, UnreadableSavedGameStartsFromTheFileAndIsKeptAside) {
  LevelData wrongSize = PlayedLevel().Record();
  wrongSize.CreateBoard(BoardType::Classic_8x8);  // 16 lines
  wrongSize.ConvertToJsonData(false);
  LevelData badGoals = PlayedLevel().Record();
  badGoals.ConvertToJsonData(false);
  // Replaced after the conversion for the same reason as a planted tray: converting again would
  // write readable goals over it.
  badGoals.targetData = "{\"private_ad\":7}";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"not JSON", "{\"levelName\":"},
      {"not an object", "[]"},
      {"white space", "  "},
      {"no board", "{\"boardType\":0,\"targetType\":1}"},
      {"board of the wrong size", JsonRecord::ToJson(wrongSize)},
      {"goals unreadable", JsonRecord::ToJson(badGoals)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelTestScene scene;
    const TextAsset file{"level_1", PlayedLevel().Text()};
    PlayerPrefs::SetString("LevelProgress_0_0", c.text);
    LevelData& level = scene.Load({file})[0];
    // Capturing starts after the load, so the message checked below has to come from SetUp.
    LogCapture log;
    level.SetUp();
    ASSERT_EQ(level.boardGame.size(), 8u);
    EXPECT_EQ(level.boardGame[0][0]->id, 0);
    EXPECT_EQ(AskedScore(level), 300);
    // The file's tray must be back too: nothing of a refused save may be mixed into the fresh
    // start, even where other parts of it could be read.
    EXPECT_EQ(level.pieces, PlayedLevel().pieces);
    EXPECT_EQ(PlayerPrefs::GetString("LevelProgress_0_0", "absent"), "");
    // The copy is compared with the full original text, so what the player had is still in the
    // store after the game starts afresh. White space alone counts as unreadable too, and isn't
    // taken for a missing save.
    EXPECT_EQ(PlayerPrefs::GetString("LevelProgress_0_0.unreadable", "absent"), c.text);
    EXPECT_TRUE(log.Has(LogLevel::Error, "the saved game cannot be read"));
  }
}

// A saved game that is not a text at all (a number where the JSON belongs) is kept as it is
// under the .unreadable key, for the level and for the challenge, and the game starts afresh.
TEST(LevelDataTest, SavedGameThatIsNotATextIsKeptAsItIs) {
  for (const bool challenge : {false, true}) {
    SCOPED_TRACE(challenge ? "challenge" : "level 1");
    LevelTestScene scene;
    scene.InstallPieceCatalogue();
    const std::string key = challenge ? "LevelProgress_0_2" : "LevelProgress_0_0";
    PlayerPrefs::SetInt(key, 7);
    LevelData fromFile;
    // Points at the local record for the challenge, or into the scene's list for the level, so
    // both cases share the checks below.
    LevelData* level = &fromFile;
    if (challenge) {
      fromFile = LevelData(static_cast<int>(GameMode::CHALLENGE));
    } else {
      level = &scene.Load({TextAsset{"level_1", PlayedLevel().Text()}})[0];
    }
    LogCapture log;
    level->SetUp();
    EXPECT_EQ(level->boardGame.size(), challenge ? 10u : 8u);
    // Read back as a number: the value keeps its kind when it is moved, rather than being turned
    // into a text.
    EXPECT_EQ(PlayerPrefs::GetInt(key + ".unreadable", 0), 7);
    EXPECT_TRUE(log.Has(LogLevel::Error, "is not a text"));
  }
}

TEST(LevelDataTest, ChallengeResumesItsBoardAndSetsAsideWhatItCannotRead) {
  LevelTestScene scene;
  scene.InstallPieceCatalogue();
  LevelData challenge(static_cast<int>(GameMode::CHALLENGE));
  // The challenge needs no level file: with nothing saved, SetUp builds the 10 x 10 board by
  // itself.
  challenge.SetUp();
  ASSERT_TRUE(challenge.HasSquareBoard(10));
  challenge.boardGame[2][5] = std::make_shared<BlockData>(3);
  challenge.pieces = kPlayedTray;
  challenge.SaveLevelProgress();

  // A new record shares nothing with the one played, so the block and tray found in it can only
  // have come from the store.
  LevelData resumed(static_cast<int>(GameMode::CHALLENGE));
  resumed.SetUp();
  EXPECT_EQ(resumed.boardGame[2][5]->id, 3);
  EXPECT_EQ(resumed.pieces, kPlayedTray);
  EXPECT_TRUE(resumed.targets.empty());

  // The challenge is played on the 10 x 10 board only.
  LevelSpec small;
  small.gameMode = static_cast<int>(GameMode::CHALLENGE);
  // Takes the place of the game saved above. The text is well formed and its 8 x 8 board would do
  // for a numbered level, so it is the board type that gets it refused here.
  PlayerPrefs::SetString("LevelProgress_0_2", small.Text());
  LevelData fresh(static_cast<int>(GameMode::CHALLENGE));
  fresh.SetUp();
  EXPECT_EQ(fresh.boardType, BoardType::Classic_10x10);
  ASSERT_TRUE(fresh.HasSquareBoard(10));
  EXPECT_EQ(fresh.boardGame[2][5]->id, -1);
  EXPECT_EQ(PlayerPrefs::GetString("LevelProgress_0_2.unreadable", ""), small.Text());
}

// The record is built in memory and not by a load, so it has no file text to start from. It holds
// a board and goals before the call, and SetUp leaves both empty and logs an error instead of
// playing on with them.
TEST(LevelDataTest, RecordWithoutALevelFileSetsUpNothing) {
  LevelTestScene scene;
  LevelData level = PlayedLevel().Record();
  LogCapture log;
  level.SetUp();
  EXPECT_TRUE(level.boardGame.empty());
  EXPECT_TRUE(level.targets.empty());
  EXPECT_TRUE(log.Has(LogLevel::Error, "has no level file"));
}

}  // namespace
}  // namespace quadrille::testing
