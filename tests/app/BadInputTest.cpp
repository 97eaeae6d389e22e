// Bad input, as a player or a broken install would hand it to the game binary: stored numbers
// out of range, broken level files, manifests and catalogues, and option values beyond their
// range. Each gets its exit status and a message naming the file or option, and nothing the
// player had stored is lost.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameBinary.h"
#include "daily/CalendarItemData.h"
#include "engine/JsonRecord.h"
#include "gameflow/DataInGame.h"
#include "levels/LevelData.h"
#include "levels/ScoreTimeTarget.h"

namespace quadrille::testing {
namespace {

namespace fs = std::filesystem;

// Given to every game run as its day, so the daily cases can name dates on either side of it
// whatever the real date is.
constexpr const char* kToday = "2026-01-15";
constexpr int kTop = std::numeric_limits<int>::max();

// The store's rows, key -> "<storage type>:<value>", read straight from the file.
using Rows = std::map<std::string, std::string>;

// Opens the file read-only, so that looking at the store cannot change it. A won level reads as
// "integer:1"; the type in front makes a number that comes back as text count as a change. A store
// that cannot be opened gives an empty map.
Rows ReadRows(const fs::path& dataDir) {
  Rows rows;
  sqlite3* db = nullptr;
  const std::string file = (dataDir / "prefs.sqlite3").string();
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM prefs", -1, &query, nullptr);
    // The query stays null when it cannot be prepared, for example when the table does not exist;
    // the result is then empty too.
    while (query != nullptr && sqlite3_step(query) == SQLITE_ROW) {
      auto column = [query](int i) {
        const unsigned char* text = sqlite3_column_text(query, i);
        // SQLite returns a null pointer for a NULL value, and a std::string must not be built from
        // one.
        return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
      };
      rows[column(0)] = column(1) + ":" + column(2);
    }
    // Finalized before the close, because sqlite3_close refuses a connection that still has open
    // statements. Finalizing a null query does nothing.
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return rows;
}

// Sets a row as the game stores it: integers as INTEGER, texts as TEXT.
void WriteRow(const fs::path& dataDir, const std::string& key, const std::string& text,
              bool integer = false) {
  // The table must already exist, so this is used only on a store the game has made. A failed
  // ASSERT leaves just this helper, not the test that called it.
  sqlite3* db = nullptr;
  const std::string file = (dataDir / "prefs.sqlite3").string();
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", -1, &query,
                     nullptr);
  // Bound parameters are counted from 1. SQLITE_TRANSIENT makes SQLite take its own copy of the
  // text.
  sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  if (integer) {
    // The text has to be a number here, since std::stoll throws on anything else.
    sqlite3_bind_int64(query, 2, std::stoll(text));
  } else {
    sqlite3_bind_text(query, 2, text.c_str(), -1, SQLITE_TRANSIENT);
  }
  EXPECT_EQ(sqlite3_step(query), SQLITE_DONE);
  sqlite3_finalize(query);
  sqlite3_close(db);
}

// Cuts at the first colon only, so the colons inside stored JSON survive: "text:{"gold":5}" gives
// {"gold":5}. A missing key gives an empty string.
std::string Text(const Rows& rows, const std::string& key) {
  const auto found = rows.find(key);
  return found == rows.end() ? std::string() : found->second.substr(found->second.find(':') + 1);
}

// A text that cannot be read fails the test but still returns a record, so callers go on to their
// own checks.
DataInGame Record(const Rows& rows) {
  DataInGame record;
  EXPECT_TRUE(JsonRecord::FromJson(Text(rows, "DataInGame"), record));
  return record;
}

nlohmann::json Summary(const GameBinaryRun& run) {
  // Only the first line of the output is parsed. With exceptions turned off, a line that is not
  // JSON gives a discarded value instead of throwing.
  return nlohmann::json::parse(run.out.substr(0, run.out.find('\n')), nullptr, false);
}

const fs::path kShipped = QUADRILLE_TEST_RESOURCES;

std::string Shipped(const std::string& path) {
  return ReadWholeFile(kShipped / path);
}

// The shipped level file with a change made through the game's own level record.
std::string ChangedLevel(const std::string& path, const std::function<void(LevelData&)>& change,
                         bool asSavedGame = false) {
  LevelData level;
  std::string error;
  EXPECT_TRUE(LevelData::ReadLevelText(Shipped(path), level, &error)) << error;
  change(level);
  // Comes after the change, so that the edited goals are in the text. The flag selects the form:
  // true for a level file, false for a game saved part-way.
  level.ConvertToJsonData(!asSavedGame);
  return JsonRecord::ToJson(level);
}

// Replaces the first match only. A missing match fails the test, because the case would otherwise
// run on undamaged text and prove nothing.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// What a case does to the resources folder: the file at a path gets a text, or becomes a link
// that leads to itself.
struct Damage {
  // The path is relative to the resources folder, and text is ignored when linkLoop is set.
  std::string path;
  std::string text;
  bool linkLoop = false;
};

// One run of the game binary. The store change and the damage to the resources are made first,
// then args are added to the options shared by all cases, and status, message and check judge the
// result. An empty store function means the store is left as PlayedStore made it.
struct Case {
  const char* what;
  std::vector<Damage> resources;
  std::function<void(const fs::path& dataDir)> store;  // changes made to the store first
  std::vector<std::string> args;
  int status;
  std::string message;  // in standard error; empty: nothing asked
  // Checks the store and output after the run; absent: every row is as it was.
  std::function<void(const Rows& before, const Rows& after, const GameBinaryRun& run)> check;
};

class BadInputTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's folders.
  fs::path work = fs::temp_directory_path() / ("quadrille-badinput-" + std::to_string(getpid()));
  // Removing the tree deletes the links themselves and does not follow them, so the shipped
  // resources stay in place.
  void TearDown() override { fs::remove_all(work); }

