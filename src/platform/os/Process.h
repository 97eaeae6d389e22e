// The running process as the operating system sees it: its environment, where its executable
// lies, and ending it at once.
#pragma once

#include <optional>
#include <string>

namespace quadrille {

class Process {
 public:
  // The environment variable's value; nullopt when it is unset.
  static std::optional<std::string> Environment(const char* name);

  // The folder holding the running executable, read from /proc/self/exe; where that cannot be
  // read (no /proc), the folder of argv0 taken from the current folder.
  static std::string ExecutableFolder(const std::string& argv0);

  // Ends the process at once with SIGKILL, as a crash would: nothing is flushed or closed.
  [[noreturn]] static void KillNow();
};

}  // namespace quadrille
