/*
 * Turns the text of a level file or a saved game into a playable record, and the record back into
 * text. SetUp empties the board and goals, then fills them through ReadLevelText, which checks a
 * scratch record whole before Copy takes it over. Board, goals and tray exist twice, as live
 * objects and as JSON texts inside the record; play changes the objects, and ConvertToJsonData
 * must refresh the texts before a save. The store keys are built from id and gameMode, so these
 * must be settled before progress is loaded or saved.
 */
#include "levels/LevelData.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/ConstValue.h"
#include "core/GameMode.h"
#include "core/JsonArray.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "levels/CollectTarget.h"
#include "levels/PieceCounts.h"
#include "levels/ScoreTimeTarget.h"

namespace quadrille {
namespace {

constexpr const char* kProgressKey = "LevelProgress_";
constexpr const char* kCompleteKey = "LevelComplete_";
constexpr const char* kUnreadableSuffix = PlayerPrefs::kUnreadableSuffix;

// True for the empty text too. The unsigned char matters: isspace is undefined for a negative
// char, which a byte of UTF-8 text can be.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}

// FirstRefused's search: true when read differs from stored somewhere, with *where then holding
// the rest of the message (the path below the values compared, and the value refused). The path
// is only built for a refusal, not for every value looked at.
bool Refused(const JsonRecord::Json& stored, const JsonRecord::Json& read, std::string& where) {
  if (read.is_object() && stored.is_object()) {
    // The walk follows what was read, so a key in the text that no field takes is not compared,
    // and a field the text leaves out is skipped.
    for (const auto& [key, value] : read.items()) {
      const auto found = stored.find(key);
      if (found == stored.end()) continue;
      if (Refused(*found, value, where)) {
        where = "." + key + where;
        return true;
      }
    }
    return false;
  }
  if (read.is_array() && stored.is_array()) {
    // Only the length both share is compared. For stored [4, 99999999999] and read [4, 0] the
    // second element differs, and the message grows from the inside out: the refused value first,
    // then "[1]" in front of it.
    for (size_t i = 0; i < read.size() && i < stored.size(); ++i) {
      if (Refused(stored[i], read[i], where)) {
        where = "[" + std::to_string(i) + "]" + where;
        return true;
      }
    }
    return false;
  }
  if (stored == read) return false;
  where = ": " + JsonRecord::Dump(stored) + " is not a value the field can hold";
  return true;
}

// Where reading left a value of stored aside (read is what the record made of the text): the
// path and the value, or the empty text when every value was taken as it stands. The reader keeps
// a field's value when the text's cannot be held (a number beyond an int, a text for a number);
// in a level text that would quietly change the level, so it is found here and refused.
std::string FirstRefused(const JsonRecord::Json& stored, const JsonRecord::Json& read,
                         const std::string& path) {
  std::string where;
  return Refused(stored, read, where) ? path + where : std::string();
}

// The same for a list text ("private_ad" form) and the elements read from it.
template <class T>
std::string FirstRefusedInList(const std::string& text, const std::vector<T>& items,
                               const std::string& path) {
  if (text.empty()) return {};
  JsonRecord::Json json;
  if (!JsonRecord::ParseObject(text, "JsonArray", json, nullptr)) return {};
  const auto found = json.find("private_ad");
  if (found == json.end()) return {};
  return FirstRefused(*found, JsonRecord::ToValue(items), path);
}

// Whether a saved game's goals are those of its level file, played on: the same kind, the same
// goals in the same order, and no count or clock above where the level starts. A saved game from
// an older level set, or one edited by hand, fails this; *why says where.
bool GoalsMatch(const LevelData& file, const LevelData& saved, std::string* why) {
  auto fail = [why](std::string message) {
    *why = "its goals do not match the level's: " + std::move(message);
    return false;
  };
  if (saved.targetType != file.targetType) {
    return fail("targetType " + std::to_string(static_cast<int>(saved.targetType)) + " is not " +
                std::to_string(static_cast<int>(file.targetType)));
  }
  if (saved.targets.size() != file.targets.size()) {
    return fail(std::to_string(saved.targets.size()) + " goals, the level has " +
                std::to_string(file.targets.size()));
  }
  for (size_t i = 0; i < file.targets.size(); ++i) {
    const std::string at = "targetData[" + std::to_string(i) + "].";
    const auto* fileCollect = dynamic_cast<const CollectTarget*>(file.targets[i].get());
    const auto* savedCollect = dynamic_cast<const CollectTarget*>(saved.targets[i].get());
    if (fileCollect != nullptr && savedCollect != nullptr) {
      if (savedCollect->collectID != fileCollect->collectID) {
        return fail(at + "collectID " + std::to_string(savedCollect->collectID) + " is not " +
                    std::to_string(fileCollect->collectID));
      }
      // Play may only lower this number: with 20 in the level file, a saved 12 passes and a saved
      // 25 is refused.
      if (savedCollect->numComplete > fileCollect->numComplete) {
        return fail(at + "numComplete " + std::to_string(savedCollect->numComplete) +
                    " is more than the level asks (" + std::to_string(fileCollect->numComplete) +
                    ")");
      }
      continue;
    }
    const auto* fileTimed = dynamic_cast<const ScoreTimeTarget*>(file.targets[i].get());
    const auto* savedTimed = dynamic_cast<const ScoreTimeTarget*>(saved.targets[i].get());
    if (fileTimed != nullptr && savedTimed != nullptr) {
      if (savedTimed->scoreRequest != fileTimed->scoreRequest) {
        return fail(at + "scoreRequest " + std::to_string(savedTimed->scoreRequest) + " is not " +
                    std::to_string(fileTimed->scoreRequest));
      }
      // The clock may have run down but not up. currentScore is left out of the comparison, as it
      // may differ from the file in a game under way.
      if (savedTimed->timeRemain > fileTimed->timeRemain) {
        return fail(at + "timeRemain " + std::to_string(savedTimed->timeRemain) +
                    " is more than the level gives (" + std::to_string(fileTimed->timeRemain) +
                    ")");
      }
      continue;
    }
    return fail(at + " is not a goal of the level's kind");
  }
  return true;
}

}  // namespace

// Gives the lines of a board, and the cells of each line. A number that matches no enumerator
// falls through to 0, which ReadLevelText takes as the sign of an unknown board.
int LevelData::GridSize(BoardType type) {
  switch (type) {
    case BoardType::Classic_8x8:
      return ConstValue::BOARD_8X8;
    case BoardType::Classic_10x10:
      return ConstValue::BOARD_10X10;
    case BoardType::Hexa:
      return ConstValue::BOARD_HEXA;
  }
  return 0;
}

// Builds a store key: with the progress prefix, id 4 and mode 1 it is "LevelProgress_4_1". The
// underscore between the numbers keeps levels apart, since id 1 in mode 12 and id 11 in mode 2
// would otherwise both end in "112". The id is used as it is, one less than the level number in
// the log messages.
std::string LevelData::GetPrefabName(const std::string& name) const {
  std::string key;
  key.reserve(name.size() + 16);
  key += name;
  key += std::to_string(id);
  key += '_';
  key += std::to_string(gameMode);
  return key;
}

bool LevelData::IsLevelCompleted() const {
  return PlayerPrefs::GetInt(GetPrefabName(kCompleteKey), 0) == 1;
}

void LevelData::SaveLevelComplete() const {
  PlayerPrefs::SetInt(GetPrefabName(kCompleteKey), 1);
}

// Appends its lines, so boardGame must be empty beforehand, as SetUp sees to. Each cell gets a
// BlockData of its own: cells are held by shared pointer, and one object in two places would
// change both at once. For Hexa no lines are made.
void LevelData::CreateBoard(BoardType type) {
  const int n = type == BoardType::Hexa ? 0 : GridSize(type);
  for (int row = 0; row < n; ++row) {
    BoardLine line;
    line.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
      line.push_back(std::make_shared<BlockData>());
    boardGame.push_back(std::move(line));
  }
}

// Clears first because SetUpFromLevelFile can return without filling anything: a level file that
// is missing or cannot be read then leaves no board and no goals, rather than those of the last
// game.
void LevelData::SetUp() {
  boardGame.clear();
  targets.clear();
  if (gameMode == static_cast<int>(GameMode::CHALLENGE)) {
    SetUpChallenge();
  } else {
    SetUpFromLevelFile();
  }
}

// Resumes the saved challenge or begins a new one. Blank progress is an ordinary first start and
// is not logged; text that fails to read, or is for another board, is logged and moved to a second
// key before the new board is laid out.
void LevelData::SetUpChallenge() {
  const std::string key = GetPrefabName(kProgressKey);
  const std::string progress = PlayerPrefs::GetText(key);
  LevelData source;
  std::string error;
  bool readable = !IsBlank(progress) && ReadLevelText(progress, source, &error);
  if (readable && source.boardType != BoardType::Classic_10x10) {
    error = "the challenge is played on the 10 x 10 board only";
    readable = false;
  }
  if (!readable) {
    if (!IsBlank(progress)) {
      // Keep what could not be read, so nothing the player had is silently lost.
      Log::Error("The saved challenge cannot be read (" + error + "); a new one begins");
      PlayerPrefs::SetString(key + kUnreadableSuffix, progress);
      PlayerPrefs::SetString(key, "");
    }
    boardType = BoardType::Classic_10x10;
    CreateBoard(BoardType::Classic_10x10);
    // LoadPieces draws a new tray only when piecesData is empty, so a text left from an earlier
    // game has to go first.
    piecesData.clear();
    LoadPieces();
    return;
  }
  // The challenge has no goals, whatever the saved text says.
  source.targets.clear();
  // Set before Copy, which takes gameMode over from the source. The mode is part of the store
  // keys, so another mode in the saved text would send later saves to a different key.
  source.gameMode = gameMode;
  Copy(source);
  // A resumed game gets back the tray it had, not the one the record held in memory.
  if (!piecesData.empty()) LoadPieces();
}

void LevelData::SetUpFromLevelFile() {
  const std::string what = "Level " + std::to_string(id + 1) + " of mode " +
                           std::to_string(gameMode) + " (" + levelName + ")";
  // Each record keeps the text of its own file rather than looking it up by id in its folder's
  // file list: a file left out when loading would otherwise make every later level open its
  // neighbour's file.
  if (sourceText_.empty()) {
    Log::Error(what + " has no level file to set up from");
    return;
  }
  LevelData source;
  std::string error;
  // The file is read even when a saved game exists: GoalsMatch measures the saved goals against
  // it, and it is what the level starts from when they differ.
  if (!ReadLevelText(sourceText_, source, &error)) {
    Log::Error(what + ": its level file cannot be read (" + error + ")");
    return;
  }
  // The level's number and mode are those of its file name and list, not what the text says.
  source.id = id;
  source.gameMode = gameMode;

  bool resumed = false;
  const std::string key = GetPrefabName(kProgressKey);
  const std::string progress = PlayerPrefs::GetText(key);
  // A completed level passes over its saved progress and is played again from its file.
  if (!IsLevelCompleted() && !progress.empty()) {
    LevelData saved;
    if (ReadLevelText(progress, saved, &error) && GoalsMatch(source, saved, &error)) {
      // A saved game cannot move the level to another list or number: its keys stay its own.
      saved.id = id;
      saved.gameMode = gameMode;
      source = std::move(saved);
      resumed = true;
    } else {
      // The level starts from its file; the unreadable text is kept, never overwritten by the
      // next move's save.
      Log::Error(what + ": the saved game cannot be read (" + error + "); it starts afresh");
      PlayerPrefs::SetString(key + kUnreadableSuffix, progress);
      PlayerPrefs::SetString(key, "");
    }
  }
  Copy(source);
  // A resumed game gets back the tray it had: the record's own tray is the level file's, or
  // whatever the last game left in it.
  if (resumed) LoadPieces();
}

// Leaves id, sourceText_ and the tray in pieces as they are, which is why the callers run
// LoadPieces afterwards to restore a saved tray. Cells and goals are shared pointers: after the
// call both records point at the same objects, so the source should be a record about to be
// dropped, as it is in both set-up paths.
void LevelData::Copy(LevelData& source) {
  levelName = source.levelName;
  gameMode = source.gameMode;
  boardType = source.boardType;
  targetType = source.targetType;
  targets = source.targets;
  boardGame = source.boardGame;
  boardInforData = source.boardInforData;
  targetData = source.targetData;
  piecesData = source.piecesData;
}

// boardInforData is a list of texts, and each text is again a list of cells, so it is decoded in
// two steps. A failure leaves boardGame empty. A value the reader set aside is not a failure: the
// result is still true and *refused describes the first such value, so a caller that passes it
// must look at both.
bool LevelData::ReadBoard(std::string* error, std::string* refused) {
  boardGame.clear();
  if (refused != nullptr) refused->clear();
  std::vector<std::string> lines;
  if (!JsonArray::TryFromJson(boardInforData, lines, error)) return false;
  for (size_t k = 0; k < lines.size(); ++k) {
    std::vector<BlockData> cells;
    std::string lineError;
    JsonRecord::Json written;
    if (!JsonArray::TryFromJson(lines[k], cells, &lineError, refused ? &written : nullptr)) {
      boardGame.clear();
      JsonRecord::ReportFailure(error, "board line " + std::to_string(k) + ": " + lineError);
      return false;
    }
    if (refused != nullptr && refused->empty() && written.is_array()) {
      *refused = FirstRefused(written, JsonRecord::ToValue(cells),
                              "boardInforData line " + std::to_string(k));
    }
    BoardLine line;
    line.reserve(cells.size());
    for (const BlockData& cell : cells)
      line.push_back(std::make_shared<BlockData>(cell));
    boardGame.push_back(std::move(line));
  }
  return true;
}

// Needs gameMode and targetType to be read already, since they decide how targetData is
// understood. The challenge, and a targetType that is neither of the two, give no goals and still
// return true; HasGoalsToPlay is the check that refuses an empty list.
bool LevelData::ReadTargets(std::string* error) {
  targets.clear();
  if (gameMode == static_cast<int>(GameMode::CHALLENGE)) return true;
  if (targetType == TargetType::SCORE_TIME) {
    std::vector<ScoreTimeTarget> goals;
    if (!JsonArray::TryFromJson(targetData, goals, error)) return false;
    for (const ScoreTimeTarget& t : goals)
      targets.push_back(std::make_shared<ScoreTimeTarget>(t));
  } else if (targetType == TargetType::COLLECT) {
    std::vector<CollectTarget> goals;
    if (!JsonArray::TryFromJson(targetData, goals, error)) return false;
    for (const CollectTarget& t : goals)
      targets.push_back(std::make_shared<CollectTarget>(t));
  }
  return true;
}

// Reads level files and saved games alike. All goes into a local record that is moved to out at
// the very end, so on false out is unchanged. The order counts: the board type gives the size, the
// board must be read before its shape is tested, and the last two checks look at the cells and
// goals built by the earlier steps.
bool LevelData::ReadLevelText(std::string_view text, LevelData& out, std::string* error) {
  auto fail = [error](std::string message) {
    if (error != nullptr) *error = std::move(message);
    return false;
  };
  if (IsBlank(text)) return fail("the text is empty");
  JsonRecord::Json json;
  std::string parseError;
  if (!JsonRecord::ParseObject(text, "LevelData", json, &parseError)) return fail(parseError);
  // Without it the board would silently be empty.
  if (!json.contains("boardInforData")) return fail("it has no \"boardInforData\"");
  LevelData record;
  try {
    JsonRecord::ReadValue(json, record, JsonRecord::Path("LevelData"));
  } catch (const std::exception& failure) {
    return fail(failure.what());
  }
  const int n = GridSize(record.boardType);
  if (n == 0) {
    return fail("board type " + std::to_string(static_cast<int>(record.boardType)) +
                " is not a board");
  }
  std::string partError;
  std::string boardRefused;
  if (!record.ReadBoard(&partError, &boardRefused)) {
    return fail("its board cannot be read: " + partError);
  }
  if (!record.HasSquareBoard(n)) {
    std::string found = std::to_string(record.boardGame.size()) + " lines";
    for (size_t k = 0; k < record.boardGame.size(); ++k) {
      if (static_cast<int>(record.boardGame[k].size()) != n) {
        found += ", line " + std::to_string(k) + " has " +
                 std::to_string(record.boardGame[k].size()) + " cells";
        break;
      }
    }
    return fail("its board has " + found + "; a " + std::string(EnumName(record.boardType)) +
                " board has " + std::to_string(n) + " lines of " + std::to_string(n) + " cells");
  }
  if (!record.ReadTargets(&partError)) return fail("its goals cannot be read: " + partError);
  if (std::string refused = record.FirstRefusedValue(json, &boardRefused); !refused.empty()) {
    return fail(refused);
  }
  if (!record.HasNumbersInRange(&partError)) return fail(partError);
  out = std::move(record);
  return true;
}

// Fills the tray from piecesData: empty text means a new random tray, other text a saved one. New
// pieces are drawn by DrawablePieceCount, while saved ones are measured against KnownPieceCount,
// so a known piece outside the draw can still be restored.
void LevelData::LoadPieces() {
  if (piecesData.empty()) {
    const IPieceCounts* catalogue = IPieceCounts::Find();
    const int count = catalogue != nullptr ? catalogue->DrawablePieceCount() : 0;
    for (PieceData& piece : pieces) {
      piece.pieceID = Random::Range(0, count);
      piece.currentRotationIndex = 0;
    }
    return;
  }
  std::vector<PieceData> saved;
  // A tray is taken whole or not at all: a list with one piece too few or too many empties all the
  // slots.
  if (!JsonArray::TryFromJson(piecesData, saved) || saved.size() != pieces.size()) {
    Log::Error("A saved tray cannot be read; the slots are left empty");
    for (PieceData& piece : pieces)
      piece = {-1, 0};
    return;
  }
  const IPieceCounts* catalogue = IPieceCounts::Find();
  // Without a catalogue known is 0, so only -1 passes and the whole tray ends up empty. With 30
  // known pieces, -1 and 29 are kept and 30 becomes {-1, 0}.
  const int known = catalogue != nullptr ? catalogue->KnownPieceCount() : 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // A shape the catalogue no longer has leaves its slot empty rather than breaking the tray.
    const bool valid = saved[i].pieceID >= -1 && saved[i].pieceID < known;
    pieces[i] = valid ? saved[i] : PieceData{-1, 0};
  }
}

