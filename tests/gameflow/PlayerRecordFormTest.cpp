// The exact text of the player's saved record. A player's progress is read back by later versions
// of the game, so a change to this string is a change of the stored form, never an accident.
#include <gtest/gtest.h>

#include "engine/JsonRecord.h"
#include "gameflow/DataInGame.h"

namespace quadrille {
namespace {

TEST(PlayerRecordFormTest, NewAndPlayedRecords) {
  DataInGame played;
  played.gold = 1234;
  played.lastLevel = 7;
  played.currentLanguage = 2;
  played.currentScoreChallenge = 40;
  played.bestScoreChallenge = 900;
  played.tutorial = false;
  played.progressReward = 13;
  played.rewardIndex = 1;
  played.muteMusic = true;
  played.dayLogin = 25;
  played.monthLogin = 12;
  played.yearLogin = 2026;
  played.startMonthCalendar = 10;
  played.startYearCalendar = 2026;
  played.limitMonthCalendar = 12;
  played.limitYearCalendar = 2026;
  played.levelIndexDaily = {3, 1, 2};
  played.levelIndexDailyData = "[3,1,2]";
  const struct {
    const char* what;
    DataInGame record;
    const char* text;
  } cases[] = {
      {"a new player", DataInGame{},
       R"({"gold":0,"lastLevel":0,"currentLanguage":0,"currentScoreChallenge":0,)"
       R"("bestScoreChallenge":0,"tutorial":true,"progressReward":0,"rewardIndex":0,)"
       R"("muteMusic":false,"muteSound":false,"dayLogin":0,"monthLogin":0,"yearLogin":0,)"
       R"("startMonthCalendar":0,"startYearCalendar":0,"limitMonthCalendar":0,)"
       R"("limitYearCalendar":0,"levelIndexDaily":[],"levelIndexDailyData":""})"},
      {"a player who has played", played,
       R"({"gold":1234,"lastLevel":7,"currentLanguage":2,"currentScoreChallenge":40,)"
       R"("bestScoreChallenge":900,"tutorial":false,"progressReward":13,"rewardIndex":1,)"
       R"("muteMusic":true,"muteSound":false,"dayLogin":25,"monthLogin":12,"yearLogin":2026,)"
       R"("startMonthCalendar":10,"startYearCalendar":2026,"limitMonthCalendar":12,)"
       R"("limitYearCalendar":2026,"levelIndexDaily":[3,1,2],"levelIndexDailyData":"[3,1,2]"})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonRecord::ToJson(c.record), c.text) << c.what;
  }
}

}  // namespace
}  // namespace quadrille
