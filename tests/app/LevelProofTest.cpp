// The proof table beside the level files stays true: it names every shipped level, claims a win
// for each, and a sample of its won games, replayed with the same seed, is won again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopPlatform.h"
#include "app/GameApp.h"
#include "engine/ResourceLibrary.h"
#include "platform/store/SqlitePreferencesStore.h"

namespace quadrille::testing {
namespace {

// Far more frames than any level needs; reaching it means the game did not end by itself.
constexpr int64_t kSafetyCap = 60 * 60 * 30;
// Every this many levels of each folder one is replayed, from the first: a step that the goal
// mixes (which repeat every ten levels) do not divide, so the sample meets several of them.
constexpr int kSampleEvery = 37;

struct ProofRow {
  std::string folder;  // "Normal" or "Daily"
  int number = 0;
  int wins = 0;
  std::vector<int> wonSeeds;
};

// The rows of the table: "| level_12 | board | goals | wins | moves | score | seeds |".
std::vector<ProofRow> ReadTable(const std::string& path) {
  std::ifstream in(path);
  std::vector<ProofRow> rows;
  std::string folder;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) folder = line.substr(3);
    if (line.rfind("| level_", 0) != 0 && line.rfind("| daily_", 0) != 0) continue;
    std::vector<std::string> cells;
    std::stringstream parts(line.substr(1));
    for (std::string cell; std::getline(parts, cell, '|');)
      cells.push_back(cell);
    if (cells.size() < 7) continue;
    ProofRow row;
    row.folder = folder;
    row.number = std::stoi(cells[0].substr(cells[0].find('_') + 1));
    row.wins = std::stoi(cells[3]);
    std::stringstream seeds(cells[6]);
    for (int seed; seeds >> seed;)
      row.wonSeeds.push_back(seed);
    rows.push_back(row);
  }
  return rows;
}

// A numbered level starts by its number. Every daily level is played on 15 March 2024, a day
// given that level in the store before the game starts, as its first play would have done.
constexpr const char* kDailyDay = "2024-03-15";
constexpr const char* kDailyDayKey = "15-03-2024";

std::string StartOf(const ProofRow& row) {
  if (row.folder == "Normal") return "level:" + std::to_string(row.number);
  return std::string("daily:") + kDailyDay;
}

std::string Result(const ProofRow& row, int seed, const std::filesystem::path& dataDir) {
  std::ostringstream out, err;
  std::vector<std::string> args = {
      "quadrille",  "--headless",         "--start",   StartOf(row),  "--autoplay",
      "--seed",     std::to_string(seed), "--summary", "--resources", QUADRILLE_TEST_RESOURCES,
      "--data-dir", dataDir.string()};
  if (row.folder != "Normal") {
    std::unique_ptr<SqlitePreferencesStore> store = SqlitePreferencesStore::Open(dataDir.string());
    if (store == nullptr) return "no store in " + dataDir.string();
    store->SetString(kDailyDayKey,
                     R"({"complete":false,"levelIndex":)" + std::to_string(row.number - 1) + "}");
    args.insert(args.end(), {"--today", kDailyDay});
  }
  const CommandLineResult parsed = CommandLine::Parse(args, out, err);
  if (!parsed.options) return "refused: " + err.str();
  GameApp app(std::make_unique<DesktopPlatform>(), *parsed.options, "quadrille", out, err);
  if (!app.Init()) return "cannot start: " + err.str();
  while (app.Running() && app.FramesStepped() < kSafetyCap)
    app.Step(GameApp::kFixedFrameTime, {});
  if (app.Running()) return "never ended";
  app.Finish();
  const auto summary = nlohmann::json::parse(out.str(), nullptr, false);
  return summary.is_object() ? summary.value("result", "") : "no summary: " + err.str();
}

TEST(LevelProofTest, TableNamesEveryLevelAsWonAndASampleIsWonAgain) {
  const std::string resources = std::string(QUADRILLE_TEST_SOURCE_DIR) + "/resources/DataFile";
  const std::vector<ProofRow> rows = ReadTable(resources + "/PROOF.md");
  std::map<std::string, std::vector<const ProofRow*>> byFolder;
  for (const ProofRow& row : rows)
    byFolder[row.folder].push_back(&row);
  for (const char* folder : {"Normal", "Daily"}) {
    SCOPED_TRACE(folder);
    const size_t files =
        ResourceLibrary(resources + "/" + folder, nullptr, nullptr).LoadAllText("").size();
    EXPECT_EQ(byFolder[folder].size(), files) << "the table and the level files disagree: "
                                                 "run quadrille_levelprover";
  }

  const std::filesystem::path scratch = std::filesystem::path(::testing::TempDir()) /
                                        ("quadrille_proof_" + std::to_string(::getpid()));
  for (const auto& [folder, list] : byFolder) {
    for (size_t i = 0; i < list.size(); ++i) {
      const ProofRow& row = *list[i];
      SCOPED_TRACE(folder + " " + std::to_string(row.number));
      EXPECT_GE(row.wins, 1) << "a shipped level that the player never won";
      ASSERT_EQ(static_cast<int>(row.wonSeeds.size()), row.wins);
      if (i % kSampleEvery != 0 || row.wonSeeds.empty()) continue;
      const std::filesystem::path dataDir = scratch / (folder + std::to_string(row.number));
      EXPECT_EQ(Result(row, row.wonSeeds.front(), dataDir), "win")
          << "seed " << row.wonSeeds.front() << ": the table no longer holds; run "
          << "quadrille_levelprover";
      std::filesystem::remove_all(dataDir);
    }
  }
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace quadrille::testing
