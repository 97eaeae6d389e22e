// What the game flow asks of the daily calendar: the calendar window kept in the player's
// record (set when a record is made, checked when a stored one is read) and the news that the
// day being played has been won.
//
// The calendar lives in daily/, above gameflow/ in the one-way order of the folders, so the game
// manager cannot include it. It declares what it needs here instead; the calendar implements it
// and the scene links the two. Only these calls cross: the calendar's own state (the selected
// day, its record, the month's count) stays in daily/.
#pragma once

namespace quadrille {

struct DataInGame;

class IDailyCalendar {
 public:
  virtual ~IDailyCalendar() = default;

  // The calendar's month window in record: this month its newest, two months before its oldest.
  virtual void RefeshCalendar(DataInGame& record) = 0;
  // A stored record has been read: its calendar window moves on when the months call for it.
  virtual void UpdateCalendar(DataInGame& record) = 0;
  // The selected day's level has just been won: the day is marked complete and stored.
  virtual void DayWon() = 0;
  // The calendar is about to be shown after that win.
  virtual void ShowDayWon() = 0;
};

}  // namespace quadrille
