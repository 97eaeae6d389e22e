// quadrille_levelprover: plays every level of the game's resources with the built-in player
// under several seeds and writes the proof table; a level that no seed wins is reported and
// makes the run fail.
//
//   quadrille_levelprover <game resources dir> <table file> [--seeds N] [--jobs N]
//                         [--only name,name...]
//
// The game's engine keeps a few things for the whole process (the engine being stepped, counters
// of draw and creation order), so games are not played on threads side by side: the prover forks
// worker processes, each plays its share of the games one after another and sends the results
// back through a pipe. --only plays just the named levels and prints their rows instead of
// writing the table.
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../levelmaker/GoalName.h"
#include "ProofGame.h"
#include "ProofTable.h"
#include "core/ConstValue.h"
#include "engine/ResourceLibrary.h"
#include "levels/CollectTarget.h"
#include "levels/DataGameContainer.h"
#include "levels/LevelData.h"
#include "levels/ScoreTimeTarget.h"

namespace {

namespace fs = std::filesystem;
using namespace quadrille;

constexpr const char* kUsage =
    "usage: quadrille_levelprover <game resources dir> <table file> [--seeds N] [--jobs N]\n"
    "                             [--only name,name...]\n"
    "  plays every level of <dir>/DataFile/Normal and <dir>/DataFile/Daily with the built-in\n"
    "  player under seeds 1..N (default 20) on as many processes as there are cores to run on,\n"
    "  and writes the table; exits 1 when a level is won under no seed\n";

int Usage(const std::string& problem) {
  std::cerr << "quadrille_levelprover: " << problem << "\n" << kUsage;
  return 2;
}

// The row is filled in two stages: ReadLevels sets its text columns, and main stores the games as
// the workers report them.
struct Level {
  std::string folder;  // "Normal" or "Daily"
  std::string name;
  int number = 0;
  ProofTable::Row row;
};

std::string Goals(const LevelData& level) {
  std::string text;
  for (const auto& target : level.targets) {
    if (!text.empty()) text += ", ";
    if (const auto* timed = dynamic_cast<const ScoreTimeTarget*>(target.get())) {
      text += "score " + std::to_string(timed->scoreRequest) + " in " +
              std::to_string(timed->timeRemain) + " s";
    } else if (const auto* collect = dynamic_cast<const CollectTarget*>(target.get())) {
      text +=
          std::string(GoalName(collect->collectID)) + " " + std::to_string(collect->numComplete);
      if (collect->collectID == ConstValue::WOOD_OBSTAIN_TARGET_ID) {
        // One fully frozen cell anywhere on the board is enough for the note; half-frozen cells do
        // not count.
        bool thick = false;
        for (const BoardLine& line : level.boardGame) {
          for (const BlockDataRef& cell : line)
            thick = thick || (cell && cell->blockStatus == BlockStatusType::FULL_FREEZE);
        }
        if (thick) text += " (two layers)";
      }
    }
  }
  return text;
}

// Appends one folder's levels in number order, so level_10 follows level_9 and not level_1. They
// are collected in a separate list first, so a file that cannot be read leaves the caller's list
// as it was.
bool ReadLevels(const fs::path& resources, const std::string& folder, std::vector<Level>& levels) {
  std::vector<TextAsset> files =
      ResourceLibrary((resources / "DataFile" / folder).string(), nullptr, nullptr).LoadAllText("");
  std::vector<Level> read;
  for (const TextAsset& file : files) {
    LevelData data;
    std::string error;
    const std::optional<int> number = DataGameContainer::LevelNumber(file.name);
    if (!number || !LevelData::ReadLevelText(file.text, data, &error)) {
      std::cerr << "quadrille_levelprover: " << folder << "/" << file.name
                << " cannot be read: " << error << "; run quadrille_levelmaker check\n";
      return false;
    }
    Level level;
    level.folder = folder;
    level.name = file.name;
    level.number = *number;
    level.row.level = file.name;
    level.row.board = std::string(EnumName(data.boardType));
    level.row.goals = Goals(data);
    read.push_back(std::move(level));
  }
  std::sort(read.begin(), read.end(),
            [](const Level& a, const Level& b) { return a.number < b.number; });
  levels.insert(levels.end(), read.begin(), read.end());
  return true;
}

// The --start value of a level; every daily level is played on the same day, which is given
// that level first (DailyLevel).
std::string StartOf(const Level& level) {
  if (level.folder == "Normal") return "level:" + std::to_string(level.number);
  return ProofGame::kDailyStart;
}

// The index in the daily list of a daily level, -1 for a numbered one.
int DailyLevel(const Level& level) {
  // File numbers start at 1 and the list index at 0, so daily_1 gives 0.
  return level.folder == "Normal" ? -1 : level.number - 1;
}

// Counts the cores this process may be scheduled on, not those of the machine: pinned to 2 cores
// of 16, it gives 2. If the mask cannot be read, one worker is used.
int CoresToRunOn() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

// One game to play: an index into the list of levels and a seed counted from 1.
struct Job {
  size_t level = 0;
  int seed = 0;
};

// Plays the jobs worker, worker + workers, ... and writes "job result moves score" lines.
[[noreturn]] void Work(const std::string& resources, const std::vector<Level>& levels,
                       const std::vector<Job>& jobs, size_t worker, size_t workers, int out) {
  // The process id keeps workers apart, and the job number below it gives each game a folder of
  // its own, since Play needs one that does not exist yet.
  const fs::path scratch =
      fs::temp_directory_path() / ("quadrille-levelprover-" + std::to_string(::getpid()));
  // With 3 workers and 8 jobs, worker 1 plays jobs 1, 4 and 7. Neighbouring jobs are mostly seeds
  // of the same level, so a slow level is shared out among the workers.
  for (size_t j = worker; j < jobs.size(); j += workers) {
    const Level& level = levels[jobs[j].level];
    const ProofGame::Result game =
        ProofGame::Play(resources, StartOf(level), static_cast<uint64_t>(jobs[j].seed),
                        (scratch / std::to_string(j)).string(), DailyLevel(level));
    std::string result = game.result;
    // The parent splits the line at whitespace, so a blank inside the result would shift the
    // numbers after it. "never ended" travels as "never_ended".
    for (char& c : result) {
      if (c == ' ' || c == '\n') c = '_';
    }
    const std::string line = std::to_string(j) + " " + result + " " + std::to_string(game.moves) +
                             " " + std::to_string(game.score) + "\n";
    // A write to a pipe may take only part of the line, so the loop goes on from where it stopped.
    // Giving up with status 1 lets the parent see the failure.
    for (size_t written = 0; written < line.size();) {
      const ssize_t n = ::write(out, line.data() + written, line.size() - written);
      if (n <= 0) ::_exit(1);
      written += static_cast<size_t>(n);
    }
  }
  // The _exit below runs no destructors or exit handlers, so the scratch folder has to be removed
  // explicitly first.
  std::error_code ec;
  fs::remove_all(scratch, ec);
  ::_exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2) return Usage("a resources folder and a table file are needed");
  const fs::path resources = args[0];
  const fs::path tableFile = args[1];
  int seeds = 20;
  int workers = CoresToRunOn();
  std::set<std::string> only;
  // Options come as name and value pairs, hence the step of two; a last name without a value is
  // refused.
  for (size_t i = 2; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return Usage(args[i] + " needs a value");
    const std::string& value = args[i + 1];
    // std::stoi throws both when there is no number to read and when it does not fit an int;
    // either way the usage text is shown.
    try {
      if (args[i] == "--seeds") {
        seeds = std::stoi(value);
      } else if (args[i] == "--jobs") {
        workers = std::stoi(value);
      } else if (args[i] == "--only") {
        std::stringstream names(value);
        for (std::string name; std::getline(names, name, ',');)
          only.insert(name);
      } else {
        return Usage("unknown option " + args[i]);
      }
    } catch (const std::exception&) {
      return Usage(args[i] + " needs a whole number");
    }
  }
  if (seeds < 1 || workers < 1) return Usage("--seeds and --jobs take a number from 1");