// Compares the text's values with the record turned back into JSON. Board and goals sit in the
// record as texts, so their contents need the separate passes further down. With boardRefused the
// board was already compared by ReadBoard and its finding is used; without it the lines are parsed
// here.
std::string LevelData::FirstRefusedValue(const JsonRecord::Json& json,
                                         const std::string* boardRefused) const {
  if (std::string refused = FirstRefused(json, JsonRecord::ToValue(*this), "LevelData");
      !refused.empty()) {
    return refused;
  }
  std::vector<std::string> lines;
  if (boardRefused != nullptr) {
    if (!boardRefused->empty()) return *boardRefused;
  } else if (JsonArray::TryFromJson(boardInforData, lines)) {
    for (size_t k = 0; k < lines.size() && k < boardGame.size(); ++k) {
      std::vector<BlockData> cells;
      for (const BlockDataRef& cell : boardGame[k])
        cells.push_back(cell ? *cell : BlockData());
      std::string refused =
          FirstRefusedInList(lines[k], cells, "boardInforData line " + std::to_string(k));
      if (!refused.empty()) return refused;
    }
  }
  if (targetType == TargetType::SCORE_TIME) {
    std::vector<ScoreTimeTarget> goals;
    for (const auto& t : targets) {
      if (auto* g = dynamic_cast<const ScoreTimeTarget*>(t.get())) goals.push_back(*g);
    }
    return FirstRefusedInList(targetData, goals, "targetData");
  }
  if (targetType == TargetType::COLLECT) {
    std::vector<CollectTarget> goals;
    for (const auto& t : targets) {
      if (auto* g = dynamic_cast<const CollectTarget*>(t.get())) goals.push_back(*g);
    }
    return FirstRefusedInList(targetData, goals, "targetData");
  }
  return {};
}

