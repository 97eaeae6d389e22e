#include "gameflow/DataInGame.h"

#include "core/JsonArray.h"

namespace quadrille {

void DataInGame::Load() {
  if (levelIndexDailyData.empty()) return;
  std::vector<int> ids;
  if (JsonArray::TryFromJson(levelIndexDailyData, ids)) levelIndexDaily = std::move(ids);
}

void DataInGame::SaveLevelIndexDaily() {
  levelIndexDailyData = JsonArray::ToJson(levelIndexDaily);
}

}  // namespace quadrille
