// The calendar's dates: the weekday a month starts on and its length (leap years included),
// months moved on and back, whole days cut toward zero, and the day's store key.
#include "daily/DateTime.h"

#include <gtest/gtest.h>

namespace quadrille::testing {
namespace {

TEST(DateTimeTest, MonthsStartOnTheirWeekdayAndHaveTheirOwnLength) {
  struct Case {
    int year, month;
    int firstWeekday;  // Sunday 0
    int days;
    int rows;  // the grid's rows the month needs
  };
  const Case cases[] = {
      {2024, 9, 0, 30, 5},  // starts on a Sunday: day 1 in the first cell
      {2024, 6, 6, 30, 6},  // starts on a Saturday: day 1 in the seventh
      {2024, 3, 5, 31, 6},  // 31 days from a Friday reach the sixth row
      {2026, 8, 6, 31, 6},  // 31 days from a Saturday too
      {2024, 2, 4, 29, 5},  // a leap year's February
      {2023, 2, 3, 28, 5},  // a common year's
      {2015, 2, 0, 28, 4},  // 28 days from a Sunday fill four rows exactly
      {1900, 2, 4, 28, 5},  // a century is no leap year
      {2000, 2, 2, 29, 5},  // unless it divides by 400
      {2026, 12, 2, 31, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    const DateTime first = DateTime::Date(c.year, c.month, 1);
    EXPECT_EQ(first.DayOfWeek(), c.firstWeekday);
    EXPECT_EQ(first.DaysInMonth(), c.days);
    EXPECT_EQ((c.firstWeekday + c.days + 6) / 7, c.rows);
  }
  EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
  EXPECT_FALSE(DateTime::IsDate(2023, 2, 29));
  EXPECT_TRUE(DateTime::IsDate(2024, 2, 29));
}

TEST(DateTimeTest, MovingByMonthsKeepsTheDayOrTakesTheLastOfAShorterMonth) {
  struct Case {
    DateTime from;
    int months;
    DateTime to;
  };
  const Case cases[] = {
      {DateTime::Date(2024, 3, 31), -1, DateTime::Date(2024, 2, 29)},
      {DateTime::Date(2023, 1, 31), 1, DateTime::Date(2023, 2, 28)},
      {DateTime::Date(2024, 12, 15), 1, DateTime::Date(2025, 1, 15)},
      {DateTime::Date(2024, 1, 15), -2, DateTime::Date(2023, 11, 15)},
      {DateTime::Date(2024, 5, 31), -3, DateTime::Date(2024, 2, 29)},
  };
  for (const Case& c : cases) {
    const DateTime moved = c.from.AddMonths(c.months);
    EXPECT_EQ(moved.IsoDate(), c.to.IsoDate()) << c.from.IsoDate() << " by " << c.months;
  }
}

TEST(DateTimeTest, WholeDaysAreCutTowardZero) {
  DateTime noon = DateTime::Date(2024, 3, 15);
  noon.secondOfDay = 12 * 3600;
  EXPECT_EQ(DateTime::WholeDays(DateTime::Date(2024, 3, 1), noon), 14);
  EXPECT_EQ(DateTime::WholeDays(DateTime::Date(2024, 2, 1), DateTime::Date(2024, 3, 1)), 29);
  EXPECT_EQ(DateTime::WholeDays(DateTime::Date(2024, 3, 16), noon), 0) << "half a day back";
  EXPECT_EQ(DateTime::WholeDays(DateTime::Date(2024, 3, 17), noon), -1);
  EXPECT_EQ(DateTime::WholeDays(DateTime::Date(2023, 12, 31), DateTime::Date(2024, 1, 1)), 1);
}

TEST(DateTimeTest, TheDayKeyHasTwoDigitDayAndMonth) {
  EXPECT_EQ(DateTime::DayKey(2024, 3, 5), "05-03-2024");
  EXPECT_EQ(DateTime::DayKey(2024, 11, 23), "23-11-2024");
  EXPECT_EQ(DateTime::Date(2024, 3, 5).IsoDate(), "2024-03-05");
}

}  // namespace
}  // namespace quadrille::testing
