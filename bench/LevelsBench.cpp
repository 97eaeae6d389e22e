// How long the level lists take to load at start-up, and a level to be set up for play, on the
// shipped level files. per_file is the time for one level file, the figure that grows with the
// level set.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "levels/DataGameContainer.h"

namespace {

using namespace quadrille;

struct LevelsScene {
  LevelsScene() : engine(EngineServices{}, Options()) {
    Log::SetEnabled(false);
    Engine::ConstructionScope scope(engine);
    container = &GameObject::Create("DataGameContainer").AddComponent<DataGameContainer>();
  }
  static EngineOptions Options() {
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_BENCH_RESOURCES;
    options.seed = 1;
    return options;
  }
  size_t FileCount() const {
    return container->GetLevelsNormalData().size() + container->GetLevelsDailyData().size();
  }

  Engine engine;
  DataGameContainer* container = nullptr;
};

void PerFile(benchmark::State& state, size_t files) {
  state.counters["files"] = static_cast<double>(files);
  state.counters["per_file"] =
      benchmark::Counter(static_cast<double>(files), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// Start-up as the game does it: both folders read from disk and every file read into a record.
void BM_InitializedFromDisk(benchmark::State& state) {
  LevelsScene scene;
  for (auto _ : state) {
    scene.container->Initialized();
    benchmark::DoNotOptimize(scene.container->GetLevelsNormalData().data());
  }
  if (scene.FileCount() == 0) state.SkipWithError("no level files in " QUADRILLE_BENCH_RESOURCES);
  PerFile(state, scene.FileCount());
}
BENCHMARK(BM_InitializedFromDisk)->Unit(benchmark::kMillisecond);

// The same without the disk: reading the texts into records and ordering them.
void BM_CreateLevelFromText(benchmark::State& state) {
  LevelsScene scene;
  const std::vector<TextAsset> normal = Resources::LoadAllText(scene.container->pathLevelNormal);
  const std::vector<TextAsset> daily = Resources::LoadAllText(scene.container->pathLevelDaily);
  std::vector<LevelData> levels;
  std::vector<TextAsset> assets;
  for (auto _ : state) {
    scene.container->CreateLevel(levels, assets, normal, scene.container->pathLevelNormal, 0);
    scene.container->CreateLevel(levels, assets, daily, scene.container->pathLevelDaily, 1);
    benchmark::DoNotOptimize(levels.data());
  }
  if (normal.empty()) state.SkipWithError("no level files in " QUADRILLE_BENCH_RESOURCES);
  PerFile(state, normal.size() + daily.size());
}
BENCHMARK(BM_CreateLevelFromText)->Unit(benchmark::kMillisecond);

// Setting one level up for play from its file (no saved game), as every level start does.
void BM_SetUpLevel(benchmark::State& state) {
  LevelsScene scene;
  scene.container->Initialized();
  LevelData* level = scene.container->GetLevel(GameMode::LEVEL, 0);
  if (level == nullptr) {
    state.SkipWithError("no level files in " QUADRILLE_BENCH_RESOURCES);
    return;
  }
  for (auto _ : state) {
    level->SetUp();
    benchmark::DoNotOptimize(level->boardGame.data());
  }
}
BENCHMARK(BM_SetUpLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