// Catches numbers that fit their fields but have no meaning in play, such as a cell id of -2 or a
// count below 0; FirstRefusedValue does not see these, as they read back unchanged. Cells are
// dereferenced without a test, so each entry of boardGame must hold an object, as it does after
// ReadBoard.
bool LevelData::HasNumbersInRange(std::string* error) const {
  auto fail = [error](const std::string& field, int value, const std::string& range) {
    if (error != nullptr) *error = field + ": " + std::to_string(value) + " is not " + range;
    return false;
  };
  constexpr int kLastStatus = static_cast<int>(BlockStatusType::FULL_FREEZE);
  for (size_t k = 0; k < boardGame.size(); ++k) {
    for (size_t j = 0; j < boardGame[k].size(); ++j) {
      const BlockData& cell = *boardGame[k][j];
      const std::string at =
          "boardInforData line " + std::to_string(k) + " cell " + std::to_string(j);
      if (cell.id < -1) return fail(at + " id", cell.id, "-1 (no block) or a block id");
      const int status = static_cast<int>(cell.blockStatus);
      if (status < 0 || status > kLastStatus) {
        return fail(at + " blockStatus", status, "from 0 to " + std::to_string(kLastStatus));
      }
    }
  }
  for (size_t i = 0; i < targets.size(); ++i) {
    const std::string at = "targetData[" + std::to_string(i) + "].";
    if (const auto* collect = dynamic_cast<const CollectTarget*>(targets[i].get())) {
      const std::pair<const char*, int> counts[] = {
          {"collectID", collect->collectID},
          {"numComplete", collect->numComplete},
          {"numCollectOnBoard", collect->numCollectOnBoard},
          {"numCollectOnPiece", collect->numCollectOnPiece}};
      for (const auto& [name, value] : counts) {
        if (value < 0) return fail(at + name, value, "0 or more");
      }
    } else if (const auto* timed = dynamic_cast<const ScoreTimeTarget*>(targets[i].get())) {
      const std::pair<const char*, int> counts[] = {{"scoreRequest", timed->scoreRequest},
                                                    {"currentScore", timed->currentScore},
                                                    {"timeRemain", timed->timeRemain}};
      for (const auto& [name, value] : counts) {
        if (value < 0) return fail(at + name, value, "0 or more");
      }
    }
  }
  // Only lower limits are tested. No catalogue is asked here, so a pieceID that passes may still
  // name no piece.
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::string at = "pieces[" + std::to_string(i) + "].";
    if (pieces[i].pieceID < -1) {
      return fail(at + "pieceID", pieces[i].pieceID, "-1 (an empty slot) or a piece number");
    }
    if (pieces[i].currentRotationIndex < 0) {
      return fail(at + "currentRotationIndex", pieces[i].currentRotationIndex, "0 or more");
    }
  }
  return true;
}

