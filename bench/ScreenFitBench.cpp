// Fitting the game to a new screen size, on the game's own scene in the middle of a challenge:
// the screen watcher's notice and everything that answers it (the camera, the interface
// scalers and width fits, the boards' block-scale measure, the play field's layout), then the
// interface layout pass that places every canvas and rectangle for the new size. And the same
// inside a whole frame that receives the resize.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/PlatformEvent.h"
#include "engine/SceneRenderer.h"
#include "presentation/DeviceScreenChanged.h"
#include "scene/SceneBuilder.h"

#ifndef QUADRILLE_BENCH_RESOURCES
#define QUADRILLE_BENCH_RESOURCES ""
#endif

namespace quadrille {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct FitScene {
  MemoryPreferencesStore store;
  Engine engine;

  FitScene() : engine(Services(store), Options()) {
    std::string error;
    if (!SceneBuilder::Build(engine, SceneOptions{"challenge", "offline"}, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::exit(1);
    }
    for (int i = 0; i < 120; ++i)
      engine.Frame(kFrame);
  }
  static EngineServices Services(MemoryPreferencesStore& store) {
    EngineServices services;
    services.prefs = &store;
    return services;
  }
  static EngineOptions Options() {
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_BENCH_RESOURCES;
    options.seed = 3;
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    return options;
  }
};

// Between a portrait phone and the shape given (a landscape window turns the tray aside; a
// taller phone keeps the arrangement).
void BM_RefitAfterSizeChange(benchmark::State& state) {
  FitScene scene;
  DeviceScreenChanged& watcher = *DeviceScreenChanged::instance();
  const int sizes[2][2] = {{1080, 1920},
                           {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))}};
  int next = 1;
  for (auto _ : state) {
    scene.engine.SetScreenSize(sizes[next][0], sizes[next][1]);
    watcher.OnScreenChangedStart.Invoke();
    scene.engine.sceneRenderer().UpdateLayout();
    next = 1 - next;
    // The boards' measuring routines wait 0.04 s: let them end, untimed, so none pile up.
    state.PauseTiming();
    scene.engine.Frame(3 * kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RefitAfterSizeChange)
    ->Args({1200, 600})
    ->Args({1080, 2400})
    ->Unit(benchmark::kMicrosecond);

// A whole frame of the challenge that receives a resize (the watcher finds it and the scene
// fits), against a frame without one.
void BM_FrameWithResize(benchmark::State& state) {
  FitScene scene;
  const PlatformEvents resizes[2] = {{{PlatformEvent::Type::Resized, 1080, 1920}},
                                     {{PlatformEvent::Type::Resized, 1200, 600}}};
  const bool resize = state.range(0) != 0;
  int next = 1;
  for (auto _ : state) {
    if (resize) {
      scene.engine.Frame(kFrame, resizes[next]);
      next = 1 - next;
    } else {
      scene.engine.Frame(kFrame);
    }
  }
}
BENCHMARK(BM_FrameWithResize)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quadrille

BENCHMARK_MAIN();
