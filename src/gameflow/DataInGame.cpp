#include "gameflow/DataInGame.h"

#include "core/JsonArray.h"

namespace quadrille {

void DataInGame::Load() {
  if (levelIndexDailyData.empty()) return;
  std::vector<int> ids;
  if (JsonArray::TryFromJson(levelIndexDailyData, ids)) levelIndexDaily = std::move(ids);
}

std::vector<std::string> DataInGame::ClampToRanges() {
  std::vector<std::string> changed;
  auto atLeast = [&changed](const char* name, int& field, int least) {
    if (field >= least) return;
    changed.push_back(std::string(name) + ": " + std::to_string(field) + " is below " +
                      std::to_string(least) + "; taken as " + std::to_string(least));
    field = least;
  };
  atLeast("gold", gold, 0);
  atLeast("lastLevel", lastLevel, 0);
  atLeast("currentLanguage", currentLanguage, 0);
  atLeast("currentScoreChallenge", currentScoreChallenge, 0);
  atLeast("bestScoreChallenge", bestScoreChallenge, currentScoreChallenge);
  atLeast("progressReward", progressReward, 0);
  atLeast("rewardIndex", rewardIndex, -1);
  return changed;
}

void DataInGame::SaveLevelIndexDaily() {
  levelIndexDailyData = JsonArray::ToJson(levelIndexDaily);
}

}  // namespace quadrille
