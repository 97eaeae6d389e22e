// The record serializer: the exact text every saved and shipped record takes, and how reading
// copes with texts that differ from what the game writes.
#include "engine/JsonRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/BlockData.h"
#include "core/BoardType.h"
#include "core/LogCapture.h"
#include "core/PieceData.h"
#include "core/TargetType.h"

namespace quadrille {
namespace {

// One field of every supported kind, each starting at a value that is not the type's zero, so a
// kept value and a value reset to zero look different.
struct Settings {
  // The defaulted comparison covers every member, so one EXPECT_EQ also catches a read that
  // disturbs a field the text never mentioned.
  bool operator==(const Settings&) const = default;

  int count = 5;
  bool enabled = true;
  float speed = 1.5f;
  std::string label = "start";
  BoardType board = BoardType::Hexa;
  std::vector<int> history{1, 2};
  std::array<int, 3> slots{7, 8, 9};
  BlockData cell{3};
};

QUADRILLE_JSON_RECORD(Settings, count, enabled, speed, label, board, history, slots, cell);

// The shape of a level record: text fields that hold nested JSON, the tray written directly as
// records, and working state that is never written.
struct LevelShape {
  // Unlisted members are compared as well, which is how the test below can tell that reading left
  // boardGame and sb alone.
  bool operator==(const LevelShape&) const = default;

