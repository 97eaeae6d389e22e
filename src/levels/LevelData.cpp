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
#include "levels/ScoreTimeTarget.h"
#include "presentation/AssetManager.h"

namespace quadrille {
namespace {

constexpr const char* kProgressKey = "LevelProgress_";
constexpr const char* kCompleteKey = "LevelComplete_";
constexpr const char* kUnreadableSuffix = PlayerPrefs::kUnreadableSuffix;

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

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

void LevelData::SetUp() {
  boardGame.clear();
  targets.clear();
  if (gameMode == static_cast<int>(GameMode::CHALLENGE)) {
    SetUpChallenge();
  } else {
    SetUpFromLevelFile();
  }
}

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
    piecesData.clear();
    LoadPieces();
    return;
  }
  // The challenge has no goals, whatever the saved text says.
  source.targets.clear();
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
  if (!IsLevelCompleted() && !progress.empty()) {
    LevelData saved;
    if (ReadLevelText(progress, saved, &error)) {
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

bool LevelData::ReadBoard(std::string* error) {
  boardGame.clear();
  std::vector<std::string> lines;
  if (!JsonArray::TryFromJson(boardInforData, lines, error)) return false;
  for (size_t k = 0; k < lines.size(); ++k) {
    std::vector<BlockData> cells;
    std::string lineError;
    if (!JsonArray::TryFromJson(lines[k], cells, &lineError)) {
      boardGame.clear();
      JsonRecord::ReportFailure(error, "board line " + std::to_string(k) + ": " + lineError);
      return false;
    }
    BoardLine line;
    line.reserve(cells.size());
    for (const BlockData& cell : cells)
      line.push_back(std::make_shared<BlockData>(cell));
    boardGame.push_back(std::move(line));
  }
  return true;
}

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
  if (!record.ReadBoard(&partError)) return fail("its board cannot be read: " + partError);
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
  out = std::move(record);
  return true;
}

void LevelData::LoadPieces() {
  if (piecesData.empty()) {
    AssetManager* assets = AssetManager::Instance();
    const int count = assets ? static_cast<int>(assets->GetPieces().size()) : 0;
    for (PieceData& piece : pieces) {
      piece.pieceID = Random::Range(0, count);
      piece.currentRotationIndex = 0;
    }
    return;
  }
  std::vector<PieceData> saved;
  if (!JsonArray::TryFromJson(piecesData, saved) || saved.size() != pieces.size()) {
    Log::Error("A saved tray cannot be read; the slots are left empty");
    for (PieceData& piece : pieces)
      piece = {-1, 0};
    return;
  }
  AssetManager* assets = AssetManager::Instance();
  const int known = assets ? static_cast<int>(assets->GetAllPieces().size()) : 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // A shape the catalogue no longer has leaves its slot empty rather than breaking the tray.
    const bool valid = saved[i].pieceID >= -1 && saved[i].pieceID < known;
    pieces[i] = valid ? saved[i] : PieceData{-1, 0};
  }
}

bool LevelData::HasSquareBoard(int n) const {
  if (static_cast<int>(boardGame.size()) != n) return false;
  return std::all_of(boardGame.begin(), boardGame.end(),
                     [n](const BoardLine& line) { return static_cast<int>(line.size()) == n; });
}

bool LevelData::WinGame() const {
  for (const auto& target : targets) {
    if (!target->CompleteTarget()) return false;
  }
  return true;
}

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

void LevelData::SaveLevelProgress() {
  ConvertToJsonData(false);
  PlayerPrefs::SetString(GetPrefabName(kProgressKey), JsonRecord::ToJson(*this));
}

void LevelData::ClearDataReplay() {
  PlayerPrefs::SetString(GetPrefabName(kProgressKey), "");
  for (PieceData& piece : pieces)
    piece.pieceID = -1;
}

}  // namespace quadrille
