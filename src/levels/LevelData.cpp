#include "levels/LevelData.h"

#include <algorithm>
#include <cctype>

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
// A saved text that cannot be read is kept under its key with this suffix, never overwritten
// by the fresh game that replaces it.
constexpr const char* kUnreadableSuffix = ".unreadable";

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}

int BoardSize(BoardType type) {
  switch (type) {
    case BoardType::Classic_8x8:
      return 8;
    case BoardType::Classic_10x10:
      return 10;
    case BoardType::Hexa:
      return 9;
  }
  return 0;
}

}  // namespace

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
  const int n = type == BoardType::Hexa ? 0 : BoardSize(type);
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
    const std::string key = GetPrefabName(kProgressKey);
    const std::string progress = PlayerPrefs::GetString(key, "");
    LevelData source;
    std::string error;
    const bool readable = !IsBlank(progress) && JsonRecord::FromJson(progress, source, &error) &&
                          source.ReadBoard() && source.boardType == BoardType::Classic_10x10 &&
                          source.HasSquareBoard(10);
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
    Copy(source);
    boardGame = std::move(source.boardGame);
    // A resumed game gets back the tray it had, not the one the record held in memory.
    if (!piecesData.empty()) LoadPieces();
    return;
  }
  // Numbered and daily levels read their files through the level lists, which arrive with the
  // level set; until then only the challenge has a board.
  Log::Error("Level " + std::to_string(id + 1) + " of mode " + std::to_string(gameMode) +
             " has no level file to set up from");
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

bool LevelData::ReadBoard() {
  boardGame.clear();
  std::vector<std::string> lines;
  if (!JsonArray::TryFromJson(boardInforData, lines)) return false;
  for (const std::string& text : lines) {
    std::vector<BlockData> cells;
    if (!JsonArray::TryFromJson(text, cells)) {
      boardGame.clear();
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

void LevelData::ReadTargets() {
  targets.clear();
  if (gameMode == static_cast<int>(GameMode::CHALLENGE)) return;
  if (targetType == TargetType::SCORE_TIME) {
    for (const ScoreTimeTarget& t : JsonArray::FromJson<ScoreTimeTarget>(targetData)) {
      targets.push_back(std::make_shared<ScoreTimeTarget>(t));
    }
  } else if (targetType == TargetType::COLLECT) {
    for (const CollectTarget& t : JsonArray::FromJson<CollectTarget>(targetData)) {
      targets.push_back(std::make_shared<CollectTarget>(t));
    }
  }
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