  std::string levelName;
  int id = 0;
  int gameMode = 0;
  BoardType boardType = BoardType::Classic_8x8;
  TargetType targetType = TargetType::COLLECT;
  bool tutorial = false;
  BlockData special;
  std::vector<std::vector<BlockData>> boardGame;
  std::string boardInforData;
  std::array<PieceData, 3> pieces{};
  std::string piecesData;
  std::string sb;
};

// The order of the names is the order of the keys in the written text. Leaving out boardGame and
// sb is what keeps them from being written or read.
QUADRILLE_JSON_RECORD(LevelShape, levelName, id, gameMode, boardType, targetType, tutorial, special,
                      boardInforData, pieces, piecesData);

// A record with a single text field, so the string tests compare little besides the escaping.
struct Note {
  std::string text;
};

QUADRILLE_JSON_RECORD(Note, text);

// A record with a single float, for checking how numbers are formatted.
struct Tuning {
  float value = 0.0f;
};

QUADRILLE_JSON_RECORD(Tuning, value);

// Starts from a default Settings and applies the change, so each expected value names only what
// the text should alter. Everything else must still hold its starting value.
template <class Change>
Settings SettingsWith(Change change) {
  Settings settings;
  change(settings);
  return settings;
}

// Enums are written as numbers, FULL_FREEZE as 2. The defaults differ between the two records: a
// BlockData starts with id -1, a PieceData with pieceID 0.
TEST(JsonRecordTest, SharedRecordsWriteTheirExactText) {
  BlockData frozen(2);
  frozen.blockStatus = BlockStatusType::FULL_FREEZE;
  const struct {
    std::string written;
    std::string expected;
  } cases[] = {
      {JsonRecord::ToJson(BlockData()), R"({"id":-1,"blockStatus":0})"},
      {JsonRecord::ToJson(BlockData(7000)), R"({"id":7000,"blockStatus":0})"},
      {JsonRecord::ToJson(frozen), R"({"id":2,"blockStatus":2})"},
      {JsonRecord::ToJson(PieceData()), R"({"pieceID":0,"currentRotationIndex":0})"},
      {JsonRecord::ToJson(PieceData{12, 3}), R"({"pieceID":12,"currentRotationIndex":3})"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.written, c.expected);
}

TEST(JsonRecordTest, LevelShapedRecordWritesListedFieldsInOrderAndReadsBack) {
  // piecesData is never set here, yet its key is still expected in the text with an empty string:
  // a listed field is written even when it is empty.
  LevelShape level;
  level.levelName = "level_3";
  level.id = 2;
  level.gameMode = 1;
  level.boardType = BoardType::Classic_10x10;
  level.targetType = TargetType::SCORE_TIME;
  level.tutorial = true;
  level.special = BlockData(9000);
  level.special.blockStatus = BlockStatusType::HALF_FREEZE;
  level.boardGame = {{BlockData(1), BlockData(2)}};
  // This value is JSON, but the field is a string, so its quotes must come out escaped instead of
  // being embedded as an object.
  level.boardInforData = R"({"private_ad":[]})";
  level.pieces = {{{4, 2}, {-1, 0}, {17, 3}}};
  level.sb = "scratch";

  const std::string text = JsonRecord::ToJson(level);
  EXPECT_EQ(text, R"({"levelName":"level_3","id":2,"gameMode":1,"boardType":1,"targetType":1,)"
                  R"("tutorial":true,"special":{"id":9000,"blockStatus":1},)"
                  R"("boardInforData":"{\"private_ad\":[]}",)"
                  R"("pieces":[{"pieceID":4,"currentRotationIndex":2},)"
                  R"({"pieceID":-1,"currentRotationIndex":0},)"
                  R"({"pieceID":17,"currentRotationIndex":3}],"piecesData":""})");

  // Fields that are never written are left alone by reading, whatever they held.
  LevelShape back;
  // These two values differ from those in level, so the test would notice if reading cleared them
  // or brought level's values across.
  back.boardGame = {{BlockData(5)}};
  back.sb = "kept";
  ASSERT_TRUE(JsonRecord::FromJson(text, back));
  // Listed fields must match level, while the two unlisted ones must match what back held before
  // the read.
  LevelShape expected = level;
  expected.boardGame = {{BlockData(5)}};
  expected.sb = "kept";
  EXPECT_EQ(back, expected);
}

TEST(JsonRecordTest, StringsUseStandardEscapingAndKeepUtf8) {
  // The string with the NUL is built with an explicit length of 9 (3 letters, the NUL, 4 letters,
  // the bell). Without the length it would end at the NUL and the test would lose the second half.
  const struct {
    std::string value;
    std::string expected;
  } cases[] = {
      {"", R"({"text":""})"},
      {R"("quoted" and \back\slash)", R"({"text":"\"quoted\" and \\back\\slash"})"},
      {"line\nbreak\ttab\r", R"({"text":"line\nbreak\ttab\r"})"},
      {std::string("nul\0bell\x07", 9), R"({"text":"nul\u0000bell\u0007"})"},
      {"é ü ß Ελληνικά Русский Tiếng Việt 日本",
       R"({"text":"é ü ß Ελληνικά Русский Tiếng Việt 日本"})"},
  };
  for (const auto& c : cases) {
    const std::string text = JsonRecord::ToJson(Note{c.value});
    EXPECT_EQ(text, c.expected);
    // Starting from another text makes a read that changes nothing visible, even in the case whose
    // value is empty.
    Note back{"other"};
    EXPECT_TRUE(JsonRecord::FromJson(text, back));
    EXPECT_EQ(back.text, c.value) << c.expected;
  }
}

TEST(JsonRecordTest, InvalidUtf8IsReplacedInsteadOfFailing) {
  // Each bad byte is replaced on its own: ff and fe give two U+FFFD characters, EF BF BD in UTF-8.
  // The original bytes are lost, so this text cannot be read back to the same string.
  EXPECT_EQ(JsonRecord::ToJson(Note{"ok\xff\xfe!"}), "{\"text\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD!\"}");
}

// The text holds just enough digits to return the same float. Written as a double, 0.1f would show
// as 0.10000000149011612. A whole value keeps its ".0".
TEST(JsonRecordTest, FloatsAreWrittenShortAndReadBackExactly) {
  const struct {
    float value;
    std::string expected;
  } cases[] = {
      {0.1f, R"({"value":0.1})"},
      {1.5f, R"({"value":1.5})"},
      {-0.02f, R"({"value":-0.02})"},
      {3.0f, R"({"value":3.0})"},
      {std::numeric_limits<float>::max(), R"({"value":3.4028235e+38})"},
  };
  for (const auto& c : cases) {
    const std::string text = JsonRecord::ToJson(Tuning{c.value});
    EXPECT_EQ(text, c.expected);
    Tuning back;
    EXPECT_TRUE(JsonRecord::FromJson(text, back));
    // Exact equality is intended here: a tolerance would hide a digit lost in writing.
    EXPECT_EQ(back.value, c.value) << c.expected;
  }
  // JSON has no NaN or infinity.
  EXPECT_EQ(JsonRecord::ToJson(Tuning{std::nanf("")}), R"({"value":null})");
  EXPECT_EQ(JsonRecord::ToJson(Tuning{std::numeric_limits<float>::infinity()}),
            R"({"value":null})");
}

// Reading writes over the record it is given, so a key missing from the text leaves that field as
// it was. Unknown keys are skipped along with their contents: the count of 99 inside "extra" must
// not reach the outer count, which reads 6.
TEST(JsonRecordTest, ReadsKeysByNameAndKeepsWhatTheTextLeavesOut) {
  // An enum takes any number the text gives: board 7 is stored although the case calls it outside
  // the members. Code that switches on a value read this way has to cope with that.
  const struct {
    const char* name;
    const char* text;
    Settings expected;
  } cases[] = {
      {"every key in another order",
       R"({"cell":{"blockStatus":2,"id":8},"slots":[4,5,6],"history":[9],"board":0,)"
       R"("label":"done","speed":0.25,"enabled":false,"count":-4})",
       SettingsWith([](Settings& s) {
         s.cell = BlockData(8);
         s.cell.blockStatus = BlockStatusType::FULL_FREEZE;
         s.slots = {4, 5, 6};
         s.history = {9};
         s.board = BoardType::Classic_8x8;
         s.label = "done";
         s.speed = 0.25f;
         s.enabled = false;
         s.count = -4;
       })},
      {"no keys", "{}", Settings()},
      {"one key", R"({"label":"half"})", SettingsWith([](Settings& s) { s.label = "half"; })},
      {"unknown keys, one nesting a known name",
       R"({"colour":"red","count":6,"extra":{"count":99},"list":[1,2]})",
       SettingsWith([](Settings& s) { s.count = 6; })},
      {"part of a nested record", R"({"cell":{"blockStatus":1}})",
       SettingsWith([](Settings& s) { s.cell.blockStatus = BlockStatusType::HALF_FREEZE; })},
      {"int extremes", R"({"count":-2147483648})",
       SettingsWith([](Settings& s) { s.count = std::numeric_limits<int>::min(); })},
      {"int extremes", R"({"count":2147483647})",
       SettingsWith([](Settings& s) { s.count = std::numeric_limits<int>::max(); })},
      {"a whole number for a float", R"({"speed":2})",
       SettingsWith([](Settings& s) { s.speed = 2.0f; })},
      {"an enum number outside its members", R"({"board":7})",
       SettingsWith([](Settings& s) { s.board = static_cast<BoardType>(7); })},
      {"an empty array empties a list", R"({"history":[]})",
       SettingsWith([](Settings& s) { s.history.clear(); })},
      {"a short array fills the front of a fixed array", R"({"slots":[1]})",
       SettingsWith([](Settings& s) {
         // A fixed array is overwritten from the front, not replaced: [1] over {7, 8, 9} gives {1,
         // 8, 9}. The history list, in contrast, takes the length of the text's array.
         s.slots = {1, 8, 9};
       })},
      {"a long array fills what fits", R"({"slots":[1,2,3,4]})", SettingsWith([](Settings& s) {
         // The fourth element has no slot and is dropped without a warning, as the empty log below
         // requires.
         s.slots = {1, 2, 3};
       })},
  };
  for (const auto& c : cases) {
    LogCapture log;
    Settings read;
    std::string error;
    EXPECT_TRUE(JsonRecord::FromJson(c.text, read, &error)) << c.name << ": " << error;
    EXPECT_EQ(read, c.expected) << c.name;
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << c.name << ": " << log.lines.front().second;
  }
}

TEST(JsonRecordTest, TextThatIsNotAnObjectFailsAndLeavesTheRecord) {
  // Each reason is only a fragment to find in the message, so the wording around it may change
  // without breaking the test.
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"", "empty"},
      {"   ", "not JSON"},
      {"level_1", "not JSON"},
      {R"({"count":)", "not JSON"},
      {R"({"count":1} {})", "not JSON"},
      {R"([{"count":1}])", "found an array"},
      {R"("count")", "found a string"},
      {"7", "found a whole number"},
      {"null", "found null"},
  };
  // Values other than the defaults make a reset visible: a record put back to its start would show
  // count 5 instead of 42.
  Settings mine;
  mine.count = 42;
  mine.label = "mine";
  for (const auto& c : cases) {
    Settings out = mine;
    {
      // With an error pointer the message goes to the caller and the log stays silent. The second
      // block omits the pointer and expects the same reason in the log as an error.
      LogCapture log;
      std::string error;
      EXPECT_FALSE(JsonRecord::FromJson(c.text, out, &error)) << c.text;
      EXPECT_NE(error.find("Settings"), std::string::npos) << error;
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
      EXPECT_TRUE(log.lines.empty()) << "a caller that takes the message reports it";
    }
    {
      LogCapture log;
      EXPECT_FALSE(JsonRecord::FromJson(c.text, out));
      EXPECT_TRUE(log.Has(LogLevel::Error, c.reason)) << c.text;
    }
    // Checked after both calls, so neither way of reporting the failure may touch the record.
    EXPECT_EQ(out, mine) << c.text;
  }
}

