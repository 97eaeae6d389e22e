// How long a preferences set takes when it carries a saved game (about 2 KB of JSON), and a
// move's batch of sets: each is committed before it returns and synced by the store's own thread
// soon after, so this is the commit's writing, not the disk's sync time. Set TMPDIR to measure
// on another disk. The figure that matters is the slow tail (p99), since one slow save is a
// stalled frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Percentiles.h"
#include "platform/store/SqlitePreferencesStore.h"

namespace {

namespace fs = std::filesystem;

// A saved-game-like JSON text of about `size` bytes, with a counter that differs per set so every
// set writes new bytes.
std::string SavedGame(std::size_t size, int counter) {
  std::string text = R"({"gold":)" + std::to_string(counter) + R"(,"grid":[)";
  while (text.size() + 4 < size)
    text += std::to_string(counter % 7) + ",";
  text += "0]}";
  return text;
}

void BM_SetSavedGame(benchmark::State& state) {
  std::string folder = (fs::temp_directory_path() / "quadrille-storebench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  {
    auto store = quadrille::SqlitePreferencesStore::Open(folder);
    if (!store) {
      state.SkipWithError("cannot open the store");
    } else {
      std::vector<double> micros;
      micros.reserve(static_cast<std::size_t>(state.max_iterations));
      int counter = 0;
      for (auto _ : state) {
        const std::string value = SavedGame(2048, ++counter);
        const auto start = std::chrono::steady_clock::now();
        const bool stored = store->SetString("DataInGame", value);
        const auto end = std::chrono::steady_clock::now();
        if (!stored) {
          state.SkipWithError("a set failed");
          break;
        }
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
      }
      quadrille::bench::ReportPercentiles(state, micros);
    }
  }
  std::error_code error;
  fs::remove_all(folder, error);
}
// A fixed count, so the p99 always rests on the same number of samples.
BENCHMARK(BM_SetSavedGame)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// A move's sets as one batch on the bare store: the player record (2 KB), the level's progress
// (4 KB) and a counter, committed together.
void BM_BatchOfAMove(benchmark::State& state) {
  std::string folder = (fs::temp_directory_path() / "quadrille-storebench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  {
    auto store = quadrille::SqlitePreferencesStore::Open(folder);
    if (!store) {
      state.SkipWithError("cannot open the store");
    } else {
      std::vector<double> micros;
      micros.reserve(static_cast<std::size_t>(state.max_iterations));
      int counter = 0;
      for (auto _ : state) {
        const std::string record = SavedGame(2048, ++counter);
        const std::string progress = SavedGame(4096, counter);
        const auto start = std::chrono::steady_clock::now();
        store->BeginBatch();
        store->SetString("DataInGame", record);
        store->SetString("LevelProgress_0_2", progress);
        store->SetInt("moves", counter);
        const bool stored = store->EndBatch();
        const auto end = std::chrono::steady_clock::now();
        if (!stored) {
          state.SkipWithError("a batch failed");
          break;
        }
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
      }
      quadrille::bench::ReportPercentiles(state, micros);
    }
  }
  std::error_code error;
  fs::remove_all(folder, error);
}
BENCHMARK(BM_BatchOfAMove)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