  std::vector<Level> levels;
  if (!ReadLevels(resources, "Normal", levels) || !ReadLevels(resources, "Daily", levels)) {
    return 1;
  }
  if (!only.empty()) {
    // Names are compared whole with the file names, and the remaining levels keep their order.
    std::erase_if(levels, [&](const Level& l) { return only.count(l.name) == 0; });
    if (levels.empty()) return Usage("--only names no level");
  }
  std::vector<Job> jobs;
  for (size_t l = 0; l < levels.size(); ++l) {
    // Results arrive in any order and are stored by seed, so every slot must exist beforehand.
    levels[l].row.games.resize(static_cast<size_t>(seeds));
    // Jobs run level by level: with 20 seeds, job 45 is the level at index 2 with seed 6.
    for (int seed = 1; seed <= seeds; ++seed)
      jobs.push_back({l, seed});
  }
  // More workers than jobs would have nothing to play. With no jobs the count becomes 0 and the
  // loops below are skipped.
  workers = std::min<int>(workers, static_cast<int>(jobs.size()));

  const auto started = std::chrono::steady_clock::now();
  std::vector<int> pipes;
  std::vector<pid_t> children;
  // Text still buffered at a fork is copied into the child and could be printed twice.
  std::cout.flush();
  std::cerr.flush();
  for (int w = 0; w < workers; ++w) {
    int ends[2];
    if (::pipe(ends) != 0) {
      std::perror("quadrille_levelprover: pipe");
      return 1;
    }
    const pid_t child = ::fork();
    if (child < 0) {
      std::perror("quadrille_levelprover: fork");
      return 1;
    }
    if (child == 0) {
      ::close(ends[0]);
      // The child inherits the read ends of the workers started before it and has no use for them.
      for (int earlier : pipes)
        ::close(earlier);
      // Work does not return, so a child never goes on into the parent's code below.
      Work(resources.string(), levels, jobs, static_cast<size_t>(w), static_cast<size_t>(workers),
           ends[1]);
    }
    ::close(ends[1]);
    // The parent's copy of the write end is closed by now, before the next fork, so only this
    // worker holds it and its exit brings end of file. Were another copy left open, the reading
    // loop would wait forever.
    pipes.push_back(ends[0]);
    children.push_back(child);
  }

