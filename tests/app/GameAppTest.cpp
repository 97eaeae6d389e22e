// The application driven as a browser's frame callback drives it: Init once, one Step per frame
// from the test's own loop, Finish once.
#include "app/DesktopPlatform.h"
#include "app/GameApp.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace quadrille::testing {
namespace {

// Far more frames than any run below needs; reaching it means the run did not end by itself.
constexpr int64_t kSafetyCap = 100000;

class GameAppTest : public ::testing::Test {
 protected:
  std::filesystem::path dataDir;
  std::ostringstream out, err;

  void SetUp() override {
    dataDir = std::filesystem::path(::testing::TempDir()) /
              ("quadrille_app_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataDir);
  }
  void TearDown() override { std::filesystem::remove_all(dataDir); }

  // The options of a headless run with the test resources and its own data folder.
  CommandLineOptions Options(std::vector<std::string> args) {
    args.insert(args.begin(), "quadrille");
    for (const char* extra : {"--headless", "--seed", "3", "--summary", "--ads", "none"}) {
      args.push_back(extra);
    }
    if (std::find(args.begin(), args.end(), "--resources") == args.end()) {
      args.push_back("--resources");
      args.push_back(QUADRILLE_TEST_RESOURCES);
    }
    args.push_back("--data-dir");
    args.push_back(dataDir.string());
    const CommandLineResult parsed = CommandLine::Parse(args, out, err);
    EXPECT_TRUE(parsed.options.has_value()) << err.str();
    return parsed.options.value_or(CommandLineOptions{});
  }

  // Steps until the run says it is over; the frames stepped, or kSafetyCap when it never ends.
  static int64_t StepToEnd(GameApp& app, const PlatformEvents& events = {}) {
    int64_t steps = 0;
    while (app.Running() && steps < kSafetyCap) {
      app.Step(GameApp::kFixedFrameTime, events);
      ++steps;
    }
    return steps;
  }
};

// The autoplayed level is won, its reward claimed and the win popup shown, by the pointer or by
// the keys: the run ends by itself, and what it reports agrees with the frames the loop stepped.
TEST_F(GameAppTest, AutoplayRunEndsByItselfWhenTheGameIsDecided) {
  for (const char* hand : {"--autoplay", "--keys"}) {
    SCOPED_TRACE(hand);
    std::filesystem::remove_all(dataDir);
    out.str("");
    std::vector<std::string> args = {"--start", "level:1", "--autoplay"};
    if (std::string(hand) == "--keys") args.push_back(hand);
    GameApp app(std::make_unique<DesktopPlatform>(), Options(args), "quadrille", out, err);
    ASSERT_TRUE(app.Init()) << err.str();
    ASSERT_TRUE(app.Running());
    const int64_t steps = StepToEnd(app);
    ASSERT_LT(steps, kSafetyCap) << "the autoplay run never ended";
    EXPECT_FALSE(app.Step(GameApp::kFixedFrameTime, {})) << "a Step after the end runs no frame";
    EXPECT_EQ(app.FramesStepped(), steps);
    EXPECT_EQ(out.str(), "") << "the summary waits for Finish";

    EXPECT_EQ(app.Finish(), 0) << err.str();
    const auto summary = nlohmann::json::parse(out.str());
    EXPECT_EQ(summary["result"], "win");
    EXPECT_EQ(summary["frames"], steps);
    EXPECT_EQ(app.Finish(), 0);
    const std::string printed = out.str();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << "one summary only";
  }
}

// --frames N gives exactly N frames, each Step saying whether another follows; a quit from the
// platform's events ends the run after its frame.
TEST_F(GameAppTest, StepSaysWhetherTheRunGoesOn) {
  for (const int64_t frames : {int64_t{0}, int64_t{1}, int64_t{4}}) {
    SCOPED_TRACE(frames);
    GameApp app(std::make_unique<DesktopPlatform>(), Options({"--frames", std::to_string(frames)}),
                "quadrille", out, err);
    ASSERT_TRUE(app.Init()) << err.str();
    std::vector<bool> said;
    while (app.Running() && said.size() < 100)
      said.push_back(app.Step(GameApp::kFixedFrameTime, {}));
    std::vector<bool> expected(frames, true);
    if (frames > 0) expected.back() = false;
    EXPECT_EQ(said, expected);
    EXPECT_EQ(app.FramesStepped(), frames);
    EXPECT_EQ(app.Finish(), 0) << err.str();
  }

  GameApp quitting(std::make_unique<DesktopPlatform>(), Options({"--frames", "1000"}), "quadrille",
                   out, err);
  ASSERT_TRUE(quitting.Init()) << err.str();
  EXPECT_TRUE(quitting.Step(GameApp::kFixedFrameTime, {}));
  EXPECT_FALSE(quitting.Step(GameApp::kFixedFrameTime, {{PlatformEvent::Type::Quit}}));
  EXPECT_EQ(quitting.FramesStepped(), 2);
  EXPECT_EQ(quitting.Finish(), 0);
}

// A run that cannot start says why, steps nothing, writes no summary, and Finish gives the exit
// status the command line promises.
TEST_F(GameAppTest, InitThatCannotStartLeavesTheExitStatusToFinish) {
  struct InitCase {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const InitCase cases[] = {
      {{"--frames", "5", "--resources", "/nonexistent/quadrille"}, 1, "does not exist"},
      {{"--start", "level:999", "--autoplay"}, 2, "there is no level 999"},
  };
  for (const InitCase& c : cases) {
    SCOPED_TRACE(c.message);
    out.str("");
    err.str("");
    GameApp app(std::make_unique<DesktopPlatform>(), Options(c.args), "quadrille", out, err);
    EXPECT_FALSE(app.Init());
    EXPECT_FALSE(app.Running());
    EXPECT_FALSE(app.Step(GameApp::kFixedFrameTime, {}));
    EXPECT_EQ(app.FramesStepped(), 0);
    EXPECT_EQ(app.Finish(), c.status);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
  }
}

// The resources a binary finds: those beside it in a build tree, else those of its installed
// layout under any prefix; the folder given on the command line always wins.
TEST(GameAppResourcesTest, BesideTheBinaryThenTheInstalledLayout) {
  namespace fs = std::filesystem;
  const fs::path prefix =
      fs::temp_directory_path() / ("quadrille-prefix-" + std::to_string(getpid()));
  const fs::path bin = prefix / "bin";
  const fs::path installed = prefix / "share" / "quadrille" / "resources";
  fs::create_directories(bin);
  // Nothing there: the folder beside the binary is named as the one missing.
  EXPECT_EQ(GameApp::FindResourcesFrom("", bin.string()), (bin / "resources").string());
  fs::create_directories(installed);
  EXPECT_EQ(GameApp::FindResourcesFrom("", bin.string()), installed.string());
  fs::create_directories(bin / "resources");
  EXPECT_EQ(GameApp::FindResourcesFrom("", bin.string()), (bin / "resources").string());
  EXPECT_EQ(GameApp::FindResourcesFrom("/given", bin.string()), "/given");
  fs::remove_all(prefix);
}

}  // namespace
}  // namespace quadrille::testing
