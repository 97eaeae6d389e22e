// The game binary as a player or a script runs it: exit statuses, messages, and whole headless
// games played by the built-in player.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameBinary.h"

namespace quadrille {
namespace {

namespace fs = std::filesystem;

using GameRun = testing::GameBinaryRun;

// Runs the game with args; env entries of the form NAME= unset NAME, NAME=value set it.
GameRun RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
  static int counter = 0;
  const fs::path dir =
      fs::temp_directory_path() /
      ("quadrille-process-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  GameRun run = testing::RunGameBinary(args, dir, env);
  fs::remove_all(dir);
  return run;
}

class GameProcess : public ::testing::Test {
 protected:
  fs::path dataDir =
      fs::temp_directory_path() / ("quadrille-data-" + std::to_string(getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void TearDown() override { fs::remove_all(dataDir); }
  std::vector<std::string> Headless(std::vector<std::string> more) const {
    std::vector<std::string> args = {"--headless", "--data-dir", dataDir.string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
};

TEST_F(GameProcess, OneHeadlessFrameRunsAndExitsCleanly) {
  GameRun run = RunGame(Headless({"--frames", "1"}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::exists(dataDir / "prefs.sqlite3"));
}

TEST_F(GameProcess, BadOptionGivesStatusTwo) {
  GameRun run = RunGame({"--frames", "x"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--frames"), std::string::npos);
}

TEST_F(GameProcess, MissingResourcesFolderIsNamed) {
  GameRun run = RunGame(Headless({"--frames", "1", "--resources", "/nonexistent/quadrille"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("/nonexistent/quadrille"), std::string::npos) << run.err;
}

TEST_F(GameProcess, NoDisplayPointsToHeadless) {
  GameRun run = RunGame({"--frames", "1", "--data-dir", dataDir.string()},
                        {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
}

TEST_F(GameProcess, ScreenshotIsWrittenWithoutADisplay) {
  const fs::path picture = dataDir / "shot.png";
  fs::create_directories(dataDir);
  GameRun run = RunGame(Headless({"--frames", "30", "--screenshot", picture.string()}),
                        {"DISPLAY=", "SDL_VIDEODRIVER="});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string png = testing::ReadWholeFile(picture);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

nlohmann::json Summary(const GameRun& run) {
  return nlohmann::json::parse(run.out.substr(0, run.out.find('\n')), nullptr, false);
}

TEST_F(GameProcess, SeededAutoplayRepeatsExactlyAndReportsItsMoves) {
  const std::vector<std::string> game = {"--start", "challenge", "--autoplay", "--moves",
                                         "6",       "--summary", "--seed",     "42"};
  GameRun first = RunGame(Headless(game));
  ASSERT_EQ(first.status, 0) << first.err;
  fs::remove_all(dataDir);
  GameRun second = RunGame(Headless(game));
  ASSERT_EQ(second.status, 0) << second.err;
  const nlohmann::json summary = Summary(first);
  ASSERT_FALSE(summary.is_discarded()) << first.out;
  EXPECT_EQ(summary["mode"], "CHALLENGE");
  EXPECT_EQ(summary["level"], 0);
  EXPECT_EQ(summary["result"], "running");
  EXPECT_EQ(summary["moves"], 6);
  EXPECT_GE(summary["score"].get<int>(), 6);  // every placed block scores
  EXPECT_EQ(first.out, second.out);
}

// A long game of the built-in player reaches the placements asked, with no frame cap to hide a
// stall: with seed 7 its drags onto cells right under the lifted piece once came out shorter
// than a drag and put the piece back, until the player stopped playing at move 568.
TEST_F(GameProcess, LongAutoplayedChallengeReachesItsMoves) {
  GameRun run = RunGame(Headless(
      {"--start", "challenge", "--autoplay", "--moves", "600", "--summary", "--seed", "7"}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Summary(run)["moves"], 600) << run.out;
}

TEST_F(GameProcess, ChallengeResumesItsBoardTrayAndScoreAfterARestart) {
  const fs::path before = dataDir / "before.json";
  const fs::path after = dataDir / "after.json";
  fs::create_directories(dataDir);
  GameRun play = RunGame(Headless({"--start", "challenge", "--autoplay", "--moves", "4", "--seed",
                                   "3", "--dump-state", before.string(), "--summary"}));
  ASSERT_EQ(play.status, 0) << play.err;
  GameRun resume = RunGame(Headless({"--start", "challenge", "--frames", "120", "--seed", "99",
                                     "--dump-state", after.string(), "--summary"}));
  ASSERT_EQ(resume.status, 0) << resume.err;
  const auto a = nlohmann::json::parse(testing::ReadWholeFile(before));
  const auto b = nlohmann::json::parse(testing::ReadWholeFile(after));
  EXPECT_EQ(a["grid"], b["grid"]);
  EXPECT_EQ(a["score"], b["score"]);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(a["tray"][slot]["pieceID"], b["tray"][slot]["pieceID"]) << slot;
    EXPECT_EQ(a["tray"][slot]["currentRotationIndex"], b["tray"][slot]["currentRotationIndex"]);
  }
}

TEST_F(GameProcess, AutoplayWinsTheFirstLevelAndItsClaimIsKept) {
  GameRun play = RunGame(Headless(
      {"--start", "level:1", "--autoplay", "--seed", "3", "--summary", "--frames", "20000"}));
  ASSERT_EQ(play.status, 0) << play.err;
  const nlohmann::json won = Summary(play);
  EXPECT_EQ(won["mode"], "LEVEL");
  EXPECT_EQ(won["level"], 1);
  EXPECT_EQ(won["result"], "win");
  EXPECT_LT(won["frames"].get<int>(), 20000) << "the run did not end by itself";
  // A new player's 200 gold, the 4 of the tutorial's two lines at once and the claim's 5, kept
  // even though the run ends while the claim's coins still fly.
  EXPECT_EQ(won["gold"], 209);
  GameRun later = RunGame(Headless({"--frames", "1", "--summary"}));
  ASSERT_EQ(later.status, 0) << later.err;
  EXPECT_EQ(Summary(later)["gold"], 209);
}

// A daily game played by the built-in player ends the run by itself once it is decided and its
// end has settled, on whatever screen that leaves the game: after a win, the calendar. The
// frame cap is only a safety net far beyond any such game; reaching it fails the test.
TEST_F(GameProcess, AutoplayOfADailyGameEndsWithItsGame) {
  constexpr int kSafetyFrames = 60000;
  for (const char* seed : {"1", "4"}) {
    SCOPED_TRACE(std::string("seed ") + seed);
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    const fs::path dump = dataDir / "state.json";
    GameRun play = RunGame(Headless({"--start", "daily:2026-12-25", "--today", "2026-12-25",
                                     "--autoplay", "--seed", seed, "--summary", "--dump-state",
                                     dump.string(), "--frames", std::to_string(kSafetyFrames)}));
    ASSERT_EQ(play.status, 0) << play.err;
    const nlohmann::json summary = Summary(play);
    ASSERT_FALSE(summary.is_discarded()) << play.out;
    EXPECT_EQ(summary["mode"], "DAILY");
    EXPECT_LT(summary["frames"].get<int>(), kSafetyFrames) << "the run did not end by itself";
    EXPECT_NE(summary["result"], "running");
    const auto state = nlohmann::json::parse(testing::ReadWholeFile(dump), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    if (summary["result"] == "win") {
      EXPECT_EQ(state["screen"], "calendar");
    }
  }
}

TEST_F(GameProcess, LevelOutsideTheListIsRefused) {
  GameRun run = RunGame(Headless({"--start", "level:999", "--frames", "1"}));
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("level 999"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace quadrille
