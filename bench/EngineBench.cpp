// The engine's own work for one frame of the scene in BenchScene.h (2,000 sprites, 200
// interface objects, a few tweens and routines): the simulated frame of a headless run with no
// renderer (input, Start, Update, fixed steps, routines, tweens, LateUpdate), and the draw list
// built from the scene, with a renderer that keeps nothing, so that only the engine is measured.
#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace quadrille {
namespace {

void BM_HeadlessFrame(benchmark::State& state) {
  Engine engine({}, bench::SceneOptions());
  bench::BuildScene(engine);
  engine.Frame(1.0f / 60.0f);  // Start runs once, in the first frame
  for (auto _ : state)
    engine.Frame(1.0f / 60.0f);
  state.counters["components"] = static_cast<double>(engine.allComponents().size());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// The same frame with state.range(0) pooled objects put away (inactive), each with a sprite and
// a component that turns it every frame: what a long game leaves in its pools. Inactive objects
// must cost the frame nothing.
void BM_HeadlessFrameWithInactiveObjects(benchmark::State& state) {
  Engine engine({}, bench::SceneOptions());
  bench::BuildScene(engine);
  {
    Engine::ConstructionScope scope(engine);
    GameObject& pool = engine.CreateGameObject("pool");
    for (int64_t i = 0; i < state.range(0); ++i) {
      GameObject& object = engine.CreateGameObject("pooled", &pool.transform());
      object.AddComponent<SpriteRenderer>();
      object.AddComponent<bench::Spinner>();
      object.SetActive(false);
    }
  }
  engine.Frame(1.0f / 60.0f);
  for (auto _ : state)
    engine.Frame(1.0f / 60.0f);
  state.counters["components"] = static_cast<double>(engine.allComponents().size());
}
BENCHMARK(BM_HeadlessFrameWithInactiveObjects)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawList(benchmark::State& state) {
  bench::NullRenderBackend renderer;
  bench::BoxTextRasterizer text;
  EngineServices services;
  services.renderer = &renderer;
  services.text = &text;
  Engine engine(services, bench::SceneOptions());
  bench::BuildScene(engine);
  engine.Frame(1.0f / 60.0f);
  const DrawList* list = &engine.BuildDrawList();
  for (auto _ : state) {
    list = &engine.BuildDrawList();
    benchmark::DoNotOptimize(list);
  }
  state.counters["triangles"] = static_cast<double>(list->indices.size() / 3);
  state.counters["commands"] = static_cast<double>(list->commands.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quadrille

BENCHMARK_MAIN();
