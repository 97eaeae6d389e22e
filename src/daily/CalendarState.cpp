#include "daily/CalendarState.h"

#include "engine/Application.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "gameflow/DataInGame.h"

namespace quadrille {

CalendarItemData CalendarState::LoadCalendarItemData(const std::string& dayData) {
  CalendarItemData day;
  const std::string stored = PlayerPrefs::GetText(dayData);
  if (std::string error; !stored.empty() && !JsonRecord::FromJson(stored, day, &error)) {
    Log::Error("The saved record of " + dayData + " cannot be read (" + error +
               "); the day starts afresh");
    PlayerPrefs::SetString(dayData + PlayerPrefs::kUnreadableSuffix, stored);
    day = CalendarItemData();
  }
  return day;
}

void CalendarState::SelectDay(const std::string& dayData, int levelIndex) {
  NamePrefabDaily = dayData;
  CurrentCalendarItem = LoadCalendarItemData(dayData);
  CurrentCalendarItem.levelIndex = levelIndex;
}

void CalendarState::RefeshCalendar(DataInGame& record) {
  const std::string today = Application::today();  // YYYY-MM-DD
  const int year = std::stoi(today.substr(0, 4));
  const int month = std::stoi(today.substr(5, 2));
  record.startMonthCalendar = month;
  record.startYearCalendar = year;
  // Two months back, across the turn of the year when need be.
  const int limit = (year * 12 + month - 1) - 2;
  record.limitYearCalendar = limit / 12;
  record.limitMonthCalendar = limit % 12 + 1;
}

void CalendarState::UpdateCalendar(DataInGame&) {
  // The stored calendar window stands as it is: nothing renews it at start-up.
}

void CalendarState::DayWon() {
  CurrentCalendarItem.complete = true;
  if (!NamePrefabDaily.empty()) {
    PlayerPrefs::SetString(NamePrefabDaily, JsonRecord::ToJson(CurrentCalendarItem));
  }
  ++DayComplete;
}

void CalendarState::ShowDayWon() {
  IsWinDaily = true;
}

}  // namespace quadrille
