#include "app/GameApp.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/AutoPlayer.h"
#include "app/GameReport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/IPreferencesStore.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "gameflow/GameManager.h"
#include "gameflow/WinPopup.h"
#include "levels/DataGameContainer.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlPlatformShell.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/soft/SoftwareRenderBackend.h"
#include "platform/store/DataFolder.h"
#include "platform/store/SqlitePreferencesStore.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"
#include "scene/GameStarter.h"
#include "scene/SceneBuilder.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"

#ifndef QUADRILLE_BUILD_RESOURCES
#define QUADRILLE_BUILD_RESOURCES ""
#endif

namespace quadrille {
namespace fs = std::filesystem;

namespace {

constexpr float kFixedFrameTime = 1.0f / 60.0f;

std::string ExecutableFolder(const std::string& argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) self = fs::absolute(argv0, ec);
  return self.parent_path().string();
}

// A headless autoplay run ends with its game, or once the asked-for placements have settled.
// Frames a game's end is given to show itself before an autoplay run stops (half a second).
constexpr int kSettleFrames = 30;

// The game in play has ended: lost, or won.
bool GameEnded() {
  GameManager* game = GameManager::Instance();
  return game != nullptr && (game->IsGameOver() || game->IsWinGame());
}

// The won level's reward has been claimed, or there is no win popup to claim it in.
bool WinClaimed() {
  PopupManager* popups = PopupManager::Exists() ? PopupManager::Instance() : nullptr;
  auto* win = popups ? dynamic_cast<WinPopup*>(popups->GetPopupById(PopupIds::WIN)) : nullptr;
  return win == nullptr || win->claim;
}

// Hooks for the process tests that kill the game mid-play, read from the environment so the
// command line stays the player's: QUADRILLE_TEST_KILL_AFTER_FRAME=N kills the process with
// SIGKILL right after frame N (counted from 0), as a crash would; QUADRILLE_TEST_STATE_DUMPS=DIR
// writes the state dump to DIR/<n>.json (n = 0, 1, ...) after every frame that changed the
// settled moves, the gold or the tray, giving a run's timeline to compare a resumed game with.
struct TestHooks {
  std::optional<int64_t> killAfterFrame;
  std::string stateDumps;

  static TestHooks FromEnvironment() {
    TestHooks hooks;
    if (const char* kill = std::getenv("QUADRILLE_TEST_KILL_AFTER_FRAME")) {
      char* end = nullptr;
      const long long value = std::strtoll(kill, &end, 10);
      if (end != kill && *end == '\0' && value >= 0) hooks.killAfterFrame = value;
    }
    if (const char* dumps = std::getenv("QUADRILLE_TEST_STATE_DUMPS")) hooks.stateDumps = dumps;
    return hooks;
  }
};

// What the state dumps hook watches: a dump is written when it changes.
struct WatchedState {
  int moves = -1;
  int gold = 0;
  std::array<int, PieceManager::kSlots * 2> tray{};
  int dumps = 0;

  bool Update() {
    WatchedState now;
    GameManager* game = GameManager::Instance();
    PieceManager* pieces = PieceManager::Instance();
    now.moves = game != nullptr ? game->GetMovesSettled() : 0;
    now.gold = game != nullptr ? game->GetDataInGame().gold : 0;
    for (int i = 0; i < PieceManager::kSlots; ++i) {
      const Piece* piece = pieces != nullptr ? pieces->GetPiecesInGame()[i] : nullptr;
      now.tray[2 * i] = piece != nullptr ? piece->GetPieceID() : -1;
      now.tray[2 * i + 1] = piece != nullptr ? piece->GetCurrentRotation() : 0;
    }
    if (now.moves == moves && now.gold == gold && now.tray == tray) return false;
    moves = now.moves;
    gold = now.gold;
    tray = now.tray;
    return true;
  }
};

void DumpChangedState(Engine& engine, const std::string& folder, WatchedState& watched) {
  if (!watched.Update()) return;
  std::ofstream dump(folder + "/" + std::to_string(watched.dumps++) + ".json",
                     std::ios::binary | std::ios::trunc);
  dump << GameReport::StateDump(engine) << "\n";
}

bool RunIsOver(const CommandLineOptions& options) {
  if (!options.autoplay) return false;
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return false;
  if (game->IsGameOver() || game->IsWinGame()) {
    // A decided game has run its end sequence once play has left it, whatever screen it ends
    // on (the calendar after a daily win, the menu after the last level); or, on the game
    // screen, once the game-over popup shows (the fade has run and the game is cleared) or the
    // won level's reward is claimed (no piece can be placed after it).
    if (game->HasLeftGame()) return true;
    return game->IsGameOver() ? game->IsGameOverShown() : WinClaimed();
  }
  return options.moves && game->GetMovesSettled() >= *options.moves;
}

// A --start request the loaded game cannot serve (a level whose file is missing or was left
// out, a daily challenge without daily levels); empty when it can.
std::string CheckStartRequest(const std::string& start) {
  DataGameContainer* lists = DataGameContainer::InstanceIfExists();
  const size_t daily = lists != nullptr ? lists->GetLevelsDailyData().size() : 0;
  if (const std::optional<int> number = GameStarter::LevelNumber(start)) {
    const std::vector<LevelData>* levels =
        lists != nullptr ? &lists->GetLevelsNormalData() : nullptr;
    const bool found =
        levels != nullptr && std::any_of(levels->begin(), levels->end(),
                                         [&](const LevelData& l) { return l.id == *number - 1; });
    if (found) return {};
    const std::string problem =
        "--start " + start + ": there is no level " + std::to_string(*number);
    if (lists != nullptr) {
      for (const LeftOutLevelFile& file : lists->GetLeftOut(GameMode::LEVEL)) {
        if (file.number == *number) {
          return problem + " (" + lists->pathLevelNormal + "/" + file.name +
                 " is left out: " + file.reason + ")";
        }
      }
    }
    return problem + " (the game has " + std::to_string(levels != nullptr ? levels->size() : 0) +
           " levels)";
  }
  if (GameStarter::DailyDate(start) && daily == 0) {
    return "--start " + start + ": the game has no daily levels";
  }
  return {};
}

}  // namespace

