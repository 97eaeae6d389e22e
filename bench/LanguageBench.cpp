// Switching the language with the whole game built: every screen and popup has been shown once,
// so every bound label listens, and one switch updates them all (and saves the choice).
// BM_SwitchLanguage times the switch itself; BM_SwitchLanguageAndDraw adds the next drawn frame,
// in which the texts on screen are fitted and rasterized again with the shipped fonts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/IRenderBackend.h"
#include "engine/JsonRecord.h"
#include "engine/MemoryPreferencesStore.h"
#include "gameflow/DataInGame.h"
#include "gameflow/GameManager.h"
#include "localization/LanguageText.h"
#include "platform/soft/StbTextRasterizer.h"
#include "scene/SceneBuilder.h"
#include "ui/PopupInfo.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace quadrille::bench {
namespace {

// Makes texture ids and draws nothing, so the figure is the game's and the text backend's.
class NullRenderer : public IRenderBackend {
 public:
  TextureId LoadTexture(const std::string&) override { return ++last_; }
  TextureId CreateTexture(int, int, const uint8_t*) override { return ++last_; }
  void DestroyTexture(TextureId) override {}
  int OutputWidth() const override { return 540; }
  int OutputHeight() const override { return 960; }
  void Render(const DrawList&) override {}
  bool SaveScreenshot(const std::string&) override { return false; }

 private:
  TextureId last_ = 0;
};

struct BuiltGame {
  MemoryPreferencesStore store;
  NullRenderer renderer;
  StbTextRasterizer text{std::string(QUADRILLE_BENCH_RESOURCES) + "/Fonts"};
  std::unique_ptr<Engine> engine;

  BuiltGame() {
    DataInGame record;
    record.tutorial = false;
    store.SetString("DataInGame", JsonRecord::ToJson(record));
    EngineServices services;
    services.prefs = &store;
    services.renderer = &renderer;
    services.text = &text;
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_BENCH_RESOURCES;
    options.seed = 7;
    options.today = "2024-03-15";
    engine = std::make_unique<Engine>(services, options);
    std::string error;
    if (!SceneBuilder::Build(*engine, SceneOptions{"level:4", "offline"}, &error)) std::abort();
    Frames(2);
    ScreenManager& screens = *ScreenManager::Instance();
    for (ui::Screen* screen : screens.screens) {
      screens.Show(screen->id, false, true);
      Frames(30);
    }
    screens.Show("game", false, true);
    PopupManager& popups = *PopupManager::Instance();
    for (const PopupInfo& info : popups.popupInfos) {
      popups.Show(info.popupId);
      Frames(30);
      popups.Hide(true);
      Frames(30);
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      engine->Frame(1.0f / 60.0f, {}, true);
  }
};

void BM_SwitchLanguage(benchmark::State& state) {
  BuiltGame game;
  GameManager& manager = *GameManager::Instance();
  const int count = static_cast<int>(manager.languageDataList.size());
  int next = 0;
  for (auto _ : state) {
    next = (next + 1) % count;
    manager.UpdateLanguage(next);
  }
  int labels = 0;
  for (Component* component : game.engine->allComponents())
    labels += dynamic_cast<LanguageText*>(component) != nullptr ? 1 : 0;
  state.counters["labels"] = labels;
}
BENCHMARK(BM_SwitchLanguage)->Unit(benchmark::kMicrosecond);

void BM_SwitchLanguageAndDraw(benchmark::State& state) {
  BuiltGame game;
  GameManager& manager = *GameManager::Instance();
  const int count = static_cast<int>(manager.languageDataList.size());
  int next = 0;
  for (auto _ : state) {
    next = (next + 1) % count;
    manager.UpdateLanguage(next);
    game.Frames(1);
  }
}
BENCHMARK(BM_SwitchLanguageAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quadrille::bench

BENCHMARK_MAIN();
