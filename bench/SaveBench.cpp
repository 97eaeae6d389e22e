// A move's save as the game makes it: the board and the tray of the level in play turned into
// the level's JSON text and committed to the SQLite store (BM_MoveSave); and the whole move as one
// commit, as a placement keeps it: the player record (score, best score, gold) and the level's
// board and tray in one batch, synced once (BM_MoveCommit). The p99 is the figure to watch: one
// slow commit is a stalled frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Percentiles.h"
#include "engine/Engine.h"
#include "engine/JsonRecord.h"
#include "engine/PreferencesBatch.h"
#include "gameflow/DataInGame.h"
#include "levels/LevelData.h"
#include "platform/store/SqlitePreferencesStore.h"

namespace {

// A challenge record with a busy 10 x 10 board: every other cell holds a block.
quadrille::LevelData BusyChallenge() {
  quadrille::LevelData level(quadrille::BoardType::Classic_10x10);
  level.gameMode = 2;
  int k = 0;
  for (auto& line : level.boardGame) {
    for (auto& cell : line) {
      if (k++ % 2 == 0) cell->id = k % 7;
    }
  }
  return level;
}

void BM_MoveSave(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quadrille-save-bench-" + std::to_string(getpid()));
  auto store = quadrille::SqlitePreferencesStore::Open(folder.string());
  if (!store) {
    state.SkipWithError("no store");
    return;
  }
  quadrille::EngineServices services;
  services.prefs = store.get();
  quadrille::EngineOptions options;
  options.seed = 1;
  quadrille::Engine engine(services, options);

  quadrille::LevelData level = BusyChallenge();
  level.pieces = {quadrille::PieceData{3, 1}, quadrille::PieceData{7, 0},
                  quadrille::PieceData{-1, 0}};

  std::vector<double> micros;
  micros.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    level.SaveLevelProgress();
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    micros.push_back(us);
    state.SetIterationTime(us / 1e6);
  }
  quadrille::bench::ReportPercentiles(state, micros);
  state.counters["text_bytes"] =
      static_cast<double>(store->GetString("LevelProgress_0_2", "").size());
  store.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MoveSave)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_MoveCommit(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("quadrille-commit-bench-" + std::to_string(getpid()));
  auto store = quadrille::SqlitePreferencesStore::Open(folder.string());
  if (!store) {
    state.SkipWithError("no store");
    return;
  }
  quadrille::EngineServices services;
  services.prefs = store.get();
  quadrille::EngineOptions options;
  options.seed = 1;
  quadrille::Engine engine(services, options);

  quadrille::LevelData level = BusyChallenge();
  int k = 100;  // the cell the next move changes
  level.pieces = {quadrille::PieceData{3, 1}, quadrille::PieceData{7, 0},
                  quadrille::PieceData{5, 2}};
  quadrille::DataInGame record;
  record.tutorial = false;

  std::vector<double> micros;
  micros.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    ++record.currentScoreChallenge;
    record.bestScoreChallenge = record.currentScoreChallenge;
    record.gold += 3;
    level.boardGame[k % 10][(k / 10) % 10]->id = k % 7;
    ++k;
    const auto start = std::chrono::steady_clock::now();
    {
      quadrille::PreferencesBatch batch(*store);
      store->SetString("DataInGame", quadrille::JsonRecord::ToJson(record));
      level.SaveLevelProgress();
      if (!batch.Commit()) {
        state.SkipWithError("a commit failed");
        break;
      }
    }
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    micros.push_back(us);
    state.SetIterationTime(us / 1e6);
  }
  quadrille::bench::ReportPercentiles(state, micros);
  store.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MoveCommit)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
