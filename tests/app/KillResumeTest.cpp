// A game killed with SIGKILL at any moment resumes exactly where a whole move (or a whole
// purchase) left it: never with a move's points but not its board, never charged for a tray it
// did not get. The built-in player plays a seeded challenge; a reference run records every state
// the game went through, and runs killed at chosen frames (inside line clears, right after the
// out-of-moves purchase, between moves) are resumed and compared with it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/GameBinary.h"

namespace quadrille {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The seed's challenge runs out of moves (and buys a new tray) at its 101st move.
constexpr const char* kSeed = "6";
constexpr int kReferenceMoves = 102;
// Frames a resumed game needs to lay out its board and tray.
constexpr const char* kResumeFrames = "20";

// Runs the game and returns its exit status (128 + signal when killed).
int RunGameStatus(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
  static std::atomic<int> counter = 0;  // the runs go two at a time
  const fs::path scratch =
      fs::temp_directory_path() /
      ("quadrille-kill-run-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  const int status = testing::RunGameBinary(args, scratch, extraEnv).status;
  fs::remove_all(scratch);
  return status;
}

Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in, nullptr, false);
}

// What a resumed game must have got back: everything the player owns in the challenge.
Json Kept(const Json& dump) {
  Json tray = Json::array();
  for (const Json& slot : dump["tray"])
    tray.push_back({slot["pieceID"], slot["currentRotationIndex"]});
  return {{"score", dump["score"]},
          {"bestScore", dump["bestScore"]},
          {"gold", dump["gold"]},
          {"grid", dump["grid"]},
          {"tray", tray}};
}

struct TimelineState {
  int frame;
  Json dump;
};

// The reference run's dumps, one per frame that changed the moves, the gold or the tray.
struct Timeline {
  std::vector<TimelineState> all;
  // States a store may hold: the game's start, each settled move, each shown purchase.
  std::vector<TimelineState> whole;
  // Placement frame and settle frame of every move that cleared lines.
  std::vector<std::pair<int, int>> clears;
  std::optional<int> purchaseFrame;
  std::optional<int> purchaseShownFrame;

  static Timeline Load(const fs::path& folder) {
    Timeline t;
    for (int n = 0; fs::exists(folder / (std::to_string(n) + ".json")); ++n) {
      Json dump = ReadJson(folder / (std::to_string(n) + ".json"));
      t.all.push_back({dump["frames"].get<int>(), std::move(dump)});
    }
    bool charged = false;
    for (size_t i = 1; i < t.all.size(); ++i) {
      const Json& before = t.all[i - 1].dump;
      const Json& now = t.all[i].dump;
      const bool settled = now["moves"] != before["moves"];
      const bool trayChanged = Kept(now)["tray"] != Kept(before)["tray"];
      if (now["gold"].get<int>() < before["gold"].get<int>() && !settled) {
        charged = true;
        if (!t.purchaseFrame) t.purchaseFrame = t.all[i].frame;
      }
      const bool firstTray = i == 1;
      const bool purchaseShown = charged && trayChanged && !settled;
      if (purchaseShown && !t.purchaseShownFrame) t.purchaseShownFrame = t.all[i].frame;
      if (settled || firstTray || purchaseShown) t.whole.push_back(t.all[i]);
      if (settled) {
        charged = false;
        if (now["linesCleared"] != before["linesCleared"]) {
          t.clears.emplace_back(t.all[i - 1].frame, t.all[i].frame);
        }
      }
    }
    return t;
  }

  // The whole states a game killed right after `frame` may resume with: the last one reached
  // and the next one, which a commit made earlier may already hold.
  std::vector<Json> ValidAfter(int frame) const {
    std::vector<Json> valid;
    for (size_t i = 0; i < whole.size(); ++i) {
      if (whole[i].frame > frame) {
        if (i > 0) valid.push_back(Kept(whole[i - 1].dump));
        valid.push_back(Kept(whole[i].dump));
        return valid;
      }
    }
    if (!whole.empty()) valid.push_back(Kept(whole.back().dump));
    return valid;
  }
};

std::string IntegrityOf(const fs::path& store) {
  sqlite3* db = nullptr;
  std::string answer = "cannot open";
  if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return answer;
}

struct KillResult {
  int frame = 0;
  int killStatus = -1;
  std::string integrity;
  int resumeStatus = -1;
  Json resumed;
};

KillResult KillAndResume(const fs::path& root, int frame) {
  KillResult result;
  result.frame = frame;
  const fs::path data = root / ("kill-" + std::to_string(frame));
  const std::vector<std::string> game = {"--headless", "--start",    "challenge",  "--seed",
                                         kSeed,        "--data-dir", data.string()};
  std::vector<std::string> play = game;
  play.push_back("--autoplay");
  result.killStatus =
      RunGameStatus(play, {"QUADRILLE_TEST_KILL_AFTER_FRAME=" + std::to_string(frame)});
  result.integrity = IntegrityOf(data / "prefs.sqlite3");
  std::vector<std::string> resume = game;
  const fs::path dump = data / "resumed.json";
  resume.insert(resume.end(), {"--frames", kResumeFrames, "--dump-state", dump.string()});
  result.resumeStatus = RunGameStatus(resume, {});
  result.resumed = ReadJson(dump);
  return result;
}

TEST(KillResumeTest, KilledChallengeResumesAtAWholeMoveOrPurchase) {
  const fs::path root = fs::temp_directory_path() / ("quadrille-kill-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "timeline");
  ASSERT_EQ(
      RunGameStatus({"--headless", "--start", "challenge", "--autoplay", "--seed", kSeed, "--moves",
                     std::to_string(kReferenceMoves), "--data-dir", (root / "reference").string()},
                    {"QUADRILLE_TEST_STATE_DUMPS=" + (root / "timeline").string()}),
      0);
  const Timeline timeline = Timeline::Load(root / "timeline");
  ASSERT_GE(timeline.clears.size(), 6u);
  ASSERT_TRUE(timeline.purchaseFrame && timeline.purchaseShownFrame)
      << "the reference run never bought a new tray";

  std::vector<int> frames;
  // Inside line clears: on the placing frame, half-way, and on the last frame before it settles.
  for (size_t k = 0; k < 6; ++k) {
    const auto [placed, settled] = timeline.clears[k];
    frames.insert(frames.end(), {placed, (placed + settled) / 2, settled - 1});
  }
  // Between two moves, with nothing running.
  frames.push_back(timeline.clears[0].second + 10);
  // Right after the purchase, while its tray is on its way, and once it shows.
  const int paid = *timeline.purchaseFrame;
  const int shown = *timeline.purchaseShownFrame;
  frames.insert(frames.end(), {paid, paid + 1, (paid + shown) / 2, shown - 1, shown});

  // Two at a time: each child is one process on its own core.
  std::vector<KillResult> results(frames.size());
  auto work = [&](size_t first) {
    for (size_t i = first; i < frames.size(); i += 2)
      results[i] = KillAndResume(root, frames[i]);
  };
  std::thread other(work, 1);
  work(0);
  other.join();

  for (const KillResult& r : results) {
    SCOPED_TRACE("killed after frame " + std::to_string(r.frame));
    EXPECT_EQ(r.killStatus, 128 + SIGKILL);
    EXPECT_EQ(r.integrity, "ok");
    EXPECT_EQ(r.resumeStatus, 0);
    const std::vector<Json> valid = timeline.ValidAfter(r.frame);
    const Json got = Kept(r.resumed);
    EXPECT_NE(std::find(valid.begin(), valid.end(), got), valid.end())
        << "resumed with " << got.dump() << "\nexpected one of " << Json(valid).dump();
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace quadrille
