/*
 * Does calendar arithmetic on a date plus a second of the day. Dates become day counts from 1
 * January 1970, on which weekdays, seconds and differences are built, while month steps use a
 * running month index.
 */
#include "daily/DateTime.h"

#include <cstdio>

#include "engine/Application.h"

namespace quadrille {
namespace {

std::string TwoDigits(int number) {
  return number <= 9 ? "0" + std::to_string(number) : std::to_string(number);
}

}  // namespace

DateTime DateTime::Now() {
  const std::string today = Application::today();  // YYYY-MM-DD
  DateTime now;
  // All three numbers must be read before the date is checked; otherwise a default date is
  // returned, not a half-filled one.
  if (std::sscanf(today.c_str(), "%d-%d-%d", &now.year, &now.month, &now.day) != 3 ||
      !IsDate(now.year, now.month, now.day)) {
    return DateTime();
  }
  now.secondOfDay = Application::secondsIntoDay();
  return now;
}

DateTime DateTime::Date(int year, int month, int day) {
  DateTime date;
  date.year = year;
  date.month = month;
  date.day = day;
  return date;
}

bool DateTime::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Returning 0 guards the table index and makes IsDate refuse a bad month, as no day fits.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

int64_t DateTime::DayNumber(int year, int month, int day) {
  // The days-from-civil count of the proleptic Gregorian calendar, with years starting in
  // March so that the leap day ends a year.
  const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
  // Each era is 400 years. Subtracting 399 rounds negative years down, so -1 falls in era -1, not
  // 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  // March counts as month 0 and February as 11; for 1 April, (153 * 1 + 2) / 5 gives the 31 days
  // before it.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

int DateTime::DayOfWeek() const {
  // 1 January 1970 was a Thursday (4).
  const int64_t weekday = (DayNumber(year, month, day) + 4) % 7;
  // The remainder is negative for early dates: 27 December 1969 is day -5, giving -1, then 6,
  // Saturday.
  return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

int64_t DateTime::Seconds() const {
  return DayNumber(year, month, day) * kSecondsPerDay + secondOfDay;
}

DateTime DateTime::FirstOfMonth() const {
  DateTime first = *this;
  first.day = 1;
  return first;
}

DateTime DateTime::AddMonths(int months) const {
  // January 2024 less two months is 24286, which splits into 2023 and month 11. The index must not
  // be negative, or the remainder would give a month below 1.
  const int index = year * 12 + (month - 1) + months;
  DateTime moved = *this;
  moved.year = index / 12;
  moved.month = index % 12 + 1;
  const int last = DaysInMonth(moved.year, moved.month);
  // 31 March 2024 less one month becomes 29 February.
  if (moved.day > last) moved.day = last;
  return moved;
}

int64_t DateTime::WholeDays(const DateTime& from, const DateTime& to) {
  return (to.Seconds() - from.Seconds()) / kSecondsPerDay;  // C++ division cuts toward zero
}

std::string DateTime::DayKey(int year, int month, int day) {
  // Saved records are found by this exact text, such as 05-03-2024, so changing the format would
  // orphan them.
  return TwoDigits(day) + "-" + TwoDigits(month) + "-" + std::to_string(year);
}

std::string DateTime::IsoDate() const {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
  return buffer;
}

}  // namespace quadrille
