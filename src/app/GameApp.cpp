#include "app/GameApp.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/AppPlatform.h"
#include "app/AutoPlayer.h"
#include "app/GameReport.h"
#include "daily/CalendarScreen.h"
#include "daily/CalendarState.h"
#include "daily/DateTime.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/IAudioBackend.h"
#include "engine/IPlatformShell.h"
#include "engine/IPreferencesStore.h"
#include "engine/IRenderBackend.h"
#include "engine/ITextRasterizer.h"
#include "engine/Log.h"
#include "gameflow/GameManager.h"
#include "gameflow/WinPopup.h"
#include "levels/DataGameContainer.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"
#include "scene/GameStarter.h"
#include "scene/SceneBuilder.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

// Where an installed game keeps its resources, from the folder of its binary (the build sets it
// from the install folders).
#ifndef QUADRILLE_INSTALLED_RESOURCES
#define QUADRILLE_INSTALLED_RESOURCES "../share/quadrille/resources"
#endif

namespace quadrille {
namespace fs = std::filesystem;

namespace {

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
  PopupManager* popups = PopupManager::InstanceIfExists();
  auto* win = popups ? dynamic_cast<WinPopup*>(popups->GetPopupById(PopupIds::WIN)) : nullptr;
  return win == nullptr || win->claim;
}

// After a daily win the calendar fills the month's bar and pays a trophy it reaches: the run
// lasts until that has been shown.
bool CalendarSequenceRunning() {
  if (!ScreenManager::Exists()) return false;
  auto* calendar = dynamic_cast<CalendarScreen*>(ScreenManager::Instance()->currentScreen);
  return calendar != nullptr && calendar->SequenceRunning();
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
    if (game->HasLeftGame()) {
      // After a daily win, also until a paid trophy's coins have landed on the counter.
      return !CalendarSequenceRunning() && game->GetWallet().GoldInFlight() == 0;
    }
    return game->IsGameOver() ? game->IsGameOverShown() : WinClaimed();
  }
  return options.moves && game->GetMovesSettled() >= *options.moves;
}

// A --start request the loaded game cannot serve (a level whose file is missing or was left
// out, a daily challenge without daily levels); empty when it can.
std::string CheckStartRequest(const std::string& start) {
  // The level lists are read only for a request that names a level or a day.
  DataGameContainer* lists = DataGameContainer::InstanceIfExists();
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
  if (const std::optional<GameStarter::Date> date = GameStarter::DailyDate(start)) {
    if (lists == nullptr || lists->GetLevelsDailyData().empty()) {
      return "--start " + start + ": the game has no daily levels";
    }
    // The calendar pages back two months and no further; a day before that has no level.
    GameManager* game = GameManager::InstanceIfExists();
    const DateTime day = DateTime::Date(date->year, date->month, date->day);
    if (game != nullptr && !CalendarState::InWindow(game->GetDataInGame(), day, DateTime::Now())) {
      const DataInGame& record = game->GetDataInGame();
      const DateTime oldest =
          DateTime::Date(record.limitYearCalendar, record.limitMonthCalendar, 1);
      return "--start " + start + ": that day is outside the calendar, which begins on " +
             oldest.IsoDate() + " and ends today (" + DateTime::Now().IsoDate() + ")";
    }
  }
  return {};
}

}  // namespace

// Hooks for the process tests that kill the game mid-play, read from the environment so the
// command line stays the player's: QUADRILLE_TEST_KILL_AFTER_FRAME=N kills the process with
// SIGKILL right after frame N (counted from 0), as a crash would; QUADRILLE_TEST_STATE_DUMPS=DIR
// writes the state dump to DIR/<n>.json (n = 0, 1, ...) after every frame that changed the
// settled moves, the gold or the tray, giving a run's timeline to compare a resumed game with.
struct GameApp::TestHooks {
  std::optional<int64_t> killAfterFrame;
  std::string stateDumps;

