// The calendar on the game's own scene, headless (no drawing), as the build's other scene
// benchmarks run it:
// - BM_CalendarMonthLayout: laying out one month, its 42 cells with every day's stored record
//   read from the store, the month's count and its trophies. The budget is 1 ms a month.
// - BM_OpenCalendarFromMenu: a press on the menu's calendar button and every frame until the
//   calendar has faded in, the first time (when the 42 cells are made) and again after going
//   back to the menu. Each iteration is a fresh game; the counters give the single frames in
//   microseconds, and the budget is that no frame takes over 4 ms.
// With a size argument the frames are also drawn off screen, for comparison.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Percentiles.h"
#include "daily/CalendarScreen.h"
#include "daily/DateTime.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/PlatformEvent.h"
#include "engine/RectTransform.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/soft/SoftwareRenderBackend.h"
#include "scene/SceneBuilder.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

#ifndef QUADRILLE_BENCH_RESOURCES
#define QUADRILLE_BENCH_RESOURCES ""
#endif

namespace quadrille {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kToday = "2024-03-15";
constexpr int kOpenFrames = 40;  // the press, the cross-fade and a few frames at rest

// A returning player who has played every day of February and March so far, some won.
void StorePlayer(MemoryPreferencesStore& store) {
  store.SetString("DataInGame", R"({"gold":200,"tutorial":false,"rewardIndex":-1})");
  for (int month : {2, 3}) {
    for (int day = 1; day <= DateTime::DaysInMonth(2024, month); ++day) {
      const bool won = day % 3 != 0;
      store.SetString(DateTime::DayKey(2024, month, day),
                      std::string(R"({"complete":)") + (won ? "true" : "false") +
                          R"(,"levelIndex":)" + std::to_string(day + month * 31) + "}");
    }
  }
}

struct CalendarScene {
  MemoryPreferencesStore store;
  std::unique_ptr<SoftwareRenderBackend> renderer;
  SdlTextRasterizer text;
  std::unique_ptr<Engine> engine;
  bool draw = false;

  // drawn: width and height of an off-screen picture, 0 for none.
  CalendarScene(const std::string& start, int width, int height) : draw(width > 0) {
    StorePlayer(store);
    EngineServices services;
    services.prefs = &store;
    if (draw) {
      renderer = SoftwareRenderBackend::Create(width, height, nullptr);
      services.renderer = renderer.get();
      services.text = &text;
    }
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_BENCH_RESOURCES;
    options.seed = 3;
    options.today = kToday;
    if (draw) {
      options.screenWidth = width;
      options.screenHeight = height;
    }
    engine = std::make_unique<Engine>(services, options);
    std::string error;
    if (!SceneBuilder::Build(*engine, SceneOptions{start, "none"}, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::exit(1);
    }
    Frames(30);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      engine->Frame(kFrame, {}, draw);
  }
  // The frame's wall time; cpu gets the time this thread ran, which a preemption by another
  // process on the same core does not inflate.
  double Timed(const PlatformEvents& events, double* cpu = nullptr) {
    const double cpuStart = ThreadMicros();
    const auto start = std::chrono::steady_clock::now();
    engine->Frame(kFrame, events, draw);
    const double wall =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    if (cpu != nullptr) *cpu = std::max(*cpu, ThreadMicros() - cpuStart);
    return wall;
  }
  static double ThreadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
  }
  CalendarScreen& Calendar() {
    return *dynamic_cast<CalendarScreen*>(
        ScreenManager::Instance()->GetScreenById(ScreenIds::CALENDAR));
  }
  // Where a button lies, as the platform reports a pointer (from the top-left corner).
  void PointAt(const GameObject& object, float& x, float& y) const {
    Vector3 corners[4];
    object.GetComponent<RectTransform>()->GetWorldCorners(corners);
    const Vector3 screen = Camera::main()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    x = screen.x;
    y = static_cast<float>(engine->screenHeight()) - screen.y;
  }
};

void BM_CalendarMonthLayout(benchmark::State& state) {
  CalendarScene scene("calendar", 0, 0);
  CalendarScreen& calendar = scene.Calendar();
  if (calendar.calendarItems.size() != 42) state.SkipWithError("the calendar has no grid");
  for (auto _ : state) {
    calendar.CreateCalendar();
    benchmark::DoNotOptimize(calendar.currentDayComplete);
  }
  state.counters["days_won"] = calendar.currentDayComplete;
}
BENCHMARK(BM_CalendarMonthLayout)->Unit(benchmark::kMicrosecond);

void BM_OpenCalendarFromMenu(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  std::vector<double> first, again;
  double cpuWorst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CalendarScene scene("", width, height);
    GameObject* button = scene.engine->FindObject("Calendar");
    if (button == nullptr || button->GetComponent<Button>() == nullptr) {
      state.SkipWithError("the menu has no calendar button");
      break;
    }
    float x = 0, y = 0;
    scene.PointAt(*button, x, y);
    state.ResumeTiming();
    for (std::vector<double>* frames : {&first, &again}) {
      frames->push_back(scene.Timed({{PlatformEvent::Type::PointerDown, x, y}}, &cpuWorst));
      frames->push_back(scene.Timed({{PlatformEvent::Type::PointerUp, x, y}}, &cpuWorst));
      for (int i = 0; i < kOpenFrames; ++i)
        frames->push_back(scene.Timed({}, &cpuWorst));
      if (ScreenManager::Instance()->CurrentScreenId() != ScreenIds::CALENDAR) {
        state.SkipWithError("the press did not open the calendar");
        break;
      }
      ScreenManager::Instance()->Show(ScreenIds::MENU);
      scene.Frames(kOpenFrames);
    }
  }
  std::vector<double> all = first;
  all.insert(all.end(), again.begin(), again.end());
  double firstWorst = 0;
  for (double f : first)
    firstWorst = std::max(firstWorst, f);
  double againWorst = 0;
  for (double f : again)
    againWorst = std::max(againWorst, f);
  state.counters["first_open_max_us"] = firstWorst;
  state.counters["again_max_us"] = againWorst;
  state.counters["cpu_max_us"] = cpuWorst;
  bench::ReportPercentiles(state, all);
}
BENCHMARK(BM_OpenCalendarFromMenu)
    ->Args({0, 0})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
}  // namespace quadrille

BENCHMARK_MAIN();
