// Whole-game figures. The game binary started headless for one frame, as a player's machine
// would start it (resources loaded, store opened, scene built, one frame simulated). The game's
// own scene played by the built-in player in this process, for the frame rate and the heap after
// a number of moves: the cost of a frame must not grow with the length of play.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "engine/Engine.h"
#include "engine/MemoryPreferencesStore.h"
#include "gameflow/GameManager.h"
#include "gameflow/GameOverPopup.h"
#include "scene/SceneBuilder.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"

extern char** environ;

namespace {

using namespace quadrille;

// Runs the binary with the given arguments and waits for it; false when it fails.
bool RunGame(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string binary = QUADRILLE_GAME_BINARY;
  argv.push_back(binary.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
  if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return false;
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the binary with the given arguments, its standard output kept in outPath; the processor
// time it used (user and system) and its peak resident memory. False when it fails.
struct ProcessCost {
  double cpuSeconds = 0;
  double maxRssMB = 0;
};
bool RunGameMeasured(const std::vector<std::string>& args, const std::string& outPath,
                     ProcessCost& cost) {
  std::vector<char*> argv;
  std::string binary = QUADRILLE_GAME_BINARY;
  argv.push_back(binary.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  cost.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  cost.maxRssMB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // reported in kilobytes
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Starts the game with the arguments (the first is the binary), its standard output thrown away
// and its standard error, where its log goes, on a pipe. The pipe's read end, or -1 when the game
// could not be started.
int SpawnWithLog(std::vector<std::string>& args, pid_t& pid) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return -1;
  }
  return pipeEnds[0];
}

// Start-up to the menu's first frame, headless: the whole process, from spawn to exit.
void BM_HeadlessOneFrame(benchmark::State& state) {
  const std::string dataDir =
      (std::filesystem::temp_directory_path() / ("quadrille-bench-" + std::to_string(getpid())))
          .string();
  const std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir", dataDir};
  if (!RunGame(args)) {  // the first run creates the store, as a first start would
    state.SkipWithError("the game did not run");
    return;
  }
  for (auto _ : state) {
    if (!RunGame(args)) {
      state.SkipWithError("the game did not run");
      break;
    }
  }
  std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_HeadlessOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The game opened in a window, to its first presented frame: the time from starting the
// process until the game logs that the frame is on screen (it opens the audio device only after
// that). Needs a display, such as Xvfb (xvfb-run -a); skipped without one.
void BM_FirstWindowFrame(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    state.SkipWithError("no display (run under xvfb-run -a)");
    return;
  }
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("quadrille-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string dataDir = (dir / "data").string();
  std::vector<std::string> args = {QUADRILLE_GAME_BINARY, "--frames", "2", "--log",
                                   "--data-dir",          dataDir};
  double totalMs = 0;
  double reportedMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int logPipe = SpawnWithLog(args, pid);
    if (logPipe < 0) {
      state.SkipWithError("the game did not start");
      break;
    }
    // Reads the log as it comes, until the line that says the frame is shown.
    const std::string marker = "First frame presented after ";
    std::string log;
    double shownMs = -1;
    char buffer[4096];
    for (ssize_t n; shownMs < 0 && (n = read(logPipe, buffer, sizeof buffer)) > 0;) {
      log.append(buffer, static_cast<size_t>(n));
      if (const size_t at = log.find(marker); at != std::string::npos) {
        shownMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        reportedMs += std::atof(log.c_str() + at + marker.size());
      }
    }
    while (read(logPipe, buffer, sizeof buffer) > 0) {
    }
    close(logPipe);
    int status = 0;
    waitpid(pid, &status, 0);
    if (shownMs < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game showed no frame");
      break;
    }
    totalMs += shownMs;
  }
  std::filesystem::remove_all(dir);
  const double runs = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["firstFrameMs"] = totalMs / runs;
  state.counters["reportedByGameMs"] = reportedMs / runs;
}
BENCHMARK(BM_FirstWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Processor seconds (user and system) a running process has used so far, from /proc; -1 when
// it cannot be read.
double ProcessCpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The name (field 2) may hold spaces; the fields after it are counted from its closing ')'.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index == 14 || index == 15) ticks += std::atof(field.c_str());  // utime, stime
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// An idle window: the game opened in a window (the real desktop loop) and left alone, on the
// menu, in the endless challenge, in a timed level whose clock shows the seconds (its tutorial
// played first, headless, by the built-in player) and in a new player's tutorial, whose hand
// moves all the time. The game's
// log reports every 10 s how many frames it stepped and drew; the first period holds the start
// and the background coming to rest, the second is measured: the processor time the process
// used in it (as a share of one core) and the frames it drew and stepped a second. Needs a
// display, such as Xvfb (xvfb-run -a); skipped without one.
void BM_IdleWindow(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    state.SkipWithError("no display (run under xvfb-run -a)");
    return;
  }
  const char* starts[] = {"", "challenge", "level:1", "level:1"};
  const std::string start = starts[state.range(0)];
  const bool tutorial = state.range(0) == 3;
  state.SetLabel(start.empty() ? "menu" : tutorial ? "tutorial" : start);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("quadrille-bench-" + std::to_string(getpid()));
  std::vector<std::string> args = {QUADRILLE_GAME_BINARY, "--log", "--data-dir",
                                   (dir / "data").string()};
  if (!start.empty()) args.insert(args.end(), {"--start", start});
  const std::string marker = "Frames in the last ";
  double cpuShare = 0;
  double drawnPerSecond = 0;
  double steppedPerSecond = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // A returning player's level: the tutorial (a few hundred frames) and some of the level
    // played, so the window opens on the level in progress with its clock running.
    if (start == "level:1" && !tutorial &&
        !RunGame({"--headless", "--data-dir", (dir / "data").string(), "--start", "level:1",
                  "--autoplay", "--frames", "900", "--seed", "1"})) {
      state.SkipWithError("the tutorial could not be played first");
      break;
    }
    pid_t pid = 0;
    const int logPipe = SpawnWithLog(args, pid);
    if (logPipe < 0) {
      state.SkipWithError("the game did not start");
      break;
    }
    // Reads the log line by line; the processor time is read as each report arrives, so both
    // figures cover the same period.
    std::string pending;
    int reports = 0;
    double cpuAtFirst = 0;
    char buffer[4096];
    for (ssize_t n; reports < 2 && (n = read(logPipe, buffer, sizeof buffer)) > 0;) {
      pending.append(buffer, static_cast<size_t>(n));
      for (size_t end; reports < 2 && (end = pending.find('\n')) != std::string::npos;) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        const size_t at = line.find(marker);
        if (at == std::string::npos) continue;
        const double cpu = ProcessCpuSeconds(pid);
        if (++reports == 1) {
          cpuAtFirst = cpu;
          continue;
        }
        double seconds = 0, stepped = 0, drawn = 0;
        if (std::sscanf(line.c_str() + at + marker.size(), "%lf s: %lf stepped, %lf drawn",
                        &seconds, &stepped, &drawn) == 3 &&
            seconds > 0) {
          cpuShare = 100.0 * (cpu - cpuAtFirst) / seconds;
          drawnPerSecond = drawn / seconds;
          steppedPerSecond = stepped / seconds;
        }
      }
    }
    kill(pid, SIGTERM);  // SDL turns it into a quit: the game closes as a player would close it
    while (read(logPipe, buffer, sizeof buffer) > 0) {
    }
    close(logPipe);
    int status = 0;
    waitpid(pid, &status, 0);
    if (reports < 2) {
      state.SkipWithError("the game reported no idle period");
      break;
    }
  }
  std::filesystem::remove_all(dir);
  state.counters["cpuPercentOfCore"] = cpuShare;
  state.counters["framesDrawnPerS"] = drawnPerSecond;
  state.counters["framesSteppedPerS"] = steppedPerSecond;
}
BENCHMARK(BM_IdleWindow)->DenseRange(0, 3)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The whole binary playing the challenge headless for state.range(0) moves on its real store:
// frames per second of processor time (the store's waits for the disk are not counted) and the
// peak resident memory.
void BM_HeadlessAutoplayProcess(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("quadrille-bench-" + std::to_string(getpid()));
  const std::string out = (dir / "summary.json").string();
  const std::string moves = std::to_string(state.range(0));
  ProcessCost cost;
  int64_t frames = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (!RunGameMeasured({"--headless", "--start", "challenge", "--autoplay", "--moves", moves,
                          "--summary", "--seed", "7", "--data-dir", (dir / "data").string()},
                         out, cost)) {
      state.SkipWithError("the game did not run");
      break;
    }
    std::ifstream summary(out);
    std::string line;
    std::getline(summary, line);
    const size_t at = line.find("\"frames\":");
    if (at != std::string::npos) frames = std::atoll(line.c_str() + at + 9);
  }
  std::filesystem::remove_all(dir);
  state.counters["frames/cpu-s"] =
      cost.cpuSeconds > 0 ? static_cast<double>(frames) / cost.cpuSeconds : 0;
  state.counters["maxRssMB"] = cost.maxRssMB;
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_HeadlessAutoplayProcess)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The endless challenge in the game's own scene, headless, on a store that keeps nothing (so
// the disk's speed is not measured), played by the built-in player through pointer input. A
// game that ends is played again from the game-over popup, so play goes on for any length.
class AutoplayRun {
 public:
  AutoplayRun() : engine_(Services(store_), Options()) {
    std::string error;
    if (!SceneBuilder::Build(engine_, SceneOptions{"challenge"}, &error)) failure_ = error;
    player_ = std::make_unique<AutoPlayer>(engine_);
  }

