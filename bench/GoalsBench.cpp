// A level with goals at its busiest: the game's own scene playing a 10 x 10 collect level with
// four goals and twenty special blocks (stars, colour blocks, magnets, ice), where a placed
// magnet links with another on its row and their line is cleared half a second later, the
// collected icons flying to the header. Each frame lasts one fixed step (0.02 s), so the time of
// a frame is the time of one fixed step of play; the figure is the mean over the link, the clear
// and the first flights (40 steps).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "gameflow/DataInGame.h"
#include "gameflow/GameManager.h"
#include "levels/CollectTarget.h"
#include "levels/DataGameContainer.h"
#include "levels/LevelData.h"
#include "playfield/BlockBoard.h"
#include "playfield/BoardContainer.h"
#include "scene/SceneBuilder.h"

namespace quadrille {
namespace {

constexpr float kStep = 0.02f;  // one fixed step a frame
constexpr int kStepsPerLink = 40;

std::shared_ptr<CollectTarget> Goal(int id, int count) {
  auto goal = std::make_shared<CollectTarget>();
  goal->collectID = id;
  goal->numComplete = count;
  goal->numCollectOnPiece = count;
  return goal;
}

// Twenty special blocks: a magnet at the end of row 4 (the placed magnet's partner), five more
// magnets, stars and colour blocks, some under ice, and iced ordinary blocks.
std::string BusyLevel() {
  LevelData level(BoardType::Classic_10x10);
  level.levelName = "level_1";
  level.targetType = TargetType::COLLECT;
  level.targets = {Goal(7000, 30), Goal(8000, 30), Goal(9000, 30), Goal(10000, 30)};
  struct Cell {
    int x, y, id;
    BlockStatusType status;
  };
  const auto N = BlockStatusType::NORMAL;
  const auto H = BlockStatusType::HALF_FREEZE;
  const auto F = BlockStatusType::FULL_FREEZE;
  const Cell cells[] = {{4, 9, 9000, N}, {4, 3, 7000, N}, {4, 5, 8000, N}, {4, 6, 0, H},
                        {4, 7, 7000, F}, {1, 1, 9000, H}, {2, 8, 9000, N}, {7, 2, 9000, N},
                        {8, 8, 9000, F}, {9, 4, 9000, N}, {0, 0, 7000, N}, {1, 5, 7000, H},
                        {6, 6, 7000, N}, {3, 2, 8000, N}, {5, 8, 8000, H}, {7, 7, 8000, N},
                        {8, 1, 0, F},    {9, 9, 2, H},    {2, 3, 3, H},    {6, 0, 8000, N}};
  const int n = static_cast<int>(level.boardGame.size());
  for (const Cell& cell : cells) {
    auto data = std::make_shared<BlockData>(cell.id);
    data->blockStatus = cell.status;
    level.boardGame[static_cast<size_t>(n - 1 - cell.x)][static_cast<size_t>(cell.y)] = data;
  }
  level.pieces = {PieceData{-1, 0}, PieceData{-1, 0}, PieceData{-1, 0}};
  level.ConvertToJsonData(true);
  return JsonRecord::ToJson(level);
}

struct GoalScene {
  GoalScene() {
    DataInGame record;
    record.tutorial = false;
    store.SetString("DataInGame", JsonRecord::ToJson(record));
    EngineServices services;
    services.prefs = &store;
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_BENCH_RESOURCES;
    options.seed = 3;
    engine = std::make_unique<Engine>(services, options);
    std::string error;
    if (!SceneBuilder::Build(*engine, SceneOptions{"level:1", "none"}, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::exit(1);
    }
    Log::SetEnabled(false);
    DataGameContainer::Instance()->GetLevel(GameMode::LEVEL, 0)->SetSourceText(BusyLevel());
    for (int i = 0; i < 150 && !GameManager::Instance()->Playing(); ++i)
      engine->Frame(kStep);
    game = GameManager::Instance();
  }
  BlockBoard& Cell(int x, int y) {
    for (BlockBoard* cell : game->GetCurrentBoard()->GetBlocks()) {
      if (cell->x == x && cell->y == y) return *cell;
    }
    std::abort();
  }
  // Lays the level's board out again and lands a magnet at the start of row 4.
  void PlaceLinkingMagnet() {
    LevelData& level = *game->GetCurrentLevelData();
    std::string error;
    LevelData::ReadLevelText(BusyLevel(), level, &error);
    game->GetCurrentBoard()->Reset();
    game->GetCurrentBoard()->SetUpLevel();
    BlockBoard& cell = Cell(4, 0);
    cell.VisibleBlock(true);
    cell.EnterGrid();
    cell.PlaceBlock(true, std::make_shared<BlockData>(9000));
  }

  MemoryPreferencesStore store;
  std::unique_ptr<Engine> engine;
  GameManager* game = nullptr;
};

void BM_FixedStepWithGoalsAndLinkingMagnets(benchmark::State& state) {
  GoalScene scene;
  // The figure is only worth its name when the magnets link and their row goes.
  scene.PlaceLinkingMagnet();
  for (int i = 0; i < kStepsPerLink; ++i)
    scene.engine->Frame(kStep);
  if (scene.Cell(4, 9).GetBlockData() != nullptr || scene.Cell(4, 0).GetBlockData() != nullptr) {
    state.SkipWithError("the magnets did not link");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    scene.PlaceLinkingMagnet();
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerLink; ++i)
      scene.engine->Frame(kStep);
  }
  // Seconds of one fixed step, printed with its unit prefix (u: microseconds).
  state.counters["step"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kStepsPerLink,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FixedStepWithGoalsAndLinkingMagnets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quadrille

BENCHMARK_MAIN();