  // Results as they come, from every worker.
  std::vector<std::string> pending(pipes.size());
  size_t done = 0;
  size_t open = pipes.size();
  while (open > 0) {
    std::vector<pollfd> polls;
    // A finished worker's entry is -1, which poll ignores. Keeping it in the list lets the index p
    // match pipes and pending alike.
    for (int fd : pipes)
      polls.push_back({fd, POLLIN, 0});
    // A signal can interrupt the wait; the list is then built again and polled anew.
    if (::poll(polls.data(), polls.size(), -1) < 0) continue;
    for (size_t p = 0; p < polls.size(); ++p) {
      // POLLHUP counts too, because a closed pipe with nothing left to read may report only that;
      // the read then returns 0 and retires it.
      if (pipes[p] < 0 || (polls[p].revents & (POLLIN | POLLHUP)) == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(pipes[p], buffer, sizeof buffer);
      if (n <= 0) {
        ::close(pipes[p]);
        pipes[p] = -1;
        --open;
        continue;
      }
      pending[p].append(buffer, static_cast<size_t>(n));
      // A read can end in the middle of a line or bring several, so only complete lines are taken
      // and the rest waits. "7 win 31 4" followed by "20" and a line end is read as job 7 with
      // score 420.
      for (size_t end; (end = pending[p].find('\n')) != std::string::npos;) {
        std::istringstream line(pending[p].substr(0, end));
        pending[p].erase(0, end + 1);
        size_t j = 0;
        ProofGame::Result game;
        line >> j >> game.result >> game.moves >> game.score;
        if (j < jobs.size()) {
          // The job number leads back to level and seed; seed 6 goes into slot 5.
          levels[jobs[j].level].row.games[static_cast<size_t>(jobs[j].seed - 1)] = game;
          ++done;
        }
      }
    }
  }
  bool workersFailed = false;
  // Waiting comes after the pipes are drained: a worker blocked on a full pipe would otherwise
  // never exit.
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status means something only after a normal exit, so a worker ended by a signal is
    // caught by the first test.
    workersFailed = workersFailed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // A lost game would keep its default Result and look like a game not won, so no table is written
  // unless all results came in.
  if (workersFailed || done != jobs.size()) {
    std::cerr << "quadrille_levelprover: " << jobs.size() - done << " of " << jobs.size()
              << " games were lost with their worker\n";
    return 1;
  }

  std::vector<std::pair<std::string, std::vector<ProofTable::Row>>> folders;
  std::vector<std::string> unwon;
  for (const Level& level : levels) {
    // A new section starts when the folder changes. This gives one section per folder because the
    // Normal levels were all read before the Daily ones.
    if (folders.empty() || folders.back().first != level.folder)
      folders.push_back({level.folder, {}});
    folders.back().second.push_back(level.row);
    if (ProofTable::Wins(level.row) == 0) unwon.push_back(level.folder + "/" + level.name);
  }
  if (only.empty()) {
    std::ofstream table(tableFile, std::ios::binary | std::ios::trunc);
    ProofTable::Write(table, folders, seeds);
    // A file that could not be opened also ends up here, since the stream stays in its failed
    // state.
    if (!table) {
      std::cerr << "quadrille_levelprover: cannot write " << tableFile.string() << "\n";
      return 1;
    }
  } else {
    // The table file is left untouched here, though its argument is still required.
    ProofTable::Write(std::cout, folders, seeds);
  }
  std::fprintf(stderr, "quadrille_levelprover: %zu games of %zu levels on %d processes in %.1f s\n",
               jobs.size(), levels.size(), workers, seconds);
  for (const std::string& name : unwon)
    std::cerr << name << ": won under no seed\n";
  // The table has already been written or printed by now, so an unwon level changes only the exit
  // code.
  return unwon.empty() ? 0 : 1;
}
