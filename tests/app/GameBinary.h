// Runs the game binary as a script would: its exit status and what it wrote to standard output
// and standard error.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace quadrille::testing {

struct GameBinaryRun {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out;
  std::string err;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A run still going after this long is hung: it is killed, and its status says so (128 + 9).
constexpr std::chrono::seconds kHungAfter{120};

// This process's environment with the changes made: an entry NAME= unsets NAME, NAME=value sets
// it.
inline std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e)
    environment.emplace_back(*e);
  for (const std::string& change : changes) {
    const std::string name = change.substr(0, change.find('=') + 1);
    std::erase_if(environment, [&](const std::string& e) { return e.rfind(name, 0) == 0; });
    if (change.size() > name.size()) environment.push_back(change);
  }
  return environment;
}

// Runs QUADRILLE_GAME_BINARY with args and the environment changes of env (see
// ChangedEnvironment), its output gathered in files under scratch.
inline GameBinaryRun RunGameBinary(const std::vector<std::string>& args,
                                   const std::filesystem::path& scratch,
                                   const std::vector<std::string>& env = {}) {
  std::filesystem::create_directories(scratch);
  std::vector<std::string> environment = ChangedEnvironment(env);
  std::vector<char*> envp;
  for (std::string& e : environment)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string binary = QUADRILLE_GAME_BINARY;
  std::vector<std::string> argsCopy = args;
  std::vector<char*> argv{binary.data()};
  for (std::string& a : argsCopy)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string outPath = (scratch / "out").string();
  const std::string errPath = (scratch / "err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  GameBinaryRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    const auto giveUp = std::chrono::steady_clock::now() + kHungAfter;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > giveUp) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadWholeFile(outPath);
  run.err = ReadWholeFile(errPath);
  return run;
}

}  // namespace quadrille::testing
