// The application stepped in this process as a browser's frame callback steps it: the cost of
// Init (resources, store, scene), of one Step of an autoplayed challenge, and of Finish.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Percentiles.h"
#include "app/AppPlatform.h"
#include "app/CommandLine.h"
#include "app/DesktopPlatform.h"
#include "app/GameApp.h"
#include "engine/IAudioBackend.h"
#include "engine/IPlatformShell.h"
#include "engine/IPreferencesStore.h"
#include "engine/ITextRasterizer.h"
#include "platform/soft/SoftwareRenderBackend.h"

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

// One Step of a challenge at rest, without a key (0) and with a Tab press in every frame (1):
// what moving the focus costs, which looks through every button a press could reach.
void BM_AppStepFocusKey(benchmark::State& state) {
  const std::filesystem::path dir = FreshFolder();
  std::ostringstream out, err;
  GameApp app(std::make_unique<DesktopPlatform>(),
              Options(dir, {"--start", "challenge", "--frames", "100000000"}), "quadrille", out,
              err);
  if (!app.Init()) {
    state.SkipWithError(err.str().c_str());
    return;
  }
  for (int i = 0; i < 180; ++i)  // the tray dealt and at rest
    app.Step(GameApp::kFixedFrameTime, {});
  PlatformEvents events;
  if (state.range(0) != 0) {
    PlatformEvent tab;
    tab.type = PlatformEvent::Type::KeyDown;
    tab.key = PlayKey::Next;
    events.push_back(tab);
  }
  for (auto _ : state) {
    app.Step(GameApp::kFixedFrameTime, events);
  }
  app.Finish();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AppStepFocusKey)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// The desktop's store, text and shell, but every frame drawn by the software rasterizer on one
// thread and shown nowhere, as the browser draws it; no sound.
class OneThreadDrawingPlatform final : public AppPlatform {
 public:
  std::unique_ptr<IPreferencesStore> OpenStore(const CommandLineOptions& options,
                                               std::ostream& err) override {
    return desktop_.OpenStore(options, err);
  }
  std::unique_ptr<IRenderBackend> OpenRenderer(const CommandLineOptions& options,
                                               std::string* error) override {
    return SoftwareRenderBackend::Create(options.windowWidth, options.windowHeight, error, 1);
  }
  std::unique_ptr<ITextRasterizer> MakeTextRasterizer() override {
    return desktop_.MakeTextRasterizer();
  }
  std::unique_ptr<IPlatformShell> MakeShell() override { return desktop_.MakeShell(); }
  std::unique_ptr<IAudioBackend> OpenAudio(std::string* error) override {
    *error = "no sound in a benchmark";
    return nullptr;
  }
  PlatformEvents PollEvents() override { return {}; }
  void WaitForEvents(double) override {}

 private:
  DesktopPlatform desktop_;
};

// One drawn frame of the autoplayed challenge at 720 x 1280 on one thread: the step and the
// drawing of a browser's animation-frame callback, less putting the picture on the page. The
// first frames (pictures read, copies made) are left out; the spread is in the counters.
void BM_AppFrameDrawn(benchmark::State& state) {
  const std::filesystem::path dir = FreshFolder();
  std::ostringstream out, err;
  std::vector<std::string> args = {"--start",  "challenge", "--autoplay",
                                   "--window", "720x1280",  "--fixed-dt"};
  args.insert(args.begin(), "quadrille");
  for (const char* extra : {"--seed", "7", "--resources", QUADRILLE_BENCH_RESOURCES})
    args.push_back(extra);
  args.push_back("--data-dir");
  args.push_back(dir.string());
  std::ostringstream parseOut, parseErr;
  const auto options = CommandLine::Parse(args, parseOut, parseErr).options;
  if (!options) {
    state.SkipWithError(parseErr.str().c_str());
    return;
  }
  GameApp app(std::make_unique<OneThreadDrawingPlatform>(), *options, "quadrille", out, err);
  if (!app.Init()) {
    state.SkipWithError(err.str().c_str());
    return;
  }
  const PlatformEvents none;
  for (int i = 0; i < 30; ++i)
    app.Step(GameApp::kFixedFrameTime, none);
  std::vector<double> micros;
  micros.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!app.Step(GameApp::kFixedFrameTime, none)) {
      state.SkipWithError("the challenge ended");
      break;
    }
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }
  bench::ReportPercentiles(state, micros);
  app.Finish();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AppFrameDrawn)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