  static TestHooks FromEnvironment() {
    TestHooks hooks;
    if (const std::optional<std::string> kill =
            Process::Environment("QUADRILLE_TEST_KILL_AFTER_FRAME")) {
      char* end = nullptr;
      const long long value = std::strtoll(kill->c_str(), &end, 10);
      if (end != kill->c_str() && *end == '\0' && value >= 0) hooks.killAfterFrame = value;
    }
    if (const std::optional<std::string> dumps =
            Process::Environment("QUADRILLE_TEST_STATE_DUMPS")) {
      hooks.stateDumps = *dumps;
    }
    return hooks;
  }
};

// What the state dumps hook watches: a dump is written when it changes.
struct GameApp::WatchedState {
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

  void DumpIfChanged(Engine& engine, const std::string& folder) {
    if (!Update()) return;
    std::ofstream dump(folder + "/" + std::to_string(dumps++) + ".json",
                       std::ios::binary | std::ios::trunc);
    dump << GameReport::StateDump(engine) << "\n";
  }
};

std::string GameApp::FindResources(const std::string& given, const std::string& argv0) {
  if (!given.empty()) return given;
  return FindResourcesFrom(given, Process::ExecutableFolder(argv0));
}

std::string GameApp::FindResourcesFrom(const std::string& given,
                                       const std::string& executableFolder) {
  if (!given.empty()) return given;
  const fs::path beside = fs::path(executableFolder) / "resources";
  if (FileSystem::IsFolder(beside.string())) return beside.string();
  // Relative to the binary, so an installed game finds its resources under any prefix.
  const fs::path installed =
      (fs::path(executableFolder) / QUADRILLE_INSTALLED_RESOURCES).lexically_normal();
  if (FileSystem::IsFolder(installed.string())) return installed.string();
  return beside.string();  // named in the message that it is missing
}

std::string GameApp::CheckResources(const std::string& folder) {
  if (!FileSystem::IsFolder(folder)) return "the resources folder " + folder + " does not exist";
  if (!FileSystem::CanReadFolder(folder)) {
    return "the resources folder " + folder + " cannot be read";
  }
  for (const char* manifest : {"Sprites/manifest.json", "Sounds/manifest.json"}) {
    if (!FileSystem::CanReadFile((fs::path(folder) / manifest).string())) {
      return "the resources folder " + folder + " lacks " + manifest +
             " (is it a Quadrille resources folder?)";
    }
  }
  return {};
}

GameApp::GameApp(std::unique_ptr<AppPlatform> platform, CommandLineOptions options,
                 std::string argv0, std::ostream& out, std::ostream& err)
    : platform_(std::move(platform)),
      options_(std::move(options)),
      argv0_(std::move(argv0)),
      out_(out),
      err_(err),
      started_(std::chrono::steady_clock::now()),
      lastDrawn_(started_),
      reportStart_(started_) {}

GameApp::~GameApp() = default;

