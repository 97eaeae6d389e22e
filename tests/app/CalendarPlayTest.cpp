// The calendar played through the application's real frame step: the built-in player starts
// the selected day from the calendar, wins it, and the run ends once the month's bar has filled
// and a trophy the win reaches has paid. Its gold is in the saved state when the game starts
// again: exactly the trophy's gold more than the same game won one trophy short.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopPlatform.h"
#include "app/GameApp.h"
#include "platform/store/SqlitePreferencesStore.h"

namespace quadrille::testing {
namespace {

// Far more frames than the game needs; reaching it means the run did not end by itself.
constexpr int64_t kCalendarRunCap = 60 * 60 * 30;
constexpr const char* kCalendarToday = "2026-12-25";
constexpr int kFirstTrophyDays = 7;
constexpr int kFirstTrophyGold = 25;

class CalendarPlayTest : public ::testing::Test {
 protected:
  std::filesystem::path base;

  void SetUp() override {
    base = std::filesystem::path(::testing::TempDir()) /
           ("quadrille_calendar_" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
  }
  void TearDown() override { std::filesystem::remove_all(base); }

  // A returning player whose first `won` days of December are won.
  static void StorePlayer(const std::filesystem::path& dir, int won) {
    std::unique_ptr<SqlitePreferencesStore> store = SqlitePreferencesStore::Open(dir.string());
    ASSERT_NE(store, nullptr);
    store->SetString("DataInGame", R"({"gold":500,"tutorial":false,"rewardIndex":-1})");
    for (int n = 1; n <= won; ++n) {
      const std::string key = (n < 10 ? "0" : "") + std::to_string(n) + "-12-2026";
      store->SetString(key, R"({"complete":true,"levelIndex":)" + std::to_string(n + 20) + "}");
    }
  }

  struct Run {
    int64_t frames = 0;
    nlohmann::json summary;
    nlohmann::json state;
  };
  static Run Play(const std::filesystem::path& dir, std::vector<std::string> extra) {
    std::vector<std::string> args = {"quadrille",
                                     "--headless",
                                     "--seed",
                                     "5",
                                     "--today",
                                     kCalendarToday,
                                     "--summary",
                                     "--ads",
                                     "none",
                                     "--resources",
                                     QUADRILLE_TEST_RESOURCES,
                                     "--data-dir",
                                     dir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    const CommandLineResult parsed = CommandLine::Parse(args, out, err);
    EXPECT_TRUE(parsed.options.has_value()) << err.str();
    Run run;
    if (!parsed.options) return run;
    GameApp app(std::make_unique<DesktopPlatform>(), *parsed.options, "quadrille", out, err);
    EXPECT_TRUE(app.Init()) << err.str();
    while (app.Running() && run.frames < kCalendarRunCap) {
      app.Step(GameApp::kFixedFrameTime, {});
      ++run.frames;
    }
    EXPECT_LT(run.frames, kCalendarRunCap) << "the run never ended";
    EXPECT_EQ(app.Finish(), 0) << err.str();
    run.state = nlohmann::json::parse(app.StateDump(), nullptr, false);
    run.summary = nlohmann::json::parse(out.str(), nullptr, false);
    return run;
  }
};

TEST_F(CalendarPlayTest, ADayWonFromTheCalendarPaysTheTrophyItReachesAndKeepsItAfterARestart) {
  int gold[2] = {};
  for (int reaches = 0; reaches < 2; ++reaches) {
    SCOPED_TRACE(reaches ? "reaches the first trophy" : "one day short of it");
    const std::filesystem::path dir = base / std::to_string(reaches);
    StorePlayer(dir, kFirstTrophyDays - 2 + reaches);
    const Run played = Play(dir, {"--start", "calendar", "--autoplay"});
    ASSERT_TRUE(played.summary.is_object());
    EXPECT_EQ(played.summary["mode"], "DAILY");
    EXPECT_EQ(played.summary["result"], "win");
    const nlohmann::json& calendar = played.state["calendar"];
    EXPECT_EQ(played.state["screen"], "calendar");
    EXPECT_EQ(calendar["month"], "2026-12");
    EXPECT_EQ(calendar["days"][24]["complete"], true) << "today, the day selected and played";
    const int count = kFirstTrophyDays - 1 + reaches;
    EXPECT_EQ(calendar["countText"], std::to_string(count) + "/31") << "the bar has filled";
    EXPECT_EQ(calendar["playVisible"], true) << "the sequence has ended";
    EXPECT_EQ(calendar["rewards"][0]["reached"], reaches == 1);
    EXPECT_EQ(played.state["goldInFlight"], 0) << "the trophy's coins have landed";

    // Started again, the game holds what the run saved.
    const Run again = Play(dir, {"--start", "calendar", "--frames", "3"});
    EXPECT_EQ(again.state["calendar"]["monthCount"], count);
    EXPECT_EQ(again.state["calendar"]["rewards"][0]["reached"], reaches == 1);
    EXPECT_EQ(again.state["gold"], played.summary["gold"]) << "nothing earned was lost";
    gold[reaches] = again.state["gold"].get<int>();
  }
  EXPECT_EQ(gold[1] - gold[0], kFirstTrophyGold) << "the same game, with the trophy's gold";
}

}  // namespace
}  // namespace quadrille::testing
