// Whole-process figures: the game binary started headless for one frame, as a player's machine
// would start it (resources loaded, store opened, scene built, one frame simulated).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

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

}  // namespace

BENCHMARK_MAIN();
