// One level: its board with any pre-placed blocks, its goals and the three pieces first offered.
// The same record, as JSON text, is the saved state of a game in progress.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/BlockData.h"
#include "core/BoardType.h"
#include "core/PieceData.h"
#include "core/TargetType.h"
#include "engine/JsonRecord.h"
#include "levels/Target.h"

namespace quadrille {

// A cell's record is shared: the board's line entry, the cell showing it and a special action
// all refer to the same record, and a change made by one is seen by all.
using BlockDataRef = std::shared_ptr<BlockData>;
using BoardLine = std::vector<BlockDataRef>;

class LevelData {
 public:
  LevelData() = default;
  explicit LevelData(int mode) : gameMode(mode) {}
  explicit LevelData(BoardType type) : boardType(type) { CreateBoard(type); }

  std::string levelName;
  int id = 0;
  int gameMode = 0;  // the GameMode number
  BoardType boardType = BoardType::Classic_8x8;
  TargetType targetType = TargetType::COLLECT;
  std::vector<std::shared_ptr<Target>> targets;  // built from targetData by SetUp
  std::vector<BoardLine> boardGame;              // built from boardInforData by SetUp
  std::string boardInforData;
  std::string targetData;
  std::array<PieceData, 3> pieces{};
  std::string piecesData;

  // The completion flag of this level in the store.
  bool IsLevelCompleted() const;
  void SaveLevelComplete() const;
  // Fills boardGame and targets for play from the saved progress or the level itself. A saved
  // challenge that cannot be read is kept aside (under its key + ".unreadable") and a fresh
  // challenge begins. A resumed game gets back the tray it had (its saved piecesData).
  void SetUp();
  // The tray from piecesData, or three random pieces when piecesData is empty.
  void LoadPieces();
  bool WinGame() const;
  // Writes this record's JSON text under its progress key.
  void SaveLevelProgress();
  // Appends an empty board of the type (nothing for Hexa, whose boards come from level files).
  void CreateBoard(BoardType type);
  // Refreshes boardInforData, targetData and piecesData from the live board, goals and tray.
  void ConvertToJsonData(bool exportLevelEditor);
  // Forgets the game in progress: an empty progress text, every tray slot empty.
  void ClearDataReplay();
  // name + id + "_" + gameMode: the form of both store keys.
  std::string GetPrefabName(const std::string& name) const;
  void Copy(LevelData& source);

  // The board lines from boardInforData; false (board left empty) when the text is unreadable.
  bool ReadBoard();
  // The goals from targetData, by targetType.
  void ReadTargets();
  // True when boardGame holds n lines of n cells.
  bool HasSquareBoard(int n) const;
};

QUADRILLE_JSON_RECORD(LevelData, levelName, id, gameMode, boardType, targetType, boardInforData,
                      targetData, pieces, piecesData);

}  // namespace quadrille