  const std::string& failure() const { return failure_; }
  // Placements settled, over every game played.
  int moves() const { return GameManager::Instance()->GetMovesSettled(); }
  int games() const { return games_; }
  const Engine& engine() const { return engine_; }

  void Frame() {
    GameManager& game = *GameManager::Instance();
    if (game.IsGameOver() && game.IsGameOverShown()) Replay();
    engine_.Frame(1.0f / 60.0f, player_->NextEvents());
  }
  // False when no move settles for a long while (a stuck game).
  bool PlayUntilMoves(int moves) {
    int lastMoves = this->moves();
    int quiet = 0;
    while (this->moves() < moves) {
      Frame();
      if (this->moves() != lastMoves) {
        lastMoves = this->moves();
        quiet = 0;
      } else if (++quiet > kStuckFrames) {
        return false;
      }
    }
    return true;
  }

 private:
  static constexpr int kStuckFrames = 60 * 60;  // a minute of play without a move

  static EngineServices Services(MemoryPreferencesStore& store) {
    EngineServices services;
    services.prefs = &store;
    return services;
  }
  static EngineOptions Options() {
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_BENCH_RESOURCES;
    options.seed = 7;
    return options;
  }
  void Replay() {
    auto* popup = dynamic_cast<GameOverPopup*>(
        PopupManager::Exists() ? PopupManager::Instance()->GetPopupById(PopupIds::GAME_OVER)
                               : nullptr);
    if (popup == nullptr || !popup->isShowing || popup->isPlayingAnimation) return;
    popup->OnEventReplay();
    player_ = std::make_unique<AutoPlayer>(engine_);
    ++games_;
  }