std::string GameApp::FindResources(const std::string& given, const std::string& argv0) {
  if (!given.empty()) return given;
  std::error_code ec;
  const fs::path beside = fs::path(ExecutableFolder(argv0)) / "resources";
  if (fs::is_directory(beside, ec)) return beside.string();
  const std::string built = QUADRILLE_BUILD_RESOURCES;
  if (!built.empty() && fs::is_directory(built, ec)) return built;
  return beside.string();  // named in the message that it is missing
}

std::string GameApp::CheckResources(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return "the resources folder " + folder + " does not exist";
  if (access(folder.c_str(), R_OK | X_OK) != 0) {
    return "the resources folder " + folder + " cannot be read";
  }
  for (const char* manifest : {"Sprites/manifest.json", "Sounds/manifest.json"}) {
    if (access((fs::path(folder) / manifest).c_str(), R_OK) != 0) {
      return "the resources folder " + folder + " lacks " + manifest +
             " (is it a Quadrille resources folder?)";
    }
  }
  return {};
}

int GameApp::Run(const CommandLineOptions& options, const std::string& argv0, std::ostream& out,
                 std::ostream& err) {
  const auto started = std::chrono::steady_clock::now();
  Log::SetEnabled(options.log);

  const std::string resources = FindResources(options.resources, argv0);
  if (std::string problem = CheckResources(resources); !problem.empty()) {
    err << "quadrille: " << problem << "\n";
    return 1;
  }

  // The store. Without one the game still plays, but the player must know nothing is kept.
  const std::string dataDir = options.dataDir.empty() ? DefaultDataFolder() : options.dataDir;
  std::unique_ptr<IPreferencesStore> store = SqlitePreferencesStore::Open(dataDir);
  if (!store) {
    err << "quadrille: cannot keep progress in " << dataDir
        << "; playing on, but nothing will be saved\n";
    store = std::make_unique<MemoryPreferencesStore>("the data folder cannot be used");
  }

  // Drawing, text, sound and the shell.
  std::unique_ptr<IRenderBackend> renderer;
  std::unique_ptr<SdlAudioBackend> audio;
  std::unique_ptr<SdlEventPump> pump;
  std::string error;
  if (options.headless) {
    if (!options.screenshot.empty()) {
      // Our own software renderer: several times faster than SDL's, and needs no display.
      renderer = SoftwareRenderBackend::Create(options.windowWidth, options.windowHeight, &error);
      if (!renderer) {
        err << "quadrille: cannot draw off screen: " << error << "\n";
        return 1;
      }
    }
  } else {
    std::unique_ptr<SdlRenderBackend> window = SdlRenderBackend::CreateWindowed(
        "Quadrille", options.windowWidth, options.windowHeight, &error);
    if (!window) {
      err << "quadrille: cannot open a window (" << error
          << "); use --headless to run without a display\n";
      return 1;
    }
    pump = std::make_unique<SdlEventPump>(window->Window());
    renderer = std::move(window);
    // The audio device opens once the first frame is on screen: probing it can take a tenth
    // of a second, and the window should not stay blank meanwhile.
  }
  std::unique_ptr<SdlTextRasterizer> text;
  if (renderer) text = std::make_unique<SdlTextRasterizer>();
  SdlPlatformShell shell;

  EngineServices services;
  services.renderer = renderer.get();
  services.text = text.get();
  services.audio = audio.get();
  services.prefs = store.get();
  services.shell = &shell;
  EngineOptions engineOptions;
  engineOptions.resourcesFolder = resources;
  engineOptions.seed = options.seed;
  engineOptions.screenWidth = options.windowWidth;
  engineOptions.screenHeight = options.windowHeight;
  engineOptions.today = options.today;
  engineOptions.keepLog = options.log;

  int status = 0;
  {
    Engine engine(services, engineOptions);
    // A broken manifest would give a game without pictures or sounds that still says all is
    // well; it is refused before anything is built.
    if (const std::vector<std::string> problems = engine.resources().LoadManifests();
        !problems.empty()) {
      err << "quadrille: broken resources: " << problems.front();
      if (problems.size() > 1) err << " (and " << problems.size() - 1 << " more)";
      err << "\n";
      return 1;
    }
    std::string sceneError;
    if (!SceneBuilder::Build(engine, SceneOptions{options.start, options.ads}, &sceneError)) {
      err << "quadrille: broken scene data: " << sceneError << "\n";
      return 1;
    }
    if (std::string problem = CheckStartRequest(options.start); !problem.empty()) {
      err << "quadrille: " << problem << "\n";
      return 2;
    }
    std::unique_ptr<AutoPlayer> player;
    if (options.autoplay) player = std::make_unique<AutoPlayer>(engine);

    const TestHooks hooks = TestHooks::FromEnvironment();
    WatchedState watched;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // A window shows every frame; a headless run draws only the picture it is asked for.
    const bool drawEveryFrame = !options.headless;
    // Once a game has ended, a few more frames let its popup finish opening, so the last frame
    // (and a screenshot of it) shows what the player would see; nobody plays meanwhile.
    int settleFrames = -1;
    for (int64_t frame = 0;
         !engine.quitRequested && (!options.frames || frame < *options.frames) && settleFrames != 0;
         ++frame) {
      if (settleFrames > 0) {
        --settleFrames;
      } else if (RunIsOver(options)) {
        settleFrames = GameEnded() ? kSettleFrames : 0;
        if (settleFrames == 0) break;
        --settleFrames;
      }
      PlatformEvents events = pump ? pump->Poll() : PlatformEvents{};
      if (player && settleFrames < 0) {
        for (const PlatformEvent& e : player->NextEvents())
          events.push_back(e);
      }
      const auto now = Clock::now();
      float dt = kFixedFrameTime;
      if (!options.fixedDt) dt = std::chrono::duration<float>(now - last).count();
      last = now;
      const bool draw = renderer && drawEveryFrame;
      engine.Frame(dt, events, draw);
      if (frame == 0 && !options.headless) {
        const auto shown = std::chrono::duration<double, std::milli>(Clock::now() - started);
        Log::Info("First frame presented after " + std::to_string(std::lround(shown.count())) +
                  " ms");
        audio = SdlAudioBackend::Open(&error);
        if (audio) {
          engine.AttachAudio(audio.get());
        } else {
          Log::Warning("Playing without sound: " + error);
        }
      }
      if (!hooks.stateDumps.empty()) DumpChangedState(engine, hooks.stateDumps, watched);
      if (hooks.killAfterFrame && frame >= *hooks.killAfterFrame) raise(SIGKILL);
      if (!options.headless && engine.targetFrameRate > 0) {
        // Vsync paces most windows; this keeps a software-rendered one from spinning.
        const auto next = now + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(1.0 / engine.targetFrameRate));
        std::this_thread::sleep_until(next);
      }
    }
    if (options.headless && renderer) {
      // The last frame as it stands, without stepping the scene again.
      renderer->Render(engine.BuildDrawList());
    }
    if (!options.screenshot.empty() && !engine.SaveScreenshot(options.screenshot)) {
      err << "quadrille: cannot write the screenshot " << options.screenshot << "\n";
      status = 1;
    }
    if (const std::string& problem = store->SaveProblem(); !problem.empty()) {
      // The player saw the notice; a script sees this.
      err << "quadrille: progress could not be saved: " << problem << "\n";
    }
    if (options.summary) out << GameReport::Summary(engine) << "\n";
    if (!options.dumpState.empty()) {
      std::ofstream dump(options.dumpState, std::ios::binary | std::ios::trunc);
      dump << GameReport::StateDump(engine) << "\n";
      if (!dump) {
        err << "quadrille: cannot write the state dump " << options.dumpState << "\n";
        status = 1;
      }
    }
  }
  return status;
}

}  // namespace quadrille