bool GameApp::Init() {
  if (initialized_ || finished_) return false;
  Log::SetEnabled(options_.log);

  const std::string resources = FindResources(options_.resources, argv0_);
  if (std::string problem = CheckResources(resources); !problem.empty()) {
    err_ << "quadrille: " << problem << "\n";
    status_ = 1;
    return false;
  }

  // The store. Without one the game still plays, but the player must know nothing is kept.
  store_ = platform_->OpenStore(options_, err_);

  // Drawing, text and the shell; the sound comes with the second frame (Step).
  std::string error;
  renderer_ = platform_->OpenRenderer(options_, &error);
  if (!renderer_ && !error.empty()) {
    err_ << "quadrille: " << error << "\n";
    status_ = 1;
    return false;
  }
  if (renderer_) text_ = platform_->MakeTextRasterizer();
  shell_ = platform_->MakeShell();

  EngineServices services;
  services.renderer = renderer_.get();
  services.text = text_.get();
  services.audio = audio_.get();
  services.prefs = store_.get();
  services.shell = shell_.get();
  EngineOptions engineOptions;
  engineOptions.resourcesFolder = resources;
  engineOptions.seed = options_.seed;
  engineOptions.screenWidth = options_.windowWidth;
  engineOptions.screenHeight = options_.windowHeight;
  engineOptions.today = options_.today;
  engineOptions.keepLog = options_.log;
  engine_ = std::make_unique<Engine>(services, engineOptions);

  // A broken manifest would give a game without pictures or sounds that still says all is
  // well; it is refused before anything is built.
  if (const std::vector<std::string> problems = engine_->resources().LoadManifests();
      !problems.empty()) {
    err_ << "quadrille: broken resources: " << problems.front();
    if (problems.size() > 1) err_ << " (and " << problems.size() - 1 << " more)";
    err_ << "\n";
    status_ = 1;
    return false;
  }
  std::string sceneError;
  if (!SceneBuilder::Build(*engine_, SceneOptions{options_.start, options_.ads}, &sceneError)) {
    err_ << "quadrille: broken scene data: " << sceneError << "\n";
    status_ = 1;
    return false;
  }
  // Broken tutorial steps cost the tutorial, not the game: it is skipped, and the player told.
  if (const TutorialManager* tutorial = TutorialManager::InstanceIfExists();
      tutorial != nullptr && !tutorial->loadProblem.empty()) {
    err_ << "quadrille: " << tutorial->loadProblem << "\n";
  }
  if (std::string problem = CheckStartRequest(options_.start); !problem.empty()) {
    err_ << "quadrille: " << problem << "\n";
    status_ = 2;
    return false;
  }
  if (options_.autoplay) {
    player_ = std::make_unique<AutoPlayer>(
        *engine_, options_.keys ? AutoPlayer::Hand::Keys : AutoPlayer::Hand::Pointer);
  }
  hooks_ = std::make_unique<TestHooks>(TestHooks::FromEnvironment());
  watched_ = std::make_unique<WatchedState>();

  initialized_ = true;
  running_ = TakesNextFrame();
  return true;
}

bool GameApp::FirstFrameReadsLevels() const {
  return options_.autoplay || !(options_.start.empty() || options_.start == "challenge");
}

bool GameApp::TakesNextFrame() {
  if (engine_->quitRequested || (options_.frames && frame_ >= *options_.frames) ||
      settleFrames_ == 0) {
    return false;
  }
  // Once a game has ended, a few more frames let its popup finish opening, so the last frame
  // (and a screenshot of it) shows what the player would see; nobody plays meanwhile.
  if (settleFrames_ > 0) {
    --settleFrames_;
  } else if (player_ && player_->GaveUp() && !GameEnded()) {
    // Nobody plays on, so the game would never be decided: the run ends here, as a failure.
    err_ << "quadrille: the built-in player found no release that places a piece; stopping\n";
    status_ = 1;
    return false;
  } else if (RunIsOver(options_)) {
    settleFrames_ = GameEnded() ? kSettleFrames : 0;
    if (settleFrames_ == 0) return false;
    --settleFrames_;
  }
  return true;
}

bool GameApp::Step(float deltaSeconds, const PlatformEvents& events) {
  if (!running_) return false;
  const PlatformEvents* frameEvents = &events;
  PlatformEvents withPlayer;
  if (player_ && settleFrames_ < 0) {
    withPlayer = events;
    for (const PlatformEvent& e : player_->NextEvents())
      withPlayer.push_back(e);
    frameEvents = &withPlayer;
  }
  // The audio device opens as the second frame begins, once the first is on screen: probing it
  // can take a tenth of a second, and in the browser the sounds come after the first frame.
  if (frame_ == 1 && !options_.headless) OpenAudio();
  // A window shows every frame; a headless run draws only the picture it is asked for.
  const bool draw = renderer_ && !options_.headless;
  engine_->Frame(deltaSeconds, *frameEvents, draw);
  if (!options_.headless) {
    const auto now = std::chrono::steady_clock::now();
    if (engine_->lastFrameDrawn()) lastDrawn_ = now;
    ReportFrames(now);
  }
  if (frame_ == 0 && !options_.headless) {
    const auto shown =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_);
    Log::Info("First frame presented after " + std::to_string(std::lround(shown.count())) + " ms");
  }
  if (!hooks_->stateDumps.empty()) watched_->DumpIfChanged(*engine_, hooks_->stateDumps);
  if (hooks_->killAfterFrame && frame_ >= *hooks_->killAfterFrame) Process::KillNow();
  ++frame_;
  running_ = TakesNextFrame();
  return running_;
}