  MemoryPreferencesStore store_;
  Engine engine_;
  std::unique_ptr<AutoPlayer> player_;
  std::string failure_;
  int games_ = 1;
};

size_t HeapInUse() {
  return mallinfo2().uordblks;
}

// Frames per second of play after state.range(0) moves, and how much the heap in use grew from
// the 100th move to then. Each iteration is one frame.
void BM_AutoplayFramesAfterMoves(benchmark::State& state) {
  AutoplayRun run;
  if (!run.failure().empty()) {
    state.SkipWithError(run.failure().c_str());
    return;
  }
  const int moves = static_cast<int>(state.range(0));
  if (!run.PlayUntilMoves(100)) {
    state.SkipWithError("the game stopped making moves");
    return;
  }
  const size_t heapAt100 = HeapInUse();
  if (!run.PlayUntilMoves(moves)) {
    state.SkipWithError("the game stopped making moves");
    return;
  }
  const size_t heapAtMoves = HeapInUse();
  for (auto _ : state)
    run.Frame();
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["heapGrowthKB"] =
      (static_cast<double>(heapAtMoves) - static_cast<double>(heapAt100)) / 1024.0;
  state.counters["heapMB"] = static_cast<double>(heapAtMoves) / (1024.0 * 1024.0);
  state.counters["games"] = run.games();
  // What the scene holds then: it should have stopped growing after the first moves.
  state.counters["components"] = static_cast<double>(run.engine().allComponents().size());
  state.counters["routines"] = static_cast<double>(run.engine().pendingRoutineCount());
}
// 20,000 frames: some 430 moves at about 46 frames a move.
BENCHMARK(BM_AutoplayFramesAfterMoves)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
