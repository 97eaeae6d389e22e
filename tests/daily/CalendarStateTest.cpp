// The calendar's state between the calendar and a daily game: choosing a day reads its stored
// record (a fresh one when there is none, and an unreadable one kept aside), and winning the day
// stores it as complete and counts it for the month.
#include "daily/CalendarState.h"

#include <gtest/gtest.h>

#include <string>

#include "core/LogCapture.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferencesStore.h"
#include "support/SceneFixture.h"

namespace quadrille::testing {
namespace {

constexpr const char* kDay = "05-03-2024";

// The calendar in a scene of its own, on a store the test can look into.
struct CalendarScene {
  static EngineServices On(MemoryPreferencesStore& store) {
    EngineServices services;
    services.prefs = &store;
    return services;
  }
  MemoryPreferencesStore store;
  SceneFixture fixture{On(store)};
  CalendarState& calendar = GameObject::Create("Calendar").AddComponent<CalendarState>();
};

TEST(CalendarStateTest, SelectingADayReadsItsStoredRecord) {
  struct Case {
    const char* name;
    const char* stored;  // null: nothing stored
    bool complete;
    bool keptAside;
  };
  const Case cases[] = {
      {"neverPlayed", nullptr, false, false},
      {"emptyText", "", false, false},
      {"won", R"({"complete":true,"levelIndex":3})", true, false},
      {"unreadable", R"({"complete":tru)", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalendarScene scene;
    if (c.stored != nullptr) scene.store.SetString(kDay, c.stored);
    LogCapture log;
    scene.calendar.SelectDay(kDay, 7);
    EXPECT_EQ(scene.calendar.NamePrefabDaily, kDay);
    EXPECT_EQ(scene.calendar.CurrentCalendarItem.complete, c.complete);
    EXPECT_EQ(scene.calendar.CurrentCalendarItem.levelIndex, 7) << "the day plays the level given";
    const std::string aside = std::string(kDay) + ".unreadable";
    EXPECT_EQ(scene.store.GetString(aside, "absent"), c.keptAside ? c.stored : "absent");
    EXPECT_EQ(log.Has(LogLevel::Error, "cannot be read"), c.keptAside);
  }
}

TEST(CalendarStateTest, WinningTheDayStoresItCompleteAndCountsIt) {
  CalendarScene scene;
  scene.calendar.DayComplete = 4;
  scene.calendar.SelectDay(kDay, 12);
  scene.calendar.DayWon();
  EXPECT_EQ(scene.store.GetString(kDay, ""), R"({"complete":true,"levelIndex":12})");
  EXPECT_EQ(scene.calendar.DayComplete, 5);
  EXPECT_FALSE(scene.calendar.IsWinDaily) << "set only as the calendar is shown";
  scene.calendar.ShowDayWon();
  EXPECT_TRUE(scene.calendar.IsWinDaily);
}

}  // namespace
}  // namespace quadrille::testing
