/*
 * Turns the stored JSON text into a record in stages: whole numbers too large for an int are
 * replaced in the parsed JSON, the fields are read into a copy, the copy is compared with the
 * JSON, and its ranges are enforced last. The daily level list also exists as JSON text inside the
 * record; Load and SaveLevelIndexDaily convert between the two, and ReadStored calls neither.
 */
#include "gameflow/DataInGame.h"

#include <cstdint>
#include <exception>
#include <limits>

#include "core/JsonArray.h"

namespace quadrille {

void DataInGame::Load() {
  if (levelIndexDailyData.empty()) return;
  std::vector<int> ids;
  if (JsonArray::TryFromJson(levelIndexDailyData, ids)) levelIndexDaily = std::move(ids);
}

bool DataInGame::ReadStored(std::string_view text, DataInGame& out, std::string* error,
                            std::vector<std::string>& changed) {
  JsonRecord::Json json;
  if (!JsonRecord::ParseObject(text, "DataInGame", json, error)) return false;
  std::vector<std::string> notes;
  constexpr auto kMost = std::numeric_limits<int>::max();
  constexpr auto kLeast = std::numeric_limits<int>::min();
  for (auto& [key, value] : json.items()) {
    int nearest = 0;
    // The parser keeps a whole number without a minus sign as unsigned, so each bound is tested on
    // one kind only: 3000000000 becomes 2147483647 and -3000000000 becomes -2147483648.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(kMost)) {
      nearest = kMost;
    } else if (value.is_number_integer() && !value.is_number_unsigned() &&
               value.get<std::int64_t>() < kLeast) {
      nearest = kLeast;
    } else {
      continue;
    }
    // The note is built before value is overwritten, since it quotes the stored number.
    notes.push_back(key + ": " + value.dump() + " is beyond an int; taken as " +
                    std::to_string(nearest));
    value = nearest;
  }
  DataInGame record = out;
  try {
    JsonRecord::ReadValue(json, record, JsonRecord::Path("DataInGame"));
  } catch (const std::exception& failure) {
    JsonRecord::ReportFailure(error, std::string("DataInGame: ") + failure.what());
    return false;
  }
  // A value the reader refused leaves the field as it was: the text and the record differ there.
  const JsonRecord::Json read = JsonRecord::ToValue(record);
  for (const auto& [key, value] : read.items()) {
    // A number replaced above already matches the JSON here, so it is not noted twice.
    const auto stored = json.find(key);
    if (stored != json.end() && *stored != value) {
      notes.push_back(key + ": " + stored->dump() + " cannot be read; taken as " + value.dump());
    }
  }
  // Clamping follows the comparison; done earlier, a stored gold of -5 would also be noted as
  // unreadable.
  for (std::string& note : record.ClampToRanges())
    notes.push_back(std::move(note));
  out = std::move(record);
  changed = std::move(notes);
  return true;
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
  // Needs currentScoreChallenge already raised: with -5 current and -10 best, both end at 0.
  atLeast("bestScoreChallenge", bestScoreChallenge, currentScoreChallenge);
  atLeast("progressReward", progressReward, 0);
  atLeast("rewardIndex", rewardIndex, -1);
  return changed;
}

void DataInGame::SaveLevelIndexDaily() {
  levelIndexDailyData = JsonArray::ToJson(levelIndexDaily);
}

}  // namespace quadrille