// Asks more than ReadLevelText, which does not call it: a saved game may have goals already met,
// while a level about to start may not. A timeRemain of 0 shows the difference: HasNumbersInRange
// accepts it and this refuses it.
bool LevelData::HasGoalsToPlay(std::string* error) const {
  auto fail = [error](std::string message) {
    if (error != nullptr) *error = std::move(message);
    return false;
  };
  if (targets.empty())
    return fail("it has no goals (\"targetData\" holds none for its targetType)");
  for (size_t i = 0; i < targets.size(); ++i) {
    const std::string at = "targetData[" + std::to_string(i) + "]";
    if (targets[i]->CompleteTarget()) return fail(at + ": the goal is met before play begins");
    const auto* timed = dynamic_cast<const ScoreTimeTarget*>(targets[i].get());
    if (timed != nullptr && timed->timeRemain < 1) {
      return fail(at + ".timeRemain: " + std::to_string(timed->timeRemain) +
                  " is not 1 second or more");
    }
  }
  return true;
}

// For n of 0 an empty board would pass, so ReadLevelText turns away an unknown board type before
// it asks.
bool LevelData::HasSquareBoard(int n) const {
  if (static_cast<int>(boardGame.size()) != n) return false;
  return std::all_of(boardGame.begin(), boardGame.end(),
                     [n](const BoardLine& line) { return static_cast<int>(line.size()) == n; });
}

