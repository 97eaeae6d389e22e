// One level: its board with any pre-placed blocks, its goals and the three pieces first offered.
// The same record, as JSON text, is the saved state of a game in progress.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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
  // Fills boardGame and targets for play: a numbered or daily level from its own level file, or
  // from its saved progress while it is not completed; the challenge from its saved progress or
  // a new empty 10 x 10 board. A saved text that cannot be read is kept aside (under its key +
  // ".unreadable") and the game starts afresh. A resumed game gets back the tray it had (its
  // saved piecesData); a fresh one keeps the tray the record holds.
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

  // The board lines from boardInforData; false (board left empty, *error or the log saying why)
  // when the text is unreadable.
  // With refused, it also receives where a board line holds a value that reading it could not
  // take (empty when none does), found from the one reading of each line.
  bool ReadBoard(std::string* error = nullptr, std::string* refused = nullptr);
  // The goals from targetData, by targetType; false (no goals, *error or the log saying why) when
  // the text is unreadable.
  bool ReadTargets(std::string* error = nullptr);
  // True when boardGame holds n lines of n cells.
  bool HasSquareBoard(int n) const;
  // True when the goals, as a level file gives them, leave something to play for: at least one
  // goal, none already met, and a timed goal with at least a second on its clock. A level that
  // fails this would be won (and pay its reward) or lost the moment it starts; *error says why.
  bool HasGoalsToPlay(std::string* error) const;

  // Reads a level file or a saved game into out, with its board and goals, and tells whether it
  // can be played: a JSON object that has "boardInforData", a board of the right size for its
  // board type, and goals that can be read. On failure out is left as it was and *error says
  // why. Level files and saved games are written by this record alone, so anything else is a
  // damaged or hand-made text.
  static bool ReadLevelText(std::string_view text, LevelData& out, std::string* error);
  // Lines of a board of the type, each of as many cells; 0 for a number that is no board type.
  static int GridSize(BoardType type);

  // The text of the level file this record was loaded from. SetUp reads the level from here, so
  // each record opens its own file whatever else its folder held.
  void SetSourceText(std::string text) { sourceText_ = std::move(text); }
  const std::string& GetSourceText() const { return sourceText_; }

 private:
  void SetUpChallenge();
  void SetUpFromLevelFile();
  // Where the text (json, the parsed level text) holds a value that reading it into this record
  // could not take, in it or in its board and goal texts; empty when there is none.
  // boardRefused, when given, is what ReadBoard found for the board lines, which are then not
  // read again.
  std::string FirstRefusedValue(const JsonRecord::Json& json,
                                const std::string* boardRefused = nullptr) const;
  // True when every number of the board, goals and tray lies in the range its field can mean
  // (no count below 0, no block status that is not one); *error names the field otherwise.
  bool HasNumbersInRange(std::string* error) const;

  std::string sourceText_;
};

QUADRILLE_JSON_RECORD(LevelData, levelName, id, gameMode, boardType, targetType, boardInforData,
                      targetData, pieces, piecesData);

}  // namespace quadrille
