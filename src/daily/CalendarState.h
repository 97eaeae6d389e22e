// The daily challenge's state between the calendar and a daily game: the day selected to play
// (its store key and record) and the completed days of the month shown, and the calendar window
// and used level pool of the player's record. The game flow reaches it through IDailyCalendar.
#pragma once

#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "daily/CalendarItemData.h"
#include "daily/DateTime.h"
#include "gameflow/IDailyCalendar.h"

namespace quadrille {

class CalendarState : public SingletonComponent<CalendarState>, public IDailyCalendar {
 public:
  // The start-up check moves the window once this many days have passed since the first day of
  // its newest month, and forgets every level handed out once this many have.
  static constexpr int kDaysToMoveWindow = 30;
  static constexpr int kDaysToEmptyPool = 61;
  // The oldest month of the window is this many months before its newest.
  static constexpr int kWindowMonths = 2;

  // The day being played: its store key ("DD-MM-YYYY") and its record.
  std::string NamePrefabDaily;
  CalendarItemData CurrentCalendarItem;
  // Completed days of the month shown; a daily win adds one.
  int DayComplete = 0;
  // The calendar is being shown right after a daily win.
  bool IsWinDaily = false;

  // The record stored under a day's key, or a fresh one when there is none. A text that cannot
  // be read, or that names a level outside the daily list (when dailyCount is given), is logged
  // and kept under the key with the unreadable suffix before the day starts afresh, so the
  // day's next save never overwrites it.
  static CalendarItemData LoadCalendarItemData(const std::string& dayData, int dailyCount = -1);
  // The number of daily levels loaded; 0 without a level list.
  static int DailyLevelCount();
  // Chooses the day to play: its key and its stored record.
  void SelectDay(const std::string& dayData);

  // A daily level for a day never played: from a random start, the first id not yet in used,
  // going round the list once. When every id is used, the start id itself (a day then repeats
  // a level) and reused is set. -1 without daily levels.
  static int FreeLevelId(const std::vector<int>& used, int count, int start, bool* reused);
  // FreeLevelId from a random start over the record's used pool; the reuse is logged.
  int GetRandomLevelDaily() const;
  // Hands the daily level to the day: stored in its record, added to the used pool, and the
  // player record saved with it.
  static void GiveLevel(const std::string& dayData, CalendarItemData& day, int levelId);

  // Whether a date may be played: not after today and not before the window's oldest month.
  static bool InWindow(const DataInGame& record, const DateTime& date, const DateTime& now);

  void RefeshCalendar(DataInGame& record) override;
  void UpdateCalendar(DataInGame& record) override;
  void DayWon() override;
  void ShowDayWon() override;
};

}  // namespace quadrille
