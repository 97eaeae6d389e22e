// Starting a game from the command line: reading the request, the daily level of a day, and the
// whole run, refusals included.
#include "scene/GameStarter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include <unistd.h>

#include "app/CommandLine.h"
#include "app/DesktopLoop.h"
#include "app/DesktopPlatform.h"
#include "app/GameApp.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/MemoryPreferencesStore.h"
#include "scene/SceneBuilder.h"
#include "ui/Screen.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille::testing {
namespace {

TEST(GameStarterTest, ReadsTheRequest) {
  struct Case {
    const char* request;
    std::optional<int> level;
    bool daily;
  };
  const Case cases[] = {
      {"level:1", 1, false},          {"level:36", 36, false},
      {"level:0", {}, false},         {"level:", {}, false},
      {"level:3x", {}, false},        {"challenge", {}, false},
      {"daily:2024-02-29", {}, true}, {"daily:2023-02-29", {}, false},
      {"daily:2024-2-03", {}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameStarter::LevelNumber(c.request), c.level) << c.request;
    EXPECT_EQ(GameStarter::DailyDate(c.request).has_value(), c.daily) << c.request;
  }
}

// A request from the command line shows its screen from the first frame drawn: the menu the
// window opens on does not fade out over the game or the calendar.
TEST(GameStarterTest, TheAskedScreenIsAloneFromTheFirstFrame) {
  for (const char* start : {"challenge", "level:2", "calendar"}) {
    MemoryPreferencesStore store;
    EngineServices services;
    services.prefs = &store;
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_TEST_RESOURCES;
    Engine engine(services, options);
    std::string error;
    ASSERT_TRUE(SceneBuilder::Build(engine, SceneOptions{start}, &error)) << error;
    engine.Frame(1.0f / 60);
    ScreenManager& screens = *ScreenManager::Instance();
    EXPECT_EQ(screens.GetScreenById(ScreenIds::MENU)->GetCanvasGroup().alpha, 0.0f) << start;
    ui::Screen* asked = screens.currentScreen;
    ASSERT_NE(asked, nullptr) << start;
    EXPECT_NE(asked->id, ScreenIds::MENU) << start;
    EXPECT_EQ(asked->GetCanvasGroup().alpha, 1.0f) << start;
    EXPECT_EQ(screens.backStack, std::vector<std::string>{ScreenIds::MENU})
        << start << ": the back key still leads to the menu";
  }
}

class GameRunTest : public ::testing::Test {
 protected:
  std::filesystem::path dataDir;

  void SetUp() override {
    dataDir = std::filesystem::path(::testing::TempDir()) /
              ("quadrille_run_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataDir);
  }
  void TearDown() override { std::filesystem::remove_all(dataDir); }

  struct Run {
    int status = 0;
    std::string out;
    std::string err;
  };
  Run Play(std::vector<std::string> args) {
    args.insert(args.begin(), "quadrille");
    for (const char* extra : {"--headless", "--resources", QUADRILLE_TEST_RESOURCES, "--seed", "3",
                              "--summary", "--ads", "none"}) {
      args.push_back(extra);
    }
    args.push_back("--data-dir");
    args.push_back(dataDir.string());
    std::ostringstream out, err;
    const CommandLineResult parsed = CommandLine::Parse(args, out, err);
    Run run;
    if (!parsed.options) {
      run.status = parsed.exitCode;
    } else {
      GameApp app(std::make_unique<DesktopPlatform>(), *parsed.options, "quadrille", out, err);
      run.status = DesktopLoop::Run(app);
    }
    run.out = out.str();
    run.err = err.str();
    return run;
  }
};

// A numbered level plays to its end; the day's daily level plays in the daily mode.
TEST_F(GameRunTest, LevelsAndDailyLevelsStartFromTheCommandLine) {
  const Run level = Play({"--start", "level:1", "--autoplay", "--today", "2024-03-15"});
  ASSERT_EQ(level.status, 0) << level.err;
  const auto won = nlohmann::json::parse(level.out);
  EXPECT_EQ(won["mode"], "LEVEL");
  EXPECT_EQ(won["level"], 1);
  EXPECT_EQ(won["result"], "win");

  const Run daily = Play({"--start", "daily:2024-02-03", "--today", "2024-03-15", "--frames", "5"});
  ASSERT_EQ(daily.status, 0) << daily.err;
  const auto day = nlohmann::json::parse(daily.out);
  EXPECT_EQ(day["mode"], "DAILY");
  EXPECT_GE(day["level"], 1) << "the level the day was given";
}

// Without a request the game opens on its menu; the calendar can be asked for, and a game
// request skips the menu.
TEST_F(GameRunTest, OpensOnTheMenuUnlessAskedForTheCalendarOrAGame) {
  const struct {
    std::vector<std::string> start;
    const char* screen;
  } cases[] = {
      {{}, "menu"}, {{"--start", "calendar"}, "calendar"}, {{"--start", "challenge"}, "game"}};
  for (const auto& c : cases) {
    const std::string dump = (dataDir.parent_path() / "opening.json").string();
    std::vector<std::string> args = c.start;
    args.insert(args.end(), {"--frames", "30", "--dump-state", dump});
    const Run run = Play(args);
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream in(dump);
    const auto state = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(state["screen"], c.screen) << c.screen;
    EXPECT_TRUE(state["popups"].empty()) << c.screen;
  }
}

// A level past the last is refused with a message once the level list is known.
TEST_F(GameRunTest, LevelPastTheLastIsRefused) {
  const Run run = Play({"--start", "level:133", "--frames", "5"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("no level 133"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("132 levels"), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty());
}

}  // namespace
}  // namespace quadrille::testing