  // The shipped resources as a tree of links, the damaged files real files of their own.
  static fs::path DamagedResources(const fs::path& dir, const std::vector<Damage>& damage) {
    for (const auto& entry : fs::recursive_directory_iterator(kShipped)) {
      // Keeps the layout below the root: Scene/Pieces.json of the shipped folder becomes
      // Scene/Pieces.json under dir.
      const fs::path target = dir / fs::relative(entry.path(), kShipped);
      if (entry.is_directory()) {
        fs::create_directories(target);
      } else {
        fs::create_symlink(entry.path(), target);
      }
    }
    for (const Damage& d : damage) {
      const fs::path file = dir / d.path;
      // The link has to go first: writing through it would overwrite the shipped file it points
      // to.
      fs::remove(file);
      if (d.linkLoop) {
        // The link's target is its own name, resolved in its own folder, so following it never
        // reaches a file.
        fs::create_symlink(file.filename(), file);
      } else {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before the game starts.
        std::ofstream(file, std::ios::binary) << d.text;
      }
    }
    return dir;
  }

  // A store a player has used: a record with gold and a best score, a level won and a level
  // part-played, as the game itself wrote them on kToday (a new player's record is first written
  // by a game outside the tutorial, here the challenge). Made once, then copied: the game
  // leaves a closed store as one file.
  void PlayedStore(const fs::path& dataDir) {
    const fs::path made = work / "played";
    // Each test has its own fixture and TearDown clears the folder, so the game makes this store
    // once per test and later calls only copy it.
    if (!fs::exists(made / "prefs.sqlite3")) {
      const GameBinaryRun first =
          RunGameBinary({"--headless", "--start", "challenge", "--frames", "1", "--today", kToday,
                         "--data-dir", made.string()},
                        work / "played-run");
      ASSERT_EQ(first.status, 0) << first.err;
      // The game's own record is read back and edited, so the fields not named here keep what the
      // game wrote.
      DataInGame record = Record(ReadRows(made));
      record.tutorial = false;
      // Cases below search the stored text for "gold":1234, so this amount and theirs have to
      // change together.
      record.gold = 1234;
      record.bestScoreChallenge = 99;
      WriteRow(made, "DataInGame", JsonRecord::ToJson(record));
      WriteRow(made, "LevelComplete_5_0", "1", true);
      // The keys count levels from 0, so the saved game of level_2.json belongs under 1.
      WriteRow(made, "LevelProgress_1_0",
               ChangedLevel(
                   "DataFile/Normal/level_2.json", [](LevelData&) {}, true));
    }
    fs::create_directories(dataDir);
    // Each case gets a copy of its own, so the damage done by one cannot reach the next.
    fs::copy_file(made / "prefs.sqlite3", dataDir / "prefs.sqlite3");
  }
};

