// A swipe between two pages of the level list on the game's own scene, drawn off screen (at
// 1080 x 1920, and at the headless default of 540 x 960) with the desktop's text rasterizer: every
// frame from the press through the drag and the eased settle, including the settle's frame where
// the three pages are recycled and refilled. Each iteration is one swipe (alternately forward and
// back between two middle pages); the counters give the spread of the single frames, in
// microseconds (LISTBENCH_DETAIL=1 prints the worst of each frame of the swipe). Beside it, the
// list at rest, the floor of drawing it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Percentiles.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/PlatformEvent.h"
#include "engine/RectTransform.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/soft/SoftwareRenderBackend.h"
#include "scene/SceneBuilder.h"
#include "screens/LevelScreen.h"
#include "ui/PagingScrollView.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

#ifndef QUADRILLE_BENCH_RESOURCES
#define QUADRILLE_BENCH_RESOURCES ""
#endif

namespace quadrille {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDragFrames = 8;  // a brisk swipe: a fling

struct ListScene {
  int width;
  int height;
  MemoryPreferencesStore store;
  std::unique_ptr<SoftwareRenderBackend> renderer;
  SdlTextRasterizer text;
  std::unique_ptr<Engine> engine;
  ui::PagingScrollView* view = nullptr;

  ListScene(int w, int h)
      : width(w), height(h), renderer(SoftwareRenderBackend::Create(w, h, nullptr)) {
    EngineServices services;
    services.prefs = &store;
    services.renderer = renderer.get();
    services.text = &text;
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_BENCH_RESOURCES;
    options.seed = 3;
    options.screenWidth = width;
    options.screenHeight = height;
    engine = std::make_unique<Engine>(services, options);
    std::string error;
    if (!SceneBuilder::Build(*engine, SceneOptions{"challenge", "none"}, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::exit(1);
    }
    Frames(30);
    ScreenManager::Instance()->Show(ScreenIds::LEVEL_LIST);
    auto* list =
        dynamic_cast<LevelScreen*>(ScreenManager::Instance()->GetScreenById(ScreenIds::LEVEL_LIST));
    view = list->scrollSnapRect;
    view->SetPage(5);
    list->ResetPage();
    Frames(60);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      engine->Frame(kFrame, {}, true);
  }
  // The middle of the pages, as the platform reports a pointer (from the top-left corner).
  void Middle(float& x, float& y) const {
    Vector3 corners[4];
    view->GetComponent<RectTransform>()->GetWorldCorners(corners);
    const Vector3 screen = Camera::main()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    x = screen.x;
    y = static_cast<float>(height) - screen.y;
  }
};

double Timed(Engine& engine, const PlatformEvents& events) {
  const auto start = std::chrono::steady_clock::now();
  engine.Frame(kFrame, events, true);
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

void BM_LevelPageSwipe(benchmark::State& state) {
  ListScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  float x = 0, y = 0;
  scene.Middle(x, y);
  std::vector<double> frames;
  float direction = -1;  // forward first
  for (auto _ : state) {
    const float dx = direction * 400.0f * static_cast<float>(scene.width) / 1080.0f;
    frames.push_back(Timed(*scene.engine, {{PlatformEvent::Type::PointerDown, x, y}}));
    for (int i = 1; i <= kDragFrames; ++i) {
      const float at = x + dx * static_cast<float>(i) / kDragFrames;
      frames.push_back(Timed(*scene.engine, {{PlatformEvent::Type::PointerMove, at, y}}));
    }
    frames.push_back(Timed(*scene.engine, {{PlatformEvent::Type::PointerUp, x + dx, y}}));
    // The settle, and a few frames at rest after it.
    for (int i = 0; i < 24; ++i)
      frames.push_back(Timed(*scene.engine, {}));
    if (scene.view->IsSettling()) state.SkipWithError("the swipe did not settle");
    direction = -direction;
  }
  state.counters["frames_per_swipe"] = static_cast<double>(kDragFrames + 26);
  if (std::getenv("LISTBENCH_DETAIL")) {
    const size_t per = kDragFrames + 26;
    for (size_t k = 0; k < per; ++k) {
      double worst = 0;
      for (size_t s = k; s < frames.size(); s += per)
        worst = std::max(worst, frames[s]);
      std::fprintf(stderr, "frame %zu worst %.0f us\n", k, worst);
    }
  }
  bench::ReportPercentiles(state, frames);
}
BENCHMARK(BM_LevelPageSwipe)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

// The same list at rest, frame by frame: the floor that drawing the screen costs.
void BM_LevelListAtRest(benchmark::State& state) {
  ListScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::vector<double> frames;
  for (auto _ : state)
    frames.push_back(Timed(*scene.engine, {}));
  bench::ReportPercentiles(state, frames);
}
BENCHMARK(BM_LevelListAtRest)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000);

}  // namespace
}  // namespace quadrille

BENCHMARK_MAIN();
