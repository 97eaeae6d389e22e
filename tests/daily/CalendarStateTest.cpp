// The calendar's state between the calendar and a daily game: choosing a day reads its stored
// record (a fresh one when there is none, and an unreadable one kept aside), winning the day
// stores it; the level a new day gets, also once every level has been given; and the start-up
// check that moves the window and releases the used levels.
#include "daily/CalendarState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LogCapture.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/MemoryPreferencesStore.h"
#include "gameflow/DataInGame.h"
#include "support/SceneFixture.h"

namespace quadrille::testing {
namespace {

constexpr const char* kDay = "05-03-2024";

// The calendar in a scene of its own, on a store the test can look into, on a given date.
struct CalendarScene {
  static EngineServices On(MemoryPreferencesStore& store) {
    EngineServices services;
    services.prefs = &store;
    return services;
  }
  static EngineOptions Today(const std::string& today) {
    EngineOptions options;
    options.today = today;
    return options;
  }
  explicit CalendarScene(const std::string& today = "2024-03-15")
      : fixture{On(store), Today(today)} {}
  MemoryPreferencesStore store;
  SceneFixture fixture;
  CalendarState& calendar = GameObject::Create("Calendar").AddComponent<CalendarState>();
};

TEST(CalendarStateTest, ADayReadsItsStoredRecordAndKeepsABadOneAside) {
  struct Case {
    const char* name;
    const char* stored;  // null: nothing stored
    bool complete;
    int levelIndex;
    bool keptAside;
  };
  const Case cases[] = {
      {"neverPlayed", nullptr, false, -1, false},
      {"emptyText", "", false, -1, false},
      {"won", R"({"complete":true,"levelIndex":3})", true, 3, false},
      {"notJson", R"({"complete":tru)", false, -1, true},
      {"levelPastTheList", R"({"complete":true,"levelIndex":10})", false, -1, true},
      {"levelBelowNone", R"({"complete":false,"levelIndex":-4})", false, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalendarScene scene;
    if (c.stored != nullptr) scene.store.SetString(kDay, c.stored);
    LogCapture log;
    const CalendarItemData day = CalendarState::LoadCalendarItemData(kDay, 10);
    EXPECT_EQ(day.complete, c.complete);
    EXPECT_EQ(day.levelIndex, c.levelIndex);
    const std::string aside = std::string(kDay) + ".unreadable";
    EXPECT_EQ(scene.store.GetString(aside, "absent"), c.keptAside ? c.stored : "absent");
    EXPECT_EQ(log.Has(LogLevel::Error, "cannot be read"), c.keptAside);
    // The calendar reads a day several times a layout; the same bad text is reported once.
    CalendarState::LoadCalendarItemData(kDay, 10);
    EXPECT_EQ(log.Count(LogLevel::Error), c.keptAside ? 1 : 0);
    if (c.stored != nullptr) {
      EXPECT_EQ(scene.store.GetString(kDay, ""), c.stored) << "left as it was";
    }
  }
}

TEST(CalendarStateTest, WinningTheSelectedDayStoresItCompleteAndCountsIt) {
  CalendarScene scene;
  scene.store.SetString(kDay, R"({"complete":false,"levelIndex":12})");
  scene.calendar.DayComplete = 4;
  scene.calendar.SelectDay(kDay);
  EXPECT_EQ(scene.calendar.NamePrefabDaily, kDay);
  scene.calendar.DayWon();
  EXPECT_EQ(scene.store.GetString(kDay, ""), R"({"complete":true,"levelIndex":12})");
  EXPECT_EQ(scene.calendar.DayComplete, 5);
  EXPECT_FALSE(scene.calendar.IsWinDaily) << "set only as the calendar is shown";
  scene.calendar.ShowDayWon();
  EXPECT_TRUE(scene.calendar.IsWinDaily);
}

TEST(CalendarStateTest, ANewDayTakesTheFirstFreeLevelFromItsStartAndRepeatsOnlyWhenAllAreUsed) {
  struct Case {
    const char* name;
    std::vector<int> used;
    int count, start, id;
    bool reused;
  };
  const Case cases[] = {
      {"freeAtTheStart", {1, 2}, 5, 0, 0, false},
      {"skipsTheUsed", {1, 2}, 5, 1, 3, false},
      {"wrapsToTheFront", {3, 4}, 5, 3, 0, false},
      // Every id handed out already: one round, then the id it started from.
      {"allUsed", {0, 1, 2, 3, 4}, 5, 3, 3, true},
      {"oneLevelUsed", {0, 0}, 1, 0, 0, true},
      {"noLevels", {}, 0, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool reused = !c.reused;
    EXPECT_EQ(CalendarState::FreeLevelId(c.used, c.count, c.start, &reused), c.id);
    EXPECT_EQ(reused, c.reused);
  }
}

// The window's start month and the used pool after the start-up check, on a given day.
TEST(CalendarStateTest, StartUpMovesTheWindowAfterThirtyDaysAndEmptiesThePoolAfterSixtyOne) {
  struct Case {
    const char* name;
    const char* today;
    int startMonth, startYear, limitMonth, limitYear;
    std::vector<int> pool;
    // Expected:
    int newStart, newStartYear, newLimit, newLimitYear;
    std::vector<int> poolAfter;
  };
  // The March 2024 keys hold levels 4 (the 2nd) and 9 (the 31st); the pool also holds 7.
  const Case cases[] = {
      {"sameMonth", "2024-03-29", 3, 2024, 1, 2024, {4, 7, 9}, 3, 2024, 1, 2024, {4, 7, 9}},
      // The 31st is 30 whole days after the 1st: the window moves (to the same month) and the
      // ids under March's keys for the 31 days of January go back to the pool.
      {"theThirtyFirst", "2024-03-31", 3, 2024, 1, 2024, {4, 7, 9}, 3, 2024, 1, 2024, {7}},
      {"nextMonth", "2024-04-10", 3, 2024, 1, 2024, {4, 7, 9, 4}, 4, 2024, 2, 2024, {7, 4}},
      // With the limit in February (29 days), the 31st's key is not among those read.
      {"shortLimitMonth", "2024-04-10", 3, 2024, 2, 2024, {4, 7, 9}, 4, 2024, 2, 2024, {7, 9}},
      // 60 days still releases one month; only from 61 is the pool emptied.
      {"sixtyDays", "2024-04-30", 3, 2024, 1, 2024, {4, 7, 9}, 4, 2024, 2, 2024, {7}},
      {"sixtyOneDays", "2024-05-01", 3, 2024, 1, 2024, {4, 7, 9}, 5, 2024, 3, 2024, {}},
      {"acrossTheYear", "2025-01-02", 12, 2024, 10, 2024, {1}, 1, 2025, 11, 2024, {1}},
      {"badMonth", "2024-03-20", 13, 2024, 11, 2023, {4, 7}, 3, 2024, 1, 2024, {4, 7}},
      {"badLimit", "2024-03-20", 3, 2024, 0, 0, {4, 7}, 3, 2024, 1, 2024, {4, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalendarScene scene(c.today);
    scene.store.SetString("02-03-2024", R"({"complete":true,"levelIndex":4})");
    scene.store.SetString("31-03-2024", R"({"complete":false,"levelIndex":9})");
    DataInGame record;
    record.startMonthCalendar = c.startMonth;
    record.startYearCalendar = c.startYear;
    record.limitMonthCalendar = c.limitMonth;
    record.limitYearCalendar = c.limitYear;
    record.levelIndexDaily = c.pool;
    record.SaveLevelIndexDaily();
    scene.calendar.UpdateCalendar(record);
    EXPECT_EQ(record.startMonthCalendar, c.newStart);
    EXPECT_EQ(record.startYearCalendar, c.newStartYear);
    EXPECT_EQ(record.limitMonthCalendar, c.newLimit);
    EXPECT_EQ(record.limitYearCalendar, c.newLimitYear);
    EXPECT_EQ(record.levelIndexDaily, c.poolAfter);
    DataInGame reread;
    reread.levelIndexDailyData = record.levelIndexDailyData;
    reread.Load();
    EXPECT_EQ(reread.levelIndexDaily, c.poolAfter) << "the pool's text form follows";
  }
}

TEST(CalendarStateTest, APlayableDayIsNotAfterNowNorBeforeTheOldestMonth) {
  DataInGame record;
  record.limitMonthCalendar = 11;
  record.limitYearCalendar = 2023;
  DateTime now = DateTime::Date(2024, 1, 15);
  now.secondOfDay = 12 * 3600;
  EXPECT_TRUE(CalendarState::InWindow(record, DateTime::Date(2024, 1, 15), now));
  EXPECT_TRUE(CalendarState::InWindow(record, DateTime::Date(2023, 11, 1), now));
  EXPECT_FALSE(CalendarState::InWindow(record, DateTime::Date(2024, 1, 16), now));
  EXPECT_FALSE(CalendarState::InWindow(record, DateTime::Date(2023, 10, 31), now));
}

}  // namespace
}  // namespace quadrille::testing