// An empty list gives true, because no goal fails the test, so the result tells something only for
// a record that has goals.
bool LevelData::WinGame() const {
  for (const auto& target : targets) {
    if (!target->CompleteTarget()) return false;
  }
  return true;
}

// The way back from live objects to the texts that ReadBoard, LoadPieces and ReadTargets
// understand. With exportLevelEditor the tray is written as empty text, which LoadPieces takes as
// the order to draw a new one. Challenge goals are written as empty text, and a targetType that is
// neither of the two leaves targetData as it was.
void LevelData::ConvertToJsonData(bool exportLevelEditor) {
  std::vector<std::string> lines;
  lines.reserve(boardGame.size());
  for (const BoardLine& line : boardGame) {
    std::vector<BlockData> cells;
    cells.reserve(line.size());
    // An empty entry is saved as "no block", which reads back as the same empty cell.
    for (const BlockDataRef& cell : line)
      cells.push_back(cell ? *cell : BlockData());
    lines.push_back(JsonArray::ToJson(cells));
  }
  boardInforData = JsonArray::ToJson(lines);
  piecesData = exportLevelEditor
                   ? std::string()
                   : JsonArray::ToJson(std::vector<PieceData>(pieces.begin(), pieces.end()));
  if (gameMode == static_cast<int>(GameMode::CHALLENGE)) {
    targetData.clear();
    return;
  }
  if (targetType == TargetType::SCORE_TIME) {
    std::vector<ScoreTimeTarget> goals;
    for (const auto& t : targets) {
      if (auto* g = dynamic_cast<ScoreTimeTarget*>(t.get())) goals.push_back(*g);
    }
    targetData = JsonArray::ToJson(goals);
  } else if (targetType == TargetType::COLLECT) {
    std::vector<CollectTarget> goals;
    for (const auto& t : targets) {
      if (auto* g = dynamic_cast<CollectTarget*>(t.get())) goals.push_back(*g);
    }
    targetData = JsonArray::ToJson(goals);
  }
}

// The texts have to be rebuilt first: without that step the save would hold the board, tray and
// goals of the last conversion.
void LevelData::SaveLevelProgress() {
  ConvertToJsonData(false);
  PlayerPrefs::SetString(GetPrefabName(kProgressKey), JsonRecord::ToJson(*this));
}

// Drops the game under way. Both set-up paths take an emptied text as no saved game, so the next
// SetUp begins afresh; the completion mark has its own key and stays. A pieceID of -1 marks a slot
// as empty.
void LevelData::ClearDataReplay() {
  PlayerPrefs::SetString(GetPrefabName(kProgressKey), "");
  for (PieceData& piece : pieces)
    piece.pieceID = -1;
}

}  // namespace quadrille