void GameApp::ReportFrames(std::chrono::steady_clock::time_point now) {
  const std::chrono::duration<double> period = now - reportStart_;
  if (period.count() < kFrameReportSeconds) return;
  const int64_t drawn = engine_->framesDrawn();
  Log::Info("Frames in the last " + std::to_string(std::lround(period.count())) +
            " s: " + std::to_string(frame_ + 1 - reportFrames_) + " stepped, " +
            std::to_string(drawn - reportDrawn_) + " drawn");
  reportStart_ = now;
  reportFrames_ = frame_ + 1;
  reportDrawn_ = drawn;
}

void GameApp::OpenAudio() {
  std::string error;
  audio_ = platform_->OpenAudio(&error);
  if (audio_) {
    engine_->AttachAudio(audio_.get());
  } else {
    Log::Warning("Playing without sound: " + error);
  }
}

int GameApp::Finish() {
  if (finished_) return status_;
  finished_ = true;
  running_ = false;
  if (initialized_) {
    quit_ = engine_->quitRequested;
    if (options_.headless && renderer_) {
      // The last frame as it stands, without stepping the scene again.
      renderer_->Render(engine_->BuildDrawList());
    }
    if (!options_.screenshot.empty() && !engine_->SaveScreenshot(options_.screenshot)) {
      err_ << "quadrille: cannot write the screenshot " << options_.screenshot << "\n";
      status_ = 1;
    }
    if (const std::string& problem = store_->SaveProblem(); !problem.empty()) {
      // The player saw the notice; a script sees this.
      err_ << "quadrille: progress could not be saved: " << problem << "\n";
    }
    if (options_.summary) out_ << GameReport::Summary(*engine_) << "\n";
    finalState_ = GameReport::StateDump(*engine_);
    if (!options_.dumpState.empty()) {
      std::ofstream dump(options_.dumpState, std::ios::binary | std::ios::trunc);
      dump << finalState_ << "\n";
      if (!dump) {
        err_ << "quadrille: cannot write the state dump " << options_.dumpState << "\n";
        status_ = 1;
      }
    }
  }
  // The scene goes before what it was built on.
  player_.reset();
  engine_.reset();
  shell_.reset();
  text_.reset();
  audio_.reset();
  renderer_.reset();
  store_.reset();
  return status_;
}

PlatformEvents GameApp::PollEvents() {
  return platform_->PollEvents();
}

std::string GameApp::StateDump() const {
  if (engine_ && initialized_) return GameReport::StateDump(*engine_);
  return finalState_;
}

bool GameApp::Resting() const {
  if (options_.headless || options_.fixedDt || !engine_ || !running_) return false;
  const std::chrono::duration<double> still = std::chrono::steady_clock::now() - lastDrawn_;
  return still.count() >= kStillBeforeRest;
}

void GameApp::WaitForEvents(double seconds) {
  platform_->WaitForEvents(seconds);
}

int64_t GameApp::FramesDrawn() const {
  return engine_ ? engine_->framesDrawn() : 0;
}

int GameApp::PacedFrameRate() const {
  if (options_.headless || !engine_) return 0;
  return std::max(0, engine_->targetFrameRate);
}

}  // namespace quadrille