// Runs the real binary once per row of the table, each time with a fresh store and a fresh
// resources tree, and compares the store before and after.
TEST_F(BadInputTest, EachIsAnsweredWithItsStatusAndMessageAndLosesNothing) {
  // Makes a store change out of an edit to the typed record. It serves only values the record's
  // fields can hold; the cases with a number beyond an int or a word for gold edit the stored text
  // instead. The edit is captured by value because it runs long after this call returns.
  auto setRecord = [](std::function<void(DataInGame&)> change) {
    return [change](const fs::path& dataDir) {
      DataInGame record = Record(ReadRows(dataDir));
      change(record);
      WriteRow(dataDir, "DataInGame", JsonRecord::ToJson(record));
    };
  };
  // Every row but the ones play is meant to change is as it was.
  auto unchangedBut = [](const Rows& before, const Rows& after,
                         const std::vector<std::string>& changing) {
    // Walks only the rows that were there before, so rows added by the run, such as the kept
    // unreadable texts, do not count as changes. A lost row shows up as "(gone)".
    for (const auto& [key, value] : before) {
      if (std::find(changing.begin(), changing.end(), key) != changing.end()) continue;
      EXPECT_EQ(after.count(key) ? after.at(key) : "(gone)", value) << key;
    }
  };
  const std::string clockBelowZero = ChangedLevel(
      "DataFile/Normal/level_1.json",
      [](LevelData& level) {
        // The cast is to a reference, so it throws if the first goal of level 1 is no longer a
        // timed one, and the case cannot run without its negative clock.
        dynamic_cast<ScoreTimeTarget&>(*level.targets.front()).timeRemain = -5;
      },
      true);
  // Cut off after a key, so that it is not valid JSON.
  const std::string brokenLevel = "{\"levelName\":\"level_2\",\"id\":";
  const std::string level2 = "DataFile/Normal/level_2.json";
  const std::string pieces = Shipped("Scene/Pieces.json");

  const Case cases[] = {
      // Stored numbers.
      {"a stored score at the top of an int",
       {},
       setRecord([](DataInGame& r) { r.currentScoreChallenge = r.bestScoreChallenge = kTop; }),
       {"--start", "challenge", "--autoplay", "--moves", "2", "--summary", "--seed", "7"},
       0,
       "",
       [&](const Rows& before, const Rows& after, const GameBinaryRun& run) {
         // Points won on top of the largest int leave the score there; a sum that wrapped round
         // would show as a negative number.
         EXPECT_EQ(Summary(run)["score"], kTop) << run.out;
         EXPECT_EQ(Record(after).currentScoreChallenge, kTop);
         EXPECT_EQ(Record(after).bestScoreChallenge, kTop);
         // Two moves of the challenge also save the game in progress, so its row may change along
         // with the record.
         unchangedBut(before, after, {"DataInGame", "LevelProgress_0_2"});
       }},
      {"stored gold below 0",
       {},
       setRecord([](DataInGame& r) { r.gold = -50; }),
       {"--frames", "2"},
       0,
       "",
       [&](const Rows& before, const Rows& after, const GameBinaryRun&) {
         // The negative amount is read as 0, and the text as it stood before the run is kept under
         // the .unreadable key.
         EXPECT_EQ(Record(after).gold, 0);
         EXPECT_EQ(Text(after, "DataInGame.unreadable"), Text(before, "DataInGame"));
         unchangedBut(before, after, {"DataInGame"});
       }},
      {"stored gold beyond an int",
       {},
       [](const fs::path& dataDir) {
         // Edited as text because an int field could not carry this number through the typed
         // record.
         WriteRow(dataDir, "DataInGame",
                  Replaced(Text(ReadRows(dataDir), "DataInGame"), "\"gold\":1234",
                           "\"gold\":99999999999"));
       },
       {"--frames", "2"},
       0,
       "",
       [&](const Rows& before, const Rows& after, const GameBinaryRun&) {
         // 99999999999 is brought down to the largest int, 2147483647, instead of being cut to its
         // low bits.
         EXPECT_EQ(Record(after).gold, kTop);
         EXPECT_EQ(Text(after, "DataInGame.unreadable"), Text(before, "DataInGame"));
         unchangedBut(before, after, {"DataInGame"});
       }},
      {"stored gold that is not a number",
       {},
       [](const fs::path& dataDir) {
         WriteRow(
             dataDir, "DataInGame",
             Replaced(Text(ReadRows(dataDir), "DataInGame"), "\"gold\":1234", "\"gold\":\"lots\""));
       },
       {"--frames", "2"},
       0,
       "",
       [&](const Rows& before, const Rows& after, const GameBinaryRun&) {
         EXPECT_EQ(Record(after).bestScoreChallenge, 99);  // the rest of the record stands
         EXPECT_EQ(Text(after, "DataInGame.unreadable"), Text(before, "DataInGame"));
         unchangedBut(before, after, {"DataInGame"});
       }},
      {"a saved timed game with its clock below 0",
       {},
       [&](const fs::path& dataDir) { WriteRow(dataDir, "LevelProgress_0_0", clockBelowZero); },
       {"--start", "level:1", "--frames", "5"},
       0,
       "",
       [&](const Rows& before, const Rows& after, const GameBinaryRun&) {
         // The refused save is kept word for word under its own .unreadable key, while the plain
         // key is free for the new game.
         EXPECT_EQ(Text(after, "LevelProgress_0_0.unreadable"), clockBelowZero);
         unchangedBut(before, after, {"LevelProgress_0_0"});
       }},
      // Level files.
      {"a broken level_2.json",
       {{level2, brokenLevel}},
       {},
       {"--start", "level:2", "--frames", "2"},
       2,
       "--start level:2: there is no level 2 (DataFile/Normal/level_2 is left out: LevelData: "
       "the text is not JSON",
       {}},
      {"level 3 beside a broken level_2.json",
       {{level2, brokenLevel}},
       {},
       {"--start", "level:3", "--autoplay", "--moves", "1", "--summary", "--seed", "3"},
       0,
       "",
       [&](const Rows& before, const Rows& after, const GameBinaryRun& run) {
         // The broken neighbour does not shift the numbering: level 3 is still level 3, and its
         // progress goes under index 2.
         EXPECT_EQ(Summary(run)["level"], 3) << run.out;
         unchangedBut(before, after, {"DataInGame", "LevelProgress_2_0"});
       }},
      {"level_2.json a link round in a loop",
       {{level2, "", true}},
       {},
       {"--start", "level:2", "--frames", "2"},
       2,
       "there is no level 2 (DataFile/Normal/level_2 is left out: the file cannot be read)",
       {}},
      {"a level without goals",
       {{level2, ChangedLevel(level2, [](LevelData& l) { l.targets.clear(); })}},
       {},
       {"--start", "level:2", "--frames", "2"},
       2,
       "level_2 is left out: it has no goals",
       {}},
      {"a level whose goal is met before play",
       {{level2, ChangedLevel(level2,
                              [](LevelData& l) {
                                // 1 << 20 is 1048576, meant to be more than any goal of the level
                                // asks for, so that each is met before the first move.
                                for (auto& goal : l.targets)
                                  goal->UpdateTarget(1 << 20);
                              })}},
       {},
       {"--start", "level:2", "--frames", "2"},
       2,
       "level_2 is left out: targetData[0]",
       {}},
      {"a level number past the last",
       {},
       {},
       {"--start", "level:999", "--frames", "2"},
       2,
       "--start level:999: there is no level 999",
       {}},
      // Resources and catalogues.
      {"a garbage sprite manifest",
       {{"Sprites/manifest.json", "garbage"}},
       {},
       {"--frames", "2"},
       1,
       "Sprites/manifest.json: not valid JSON",
       {}},
      {"a sound manifest without sounds",
       {{"Sounds/manifest.json", R"({"sounds":[]})"}},
       {},
       {"--frames", "2"},
       1,
       "Sounds/manifest.json: sounds: expected a list of at least one entry",
       {}},
      {"a piece range of 1e300",
       {{"Scene/Pieces.json",
         Replaced(pieces, "\"rangeCells\": [-0.5, 0.0]", "\"rangeCells\": [1e300, 0.0]")}},
       {},
       {"--start", "challenge", "--autoplay", "--moves", "3"},
       1,
       "Scene/Pieces.json: pieces[1].rotations[0].rangeCells[0]: expected a number from -8 to 8",
       {}},
      {"a tray scale of 1e300",
       {{"Scene/Pieces.json", Replaced(pieces, "\"trayScale\": 0.45", "\"trayScale\": 1e300")}},
       {},
       {"--start", "challenge", "--autoplay", "--moves", "3"},
       1,
       "Scene/Pieces.json: trayScale: expected a number from 0.01 to 4",
       {}},
      // A tutorial step that names a piece the catalogue lacks costs the tutorial, not the game.
      {"a tutorial piece past the catalogue",
       {{"Scene/Tutorial.json",
         Replaced(Shipped("Scene/Tutorial.json"), "\"pieceID\": 5", "\"pieceID\": 99")}},
       {},
       {"--frames", "2"},
       0,
       "Scene/Tutorial.json: step 1 (\"place a piece\"): tray slot 2 names piece 99, but the "
       "catalogue has 14 pieces; the tutorial is skipped",
       {}},
      {"a block id beyond an int",
       {{"Scene/Blocks.json",
         Replaced(Shipped("Scene/Blocks.json"), "\"id\": 0,", "\"id\": 4294967296,")}},
       {},
       {"--frames", "2"},
       1,
       "Scene/Blocks.json: blocks[0].id: expected a whole number from 0 to 2147483647",
       {}},
      // Options.
      {"--moves 0",
       {},
       {},
       {"--start", "challenge", "--autoplay", "--moves", "0"},
       2,
       "--moves 0: expected a whole number from 1 to 2147483647",
       {}},
      {"--seed past 2^64 - 1",
       {},
       {},
       {"--frames", "2", "--seed", "18446744073709551616"},
       2,
       "--seed 18446744073709551616: expected a whole number from 0 to 18446744073709551615",
       {}},
      {"--frames past an int64",
       {},
       {},
       {"--frames", "9223372036854775808"},
       2,
       "--frames 9223372036854775808: expected a whole number from 0 to 9223372036854775807",
       {}},
      {"a daily challenge after today",
       {},
       {},
       {"--start", "daily:2026-01-16", "--frames", "2"},
       2,
       "--start daily:2026-01-16: that day is after today (2026-01-15)",
       {}},
      {"a daily challenge before the calendar's oldest month",
       {},
       {},
       {"--start", "daily:2025-10-31", "--frames", "2"},
       2,
       "--start daily:2025-10-31: that day is outside the calendar, which begins on 2025-11-01",
       {}},
      // A day whose record cannot be used plays as a day never played, and its text is kept.
      {"a day's record that is not a record",
       {},
       [](const fs::path& dataDir) { WriteRow(dataDir, "14-01-2026", "{\"complete\":tr"); },
       {"--start", "daily:2026-01-14", "--frames", "5"},
       0,
       "",
       [unchangedBut](const Rows& before, const Rows& after, const GameBinaryRun&) {
         // The option writes the day as 2026-01-14, but the store's key for it is 14-01-2026.
         unchangedBut(before, after, {"DataInGame", "14-01-2026"});
         EXPECT_EQ(Text(after, "14-01-2026.unreadable"), "{\"complete\":tr");
         CalendarItemData day;
         EXPECT_TRUE(JsonRecord::FromJson(Text(after, "14-01-2026"), day));
         EXPECT_GE(day.levelIndex, 0) << "given a level of the list on its first play";
         // The broken text began to say the day was complete; none of that is carried into the new
         // record.
         EXPECT_FALSE(day.complete);
       }},
      {"a day's record naming a level the list lacks",
       {},
       [](const fs::path& dataDir) {
         // This text is valid JSON of the right shape, so only a check against the level list can
         // turn it down.
         WriteRow(dataDir, "14-01-2026", R"({"complete":true,"levelIndex":100000})");
       },
       {"--start", "daily:2026-01-14", "--frames", "5"},
       0,
       "",
       [unchangedBut](const Rows& before, const Rows& after, const GameBinaryRun&) {
         unchangedBut(before, after, {"DataInGame", "14-01-2026"});
         EXPECT_EQ(Text(after, "14-01-2026.unreadable"),
                   R"({"complete":true,"levelIndex":100000})");
         CalendarItemData day;
         EXPECT_TRUE(JsonRecord::FromJson(Text(after, "14-01-2026"), day));
         EXPECT_GE(day.levelIndex, 0);
         // Shows that the index was chosen anew and not kept from the stored record.
         EXPECT_LT(day.levelIndex, 100000);
       }},
      // A window that names no month is moved as on a first start; nothing else changes.
      {"a saved calendar window in a month 13",
       {},
       setRecord([](DataInGame& record) {
         // Only the start month is impossible; the limit month would be valid on its own, yet the
         // whole window is expected to be set again.
         record.startMonthCalendar = 13;
         record.limitMonthCalendar = 11;
       }),
       {"--frames", "2"},
       0,
       "",
       [](const Rows& before, const Rows& after, const GameBinaryRun&) {
         const DataInGame was = Record(before);
         const DataInGame now = Record(after);
         // On 2026-01-15 the window starts at January 2026 and reaches back to November 2025, the
         // same oldest month the refused daily challenge above is told about.
         EXPECT_EQ(now.startMonthCalendar, 1);
         EXPECT_EQ(now.startYearCalendar, 2026);
         EXPECT_EQ(now.limitMonthCalendar, 11);
         EXPECT_EQ(now.limitYearCalendar, 2025);
         EXPECT_EQ(now.gold, was.gold);
         EXPECT_EQ(now.levelIndexDaily, was.levelIndexDaily);
       }},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The row number names the folder, so each case has its own data, resources and run output.
    const fs::path dir = work / std::to_string(index++);
    const fs::path dataDir = dir / "data";
    PlayedStore(dataDir);
    if (c.store) c.store(dataDir);
    const fs::path resources = DamagedResources(dir / "resources", c.resources);
    // Read after the case's own change, so the damaged values are the starting state and any
    // difference later comes from the run.
    const Rows before = ReadRows(dataDir);

    std::vector<std::string> args = {"--headless",      "--today",        kToday,
                                     "--data-dir",      dataDir.string(), "--resources",
                                     resources.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const GameBinaryRun run = RunGameBinary(args, dir / "run");

    EXPECT_EQ(run.status, c.status) << run.err;
    if (!c.message.empty()) {
      const std::string firstLine = run.err.substr(0, run.err.find('\n'));
      // rfind with position 0 tests whether the line starts with the prefix. Only the first line
      // of the errors is examined, so the message has to come before any other output there.
      EXPECT_EQ(firstLine.rfind("quadrille: ", 0), 0u) << run.err;
      EXPECT_NE(firstLine.find(c.message), std::string::npos) << run.err;
    }
    const Rows after = ReadRows(dataDir);
    if (c.check) {
      c.check(before, after, run);
    } else {
      // Without a check of its own a case demands an identical store: no row changed, lost or
      // added.
      EXPECT_EQ(after, before);
    }
  }
}

// The places the game is told to use: an empty data folder name, and resources that name a
// file. Refused before anything is opened.
TEST_F(BadInputTest, PlacesThatAreNoFoldersAreRefused) {
  const fs::path dataDir = work / "data";
  PlayedStore(dataDir);
  const Rows before = ReadRows(dataDir);
  const fs::path aFile = work / "a-file";
  // Written and closed within this statement, so the path names an existing file by the time it is
  // passed as the resources folder.
  std::ofstream(aFile) << "not a folder";
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--data-dir", ""}, "--data-dir \"\": expected a folder name"},
      {{"--data-dir", dataDir.string(), "--resources", aFile.string()},
       "--resources " + aFile.string() + ": not a folder"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--headless", "--frames", "2"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const GameBinaryRun run = RunGameBinary(args, work / "run");
    EXPECT_EQ(run.status, 2) << run.err;
    // Stricter than the table test above: the error output has to begin with the whole message,
    // not just contain it.
    EXPECT_EQ(run.err.rfind("quadrille: " + c.message, 0), 0u) << run.err;
  }
  // The second case names this real store, so equal rows show that the refusal left it as it was.
  EXPECT_EQ(ReadRows(dataDir), before);
}

}  // namespace
}  // namespace quadrille::testing
