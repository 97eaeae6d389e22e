// The stored player record: a new player's, the calendar window and login date set from the
// date the game believes, the tutorial's hold on saving, and the daily level ids read back.
#include <gtest/gtest.h>

#include <memory>

#include "daily/CalendarState.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/MemoryPreferencesStore.h"
#include "gameflow/DataInGame.h"
#include "gameflow/GameManager.h"
#include "levels/DataGameContainer.h"
#include "support/SceneFixture.h"

namespace quadrille::testing {
namespace {

// The game manager with the calendar that keeps the record's calendar window, on a store that
// outlives them, on a given date.
struct RecordScene {
  MemoryPreferencesStore store;
  std::unique_ptr<SceneFixture> fixture;
  GameManager* game = nullptr;

  void Start(const std::string& today = "2024-03-15") {
    EngineServices services;
    services.prefs = &store;
    EngineOptions options;
    options.today = today;
    fixture = std::make_unique<SceneFixture>(services, options);
    Engine::ConstructionScope scope(fixture->engine);
    game = &GameObject::Create("GameManager").AddComponent<GameManager>();
    game->SetDailyCalendar(&GameObject::Create("Calendar").AddComponent<CalendarState>());
  }
  DataInGame Stored() {
    DataInGame record;
    EXPECT_TRUE(JsonRecord::FromJson(store.GetString("DataInGame", ""), record));
    return record;
  }
};

// A first start takes the new player's record, its calendar window this month and two months
// back, and stores nothing while the tutorial is still to come.
TEST(PlayerRecordTest, FirstStartTakesTheNewPlayersRecord) {
  struct Case {
    const char* today;
    int startMonth, startYear, limitMonth, limitYear;
  };
  const Case cases[] = {
      {"2024-03-15", 3, 2024, 1, 2024},
      {"2024-01-31", 1, 2024, 11, 2023},
      {"2024-02-01", 2, 2024, 12, 2023},
      {"2024-12-31", 12, 2024, 10, 2024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today);
    RecordScene scene;
    scene.Start(c.today);
    const DataInGame& record = scene.game->GetDataInGame();
    EXPECT_EQ(record.gold, 200);
    EXPECT_EQ(record.currentLanguage, 0);
    EXPECT_TRUE(record.tutorial);
    EXPECT_FALSE(record.muteMusic);
    EXPECT_FALSE(record.muteSound);
    EXPECT_EQ(record.rewardIndex, -1);
    EXPECT_EQ(record.startMonthCalendar, c.startMonth);
    EXPECT_EQ(record.startYearCalendar, c.startYear);
    EXPECT_EQ(record.limitMonthCalendar, c.limitMonth);
    EXPECT_EQ(record.limitYearCalendar, c.limitYear);
    EXPECT_FALSE(scene.store.HasKey("DataInGame"));
  }
}

// A later start reads the record, takes today's date as the login date and stores it at once.
TEST(PlayerRecordTest, LaterStartStoresTodaysLoginAtOnce) {
  RecordScene scene;
  DataInGame old;
  old.tutorial = false;
  old.gold = 77;
  old.dayLogin = 2;
  old.monthLogin = 2;
  old.yearLogin = 2020;
  scene.store.SetString("DataInGame", JsonRecord::ToJson(old));
  scene.Start("2024-03-15");
  const DataInGame stored = scene.Stored();
  EXPECT_EQ(stored.gold, 77);
  EXPECT_EQ(stored.dayLogin, 15);
  EXPECT_EQ(stored.monthLogin, 3);
  EXPECT_EQ(stored.yearLogin, 2024);
}

// A stored record that is not a text (a number where the JSON belongs) is kept as it is under
// "DataInGame.unreadable"; play goes on with the new player's record.
TEST(PlayerRecordTest, RecordThatIsNotATextIsKeptAsItIs) {
  RecordScene scene;
  scene.store.SetInt("DataInGame", 5);
  scene.Start();
  EXPECT_EQ(scene.store.GetInt("DataInGame.unreadable", 0), 5);
  EXPECT_EQ(scene.game->GetDataInGame().gold, 200);
}

// While the tutorial is pending, a numbered level stores nothing of the record; any other game
// does.
TEST(PlayerRecordTest, PendingTutorialHoldsTheRecordInNumberedLevelsOnly) {
  for (const GameMode mode : {GameMode::LEVEL, GameMode::DAILY, GameMode::CHALLENGE}) {
    SCOPED_TRACE(EnumName(mode));
    RecordScene scene;
    scene.Start();
    GameManager& game = *scene.game;
    game.SetGameMode(mode);
    game.UpdateGold(-10, false);
    EXPECT_EQ(game.GetDataInGame().gold, 190);
    EXPECT_EQ(scene.store.HasKey("DataInGame"), mode != GameMode::LEVEL);
  }
}

// The daily ids come from their array text when it has them, else from the list itself.
TEST(PlayerRecordTest, DailyLevelIdsComeFromTheirText) {
  struct Case {
    std::vector<int> list;
    std::string text;
    std::vector<int> loaded;
  };
  DataInGame written;
  written.levelIndexDaily = {4, 9};
  written.SaveLevelIndexDaily();
  const Case cases[] = {
      {{4, 9}, written.levelIndexDailyData, {4, 9}},
      {{4, 9}, "", {4, 9}},
      {{}, written.levelIndexDailyData, {4, 9}},
      {{1}, written.levelIndexDailyData, {4, 9}},
  };
  for (const Case& c : cases) {
    DataInGame record;
    record.levelIndexDaily = c.list;
    record.levelIndexDailyData = c.text;
    DataInGame read;
    ASSERT_TRUE(JsonRecord::FromJson(JsonRecord::ToJson(record), read));
    read.Load();
    EXPECT_EQ(read.levelIndexDaily, c.loaded) << "text " << c.text;
  }
}

// The developer's test mode: every numbered level counts as won, the next level is the last,
// and every start adds 10000 gold.
TEST(PlayerRecordTest, TestModeUnlocksEveryLevelAndAddsGoldAtEveryStart) {
  MemoryPreferencesStore store;
  DataInGame returning;
  returning.tutorial = false;
  returning.gold = 5;
  store.SetString("DataInGame", JsonRecord::ToJson(returning));
  for (const int gold : {10005, 20005}) {
    EngineServices services;
    services.prefs = &store;
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_TEST_RESOURCES;
    SceneFixture fixture(services, options);
    GameManager* game = nullptr;
    {
      Engine::ConstructionScope scope(fixture.engine);
      game = &GameObject::Create("GameManager").AddComponent<GameManager>();
      game->testMode = true;
      GameObject::Create("DataGameContainer").AddComponent<DataGameContainer>();
    }
    const auto& levels = DataGameContainer::Instance()->GetLevelsNormalData();
    ASSERT_FALSE(levels.empty());
    for (const LevelData& level : levels)
      EXPECT_TRUE(level.IsLevelCompleted()) << level.id;
    EXPECT_EQ(game->GetDataInGame().lastLevel, static_cast<int>(levels.size()) - 1);
    EXPECT_FALSE(game->OutRangeLevel());
    EXPECT_EQ(game->GetDataInGame().gold, gold);
  }
}

}  // namespace
}  // namespace quadrille::testing