// A bad value costs only its own field: the read still returns true and the good keys beside it
// are applied. An int refuses 3.0, null and 2147483648, one above its maximum; a float refuses
// 1e300, which is beyond its range.
TEST(JsonRecordTest, WrongTypedValueKeepsItsFieldAndWarnsNamingTheKey) {
  const struct {
    const char* text;
    Settings expected;
    const char* key;
  } cases[] = {
      {R"({"count":"3","label":"read","enabled":false})", SettingsWith([](Settings& s) {
         s.label = "read";
         s.enabled = false;
       }),
       "Settings.count"},
      {R"({"count":3.5})", Settings(), "Settings.count"},
      {R"({"count":3.0})", Settings(), "Settings.count"},
      {R"({"count":2147483648})", Settings(), "Settings.count"},
      {R"({"count":-2147483649})", Settings(), "Settings.count"},
      {R"({"count":null})", Settings(), "Settings.count"},
      {R"({"enabled":1})", Settings(), "Settings.enabled"},
      {R"({"speed":"fast"})", Settings(), "Settings.speed"},
      {R"({"speed":1e300})", Settings(), "Settings.speed"},
      {R"({"label":5})", Settings(), "Settings.label"},
      {R"({"board":"Hexa"})", Settings(), "Settings.board"},
      {R"({"history":"1,2"})", Settings(), "Settings.history"},
      {R"({"history":[1,"x",3]})", SettingsWith([](Settings& s) {
         // A list is built anew, so its bad element has no earlier value to keep and becomes 0.
         s.history = {1, 0, 3};
       }),
       "Settings.history[1]"},
      {R"({"slots":[1,true,3]})", SettingsWith([](Settings& s) {
         // A slot of a fixed array already holds a value, so the bad element leaves the 8 there
         // while its neighbours change to 1 and 3.
         s.slots = {1, 8, 3};
       }),
       "Settings.slots[1]"},
      {R"({"slots":{"0":1}})", Settings(), "Settings.slots"},
      {R"({"cell":[3,0]})", Settings(), "Settings.cell"},
      {R"({"cell":{"id":"big","blockStatus":1}})",
       SettingsWith([](Settings& s) { s.cell.blockStatus = BlockStatusType::HALF_FREEZE; }),
       "Settings.cell.id"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    Settings read;
    EXPECT_TRUE(JsonRecord::FromJson(c.text, read)) << c.text;
    EXPECT_EQ(read, c.expected) << c.text;
    // Exactly one warning: a bad value inside a list or nested record must not be reported again
    // for the field that contains it.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.text;
    // The colon marks the end of the key, so a warning about Settings.cell.id does not pass for
    // one about Settings.cell.
    EXPECT_TRUE(log.Has(LogLevel::Warning, std::string(c.key) + ":")) << c.text;
  }
}

TEST(JsonRecordTest, WrongTypedTrayEntryKeepsWhatItHeld) {
  LevelShape level;
  // Nines everywhere make kept numbers easy to tell from read ones and from the default 0.
  level.pieces = {{{9, 9}, {9, 9}, {9, 9}}};
  LogCapture log;
  ASSERT_TRUE(JsonRecord::FromJson(
      R"({"pieces":[{"pieceID":4},{"pieceID":"x","currentRotationIndex":2},"slot"]})", level));
  // The first entry takes pieceID 4 and keeps rotation 9, since that key is absent. The second
  // keeps pieceID 9 because "x" is not a number, but takes rotation 2. The third is a string
  // instead of a record, so both of its nines stay.
  EXPECT_EQ(level.pieces, (std::array<PieceData, 3>{{{4, 9}, {9, 2}, {9, 9}}}));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "LevelShape.pieces[1].pieceID:"));
  // A whole entry of the wrong type is named by its index alone, whereas a bad field inside an
  // entry also carries the field's name.
  EXPECT_TRUE(log.Has(LogLevel::Warning, "LevelShape.pieces[2]:"));
}

}  // namespace
}  // namespace quadrille
