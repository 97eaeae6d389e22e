// The level record: level files and saved games in progress (LevelProgress_*), and the texts
// nested in them (board lines, goals, tray), each of which a damaged store can hold on its own.
#include <string>

#include "FuzzTarget.h"
#include "core/TargetType.h"
#include "engine/JsonRecord.h"
#include "levels/LevelData.h"

namespace {

using quadrille::JsonRecord;
using quadrille::LevelData;
using quadrille::TargetType;
using quadrille::fuzz::Check;

// What a saved game writes of a record that was read.
std::string Written(LevelData& record) {
  record.ConvertToJsonData(false);
  return JsonRecord::ToJson(record);
}

}  // namespace

QUADRILLE_FUZZ_TARGET(level_data) {
  quadrille::fuzz::EnsureEngine();

  LevelData level;
  std::string error;
  if (LevelData::ReadLevelText(text, level, &error)) {
    Check(level.HasSquareBoard(LevelData::GridSize(level.boardType)),
          "a level that reads has the square board of its type");
    // Whatever reads must survive the next save: written, read again and written, it is the same
    // text, or a resumed game would differ from the game that was saved.
    const std::string first = Written(level);
    LevelData again;
    Check(LevelData::ReadLevelText(first, again, &error), "a saved level reads back");
    Check(Written(again) == first, "a saved level reads back as the same text");
  } else {
    Check(!error.empty(), "a refused level says why");
  }

  // The nested texts, each taken whole from the input.
  LevelData parts;
  parts.boardInforData = std::string(text);
  parts.ReadBoard(&error);
  parts.targetData = std::string(text);
  parts.targetType = TargetType::COLLECT;
  parts.ReadTargets(&error);
  parts.targetType = TargetType::SCORE_TIME;
  parts.ReadTargets(&error);
  parts.piecesData = std::string(text);
  if (!parts.piecesData.empty()) parts.LoadPieces();
}
