// Small level texts for the tests, written by the game's own level record (as the level maker
// writes the shipped files), and a way to let a built game play one in place of a level file.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/BlockData.h"
#include "core/GameMode.h"
#include "engine/JsonRecord.h"
#include "levels/DataGameContainer.h"
#include "levels/LevelData.h"

namespace quadrille::testing {

// A block laid out at grid (x, y).
struct FixtureCell {
  int x = 0;
  int y = 0;
  int id = 0;
  BlockStatusType status = BlockStatusType::NORMAL;
};

inline std::string LevelText(BoardType board, TargetType type,
                             const std::vector<std::shared_ptr<Target>>& goals,
                             const std::vector<FixtureCell>& cells = {},
                             std::array<PieceData, 3> pieces = {PieceData{-1, 0}, PieceData{-1, 0},
                                                                PieceData{-1, 0}}) {
  LevelData level(board);
  level.levelName = "level_1";
  level.targetType = type;
  level.targets = goals;
  const int n = static_cast<int>(level.boardGame.size());
  for (const FixtureCell& cell : cells) {
    auto data = std::make_shared<BlockData>(cell.id);
    data->blockStatus = cell.status;
    level.boardGame[static_cast<size_t>(n - 1 - cell.x)][static_cast<size_t>(cell.y)] = data;
  }
  level.pieces = pieces;
  level.ConvertToJsonData(true);
  return JsonRecord::ToJson(level);
}

// The built game plays text as numbered level index (from 0); call it after the scene is built
// and before the first frame sets the game up.
inline void UseLevelText(int index, const std::string& text) {
  if (LevelData* level = DataGameContainer::Instance()->GetLevel(GameMode::LEVEL, index)) {
    level->SetSourceText(text);
  }
}

}  // namespace quadrille::testing
