// The daily challenge's state between the calendar and a daily game: the day selected to play
// (its store key and record) and the completed days of the month shown, and the calendar window
// of the player's record. The game flow reaches it through IDailyCalendar.
#pragma once

#include <string>

#include "core/SingletonComponent.h"
#include "daily/CalendarItemData.h"
#include "gameflow/IDailyCalendar.h"

namespace quadrille {

class CalendarState : public SingletonComponent<CalendarState>, public IDailyCalendar {
 public:
  // The day being played: its store key ("DD-MM-YYYY") and its record.
  std::string NamePrefabDaily;
  CalendarItemData CurrentCalendarItem;
  // Completed days of the month shown; a daily win adds one.
  int DayComplete = 0;
  // The calendar is being shown right after a daily win.
  bool IsWinDaily = false;

  // The record stored under a day's key, or a fresh one when there is none. A text that cannot
  // be read is logged and kept under the key with the unreadable suffix before the day starts
  // afresh, so the day's next save never overwrites it.
  static CalendarItemData LoadCalendarItemData(const std::string& dayData);
  // Chooses the day to play: its key, its stored record, and the daily level it plays.
  void SelectDay(const std::string& dayData, int levelIndex);

  void RefeshCalendar(DataInGame& record) override;
  void UpdateCalendar(DataInGame& record) override;
  void DayWon() override;
  void ShowDayWon() override;
};

}  // namespace quadrille
