// A local date and time of day, as the calendar reads and compares them: whole days between two
// moments, the months' real lengths (leap years included), a month moved on or back. "Now" is
// the machine's local date and time, or the --today date at noon.
#pragma once

#include <cstdint>
#include <string>

namespace quadrille {

struct DateTime {
  static constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to the days of the month
  int secondOfDay = 0;

  // The moment the game believes it is.
  static DateTime Now();
  // A date at 00:00; absent fields are not checked (see IsDate).
  static DateTime Date(int year, int month, int day);
  // Whether year, month and day name a real calendar day.
  static bool IsDate(int year, int month, int day);
  static bool IsLeapYear(int year);
  // 28 to 31; 0 for a month number outside 1 to 12.
  static int DaysInMonth(int year, int month);
  // Days since 1 January 1970 of a date (negative before it).
  static int64_t DayNumber(int year, int month, int day);

  int DaysInMonth() const { return DaysInMonth(year, month); }
  // Sunday 0 to Saturday 6.
  int DayOfWeek() const;
  // Seconds since 1 January 1970 00:00 (the same local clock).
  int64_t Seconds() const;
  // Day 1 of this month, at the same time of day.
  DateTime FirstOfMonth() const;
  // This moment months later (earlier when negative): the day stays, or becomes the last day of
  // a shorter month.
  DateTime AddMonths(int months) const;
  // The date at 00:00 of this moment.
  DateTime Midnight() const { return Date(year, month, day); }

  // The whole days from one moment to another, cut toward zero as a time span's days are: a day
  // and a half is 1, minus half a day is 0.
  static int64_t WholeDays(const DateTime& from, const DateTime& to);

  // The calendar's store key of a day: "05-03-2024".
  static std::string DayKey(int year, int month, int day);
  std::string DayKey() const { return DayKey(year, month, day); }
  // "2024-03-05".
  std::string IsoDate() const;
};

}  // namespace quadrille
