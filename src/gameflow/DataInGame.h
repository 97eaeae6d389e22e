// The player's lasting state: gold, progress through the levels, language, challenge scores,
// the tutorial flag, gift progress, sound switches and the calendar's bookkeeping. Stored as one
// JSON text under "DataInGame".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonRecord.h"
#include "presentation/ISoundSettings.h"

namespace quadrille {

struct DataInGame : public ISoundSettings {
  int gold = 0;
  int lastLevel = 0;
  int currentLanguage = 0;
  int currentScoreChallenge = 0;
  int bestScoreChallenge = 0;
  bool tutorial = true;
  int progressReward = 0;
  int rewardIndex = 0;
  bool muteMusic = false;
  bool muteSound = false;
  int dayLogin = 0;
  int monthLogin = 0;
  int yearLogin = 0;
  int startMonthCalendar = 0;
  int startYearCalendar = 0;
  int limitMonthCalendar = 0;
  int limitYearCalendar = 0;
  std::vector<int> levelIndexDaily;
  std::string levelIndexDailyData;

  bool IsMusicMuted() const override { return muteMusic; }
  bool IsSoundMuted() const override { return muteSound; }

  // Rebuilds levelIndexDaily from levelIndexDailyData when that text is not empty.
  void Load();
  // Rewrites levelIndexDailyData from levelIndexDaily.
  void SaveLevelIndexDaily();
  // Reads the stored text into out. Whole numbers beyond an int are taken as the nearest int,
  // and then ClampToRanges runs; every field taken otherwise than the text has it (beyond an int,
  // of a type the field cannot hold, out of range) adds a line naming it to changed. False, with
  // *error saying why and out untouched, when the text is not a JSON object.
  static bool ReadStored(std::string_view text, DataInGame& out, std::string* error,
                         std::vector<std::string>& changed);
  // Brings stored numbers that no play could have made back into range: gold, scores, the last
  // level and the gift progress below 0 become 0, a best score below the current one becomes
  // it, a reward index below -1 becomes -1. Returns one line per field changed, naming it.
  std::vector<std::string> ClampToRanges();
};

QUADRILLE_JSON_RECORD(DataInGame, gold, lastLevel, currentLanguage, currentScoreChallenge,
                      bestScoreChallenge, tutorial, progressReward, rewardIndex, muteMusic,
                      muteSound, dayLogin, monthLogin, yearLogin, startMonthCalendar,
                      startYearCalendar, limitMonthCalendar, limitYearCalendar, levelIndexDaily,
                      levelIndexDailyData);

}  // namespace quadrille
