/*
 * Stores each daily day's record as JSON text under its day key and tracks in the player's record
 * which level ids have been handed out. A day is selected before it is played, because the win
 * writes back the key and record that the selection loaded. A new day takes an id from the
 * free-level search, and giving it updates the day and the pool together. The start-up check
 * releases ids and moves the playable window as days pass.
 */
#include "daily/CalendarState.h"

#include <algorithm>

#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "gameflow/DataInGame.h"
#include "gameflow/GameManager.h"
#include "levels/DataGameContainer.h"

namespace quadrille {
namespace {

// The years a stored window may name; anything else is taken for damage.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

bool MonthInRange(int month, int year) {
  return month >= 1 && month <= 12 && year >= kFirstYear && year <= kLastYear;
}

}  // namespace

CalendarItemData CalendarState::LoadCalendarItemData(const std::string& dayData, int dailyCount) {
  CalendarItemData day;
  const std::string stored = PlayerPrefs::GetText(dayData);
  if (stored.empty()) return day;
  std::string error;
  if (!JsonRecord::FromJson(stored, day, &error)) {
    // error says what was wrong
  } else if (day.levelIndex < -1 || (dailyCount > 0 && day.levelIndex >= dailyCount)) {
    // -1 passes, since it marks a day with no level yet. With 10 daily levels, 9 passes and 10 is
    // rejected; a dailyCount of 0 or less skips the upper check.
    error = "level " + std::to_string(day.levelIndex) + " is not a daily level";
  } else {
    return day;
  }
  // The calendar reads a day several times a layout: the text is kept aside, and reported, once.
  const std::string aside = dayData + PlayerPrefs::kUnreadableSuffix;
  // Comparing the whole text, not just its presence, lets a differently damaged record replace the
  // earlier copy and be reported too.
  if (PlayerPrefs::GetText(aside) != stored) {
    Log::Error("The saved record of " + dayData + " cannot be read (" + error +
               "); the day starts afresh");
    PlayerPrefs::SetString(aside, stored);
  }
  // A new object is returned because day may already hold the rejected level.
  return CalendarItemData();
}

int CalendarState::DailyLevelCount() {
  const DataGameContainer* lists = DataGameContainer::InstanceIfExists();
  return lists != nullptr ? static_cast<int>(lists->GetLevelsDailyData().size()) : 0;
}

void CalendarState::SelectDay(const std::string& dayData) {
  NamePrefabDaily = dayData;
  CurrentCalendarItem = LoadCalendarItemData(dayData, DailyLevelCount());
}

int CalendarState::FreeLevelId(const std::vector<int>& used, int count, int start, bool* reused) {
  if (reused != nullptr) *reused = false;
  if (count <= 0) return -1;
  // The clamp keeps the first id tried inside the list even if the caller's start equals count.
  start = std::clamp(start, 0, count - 1);
  int id = start;
  for (int tried = 0; tried < count; ++tried) {
    if (std::find(used.begin(), used.end(), id) == used.end()) return id;
    // With count 5, start 3 and used {3, 4}, the search tries 3, 4, then wraps and returns 0.
    id = id + 1 < count ? id + 1 : 0;
  }
  if (reused != nullptr) *reused = true;
  return start;
}

int CalendarState::GetRandomLevelDaily() const {
  const int count = DailyLevelCount();
  if (count <= 0) return -1;
  GameManager* game = GameManager::InstanceIfExists();
  static const std::vector<int> kNone;
  const std::vector<int>& used = game != nullptr ? game->GetDataInGame().levelIndexDaily : kNone;
  bool reused = false;
  const int id = FreeLevelId(used, count, Random::Range(0, count), &reused);
  if (reused) {
    Log::Warning("Every daily level has been given to a day; daily level " + std::to_string(id) +
                 " is given again");
  }
  return id;
}

void CalendarState::GiveLevel(const std::string& dayData, CalendarItemData& day, int levelId) {
  // The level is set before the record is turned into JSON, and through the reference the caller's
  // copy gets it too.
  day.levelIndex = levelId;
  PlayerPrefs::SetString(dayData, JsonRecord::ToJson(day));
  if (GameManager* game = GameManager::InstanceIfExists()) {
    DataInGame& record = game->GetDataInGame();
    record.levelIndexDaily.push_back(levelId);
    record.SaveLevelIndexDaily();
    // Saved at once: a game closed before its next save would otherwise forget that the level
    // is taken, and could give it to another day.
    game->SaveData();
  }
}

bool CalendarState::InWindow(const DataInGame& record, const DateTime& date, const DateTime& now) {
  // The time of day counts here, so today's date passes if its second of day is not later than
  // now's.
  if (date.Seconds() > now.Seconds()) return false;
  // Months are numbered as year * 12 + month - 1 so they compare across years: November 2023 is
  // 24286, and October 2023, 24285, falls outside.
  const int64_t oldest = record.limitYearCalendar * 12LL + record.limitMonthCalendar - 1;
  return date.year * 12LL + date.month - 1 >= oldest;
}

void CalendarState::RefeshCalendar(DataInGame& record) {
  const DateTime now = DateTime::Now();
  record.startMonthCalendar = now.month;
  record.startYearCalendar = now.year;
  const DateTime limit = now.AddMonths(-kWindowMonths);
  record.limitMonthCalendar = limit.month;
  record.limitYearCalendar = limit.year;
}

void CalendarState::UpdateCalendar(DataInGame& record) {
  // Checked first because the date arithmetic below relies on real months. The reset leaves the
  // used pool as it is.
  if (!MonthInRange(record.startMonthCalendar, record.startYearCalendar) ||
      !MonthInRange(record.limitMonthCalendar, record.limitYearCalendar)) {
    Log::Error("The saved calendar window (" + std::to_string(record.startMonthCalendar) + "/" +
               std::to_string(record.startYearCalendar) + ") is not a month; it starts again " +
               "from this month");
    RefeshCalendar(record);
    return;
  }
  const DateTime now = DateTime::Now();
  const DateTime first = DateTime::Date(record.startYearCalendar, record.startMonthCalendar, 1);
  const int64_t days = DateTime::WholeDays(first, now);
  // The longer limit is tested first, as 61 days would also satisfy the shorter one. A clock set
  // back before the first month gives a negative count and changes nothing.
  if (days >= kDaysToEmptyPool) {
    record.levelIndexDaily.clear();
  } else if (days < kDaysToMoveWindow) {
    return;
  } else {
    // The days counted are those of the oldest month, read under the newest month's keys.
    const int count = DailyLevelCount();
    const int limitDays =
        DateTime::DaysInMonth(record.limitYearCalendar, record.limitMonthCalendar);
    for (int n = 1; n <= limitDays; ++n) {
      const std::string key =
          DateTime::DayKey(record.startYearCalendar, record.startMonthCalendar, n);
      const CalendarItemData day = LoadCalendarItemData(key, count > 0 ? count : -1);
      if (day.levelIndex < 0) continue;
      auto found =
          std::find(record.levelIndexDaily.begin(), record.levelIndexDaily.end(), day.levelIndex);
      if (found != record.levelIndexDaily.end()) record.levelIndexDaily.erase(found);
    }
  }
  // The record itself is written by the start-up that called this, right after it.
  record.SaveLevelIndexDaily();
  // Moved last, because the steps above still read the old start and limit months.
  RefeshCalendar(record);
}

void CalendarState::DayWon() {
  CurrentCalendarItem.complete = true;
  // An empty key means no day was selected, so there is no entry to write.
  if (!NamePrefabDaily.empty()) {
    PlayerPrefs::SetString(NamePrefabDaily, JsonRecord::ToJson(CurrentCalendarItem));
  }
  ++DayComplete;
}

void CalendarState::ShowDayWon() {
  IsWinDaily = true;
}

}  // namespace quadrille
