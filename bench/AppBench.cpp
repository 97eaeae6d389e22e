// The application stepped in this process as a browser's frame callback steps it: the cost of
// Init (resources, store, scene), of one Step of an autoplayed challenge, and of Finish.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopPlatform.h"
#include "app/GameApp.h"

namespace {

using namespace quadrille;

CommandLineOptions Options(const std::filesystem::path& dataDir, std::vector<std::string> args) {
  args.insert(args.begin(), "quadrille");
  for (const char* extra : {"--headless", "--seed", "7", "--resources", QUADRILLE_BENCH_RESOURCES})
    args.push_back(extra);
  args.push_back("--data-dir");
  args.push_back(dataDir.string());
  std::ostringstream out, err;
  return CommandLine::Parse(args, out, err).options.value_or(CommandLineOptions{});
}

std::filesystem::path FreshFolder() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("quadrille-appbench-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

// Init and Finish of a run that steps one frame: what a player waits for before the first frame,
// less the window.
void BM_AppInitStepFinish(benchmark::State& state) {
  const std::filesystem::path dir = FreshFolder();
  std::ostringstream out, err;
  for (auto _ : state) {
    GameApp app(std::make_unique<DesktopPlatform>(), Options(dir, {"--frames", "1"}), "quadrille",
                out, err);
    if (!app.Init()) {
      state.SkipWithError(err.str().c_str());
      break;
    }
    app.Step(GameApp::kFixedFrameTime, {});
    benchmark::DoNotOptimize(app.Finish());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AppInitStepFinish)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// One Step of the autoplayed challenge, placements, line destruction and saves included.
void BM_AppStepAutoplay(benchmark::State& state) {
  const std::filesystem::path dir = FreshFolder();
  std::ostringstream out, err;
  GameApp app(std::make_unique<DesktopPlatform>(),
              Options(dir, {"--start", "challenge", "--autoplay"}), "quadrille", out, err);
  if (!app.Init()) {
    state.SkipWithError(err.str().c_str());
    return;
  }
  const PlatformEvents none;
  for (auto _ : state) {
    if (!app.Step(GameApp::kFixedFrameTime, none)) {
      state.SkipWithError("the challenge ended");
      break;
    }
  }
  state.counters["frames"] = static_cast<double>(app.FramesStepped());
  app.Finish();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AppStepAutoplay)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
