/*
 * Asks the C library and /proc about the running process and can end it; the calls share no state.
 */
#include "platform/os/Process.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quadrille {

std::optional<std::string> Process::Environment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing is not unset: it comes back as an empty string.
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string Process::ExecutableFolder(const std::string& argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) self = fs::absolute(argv0, ec);
  return self.parent_path().string();
}

void Process::KillNow() {
  std::raise(SIGKILL);
  std::abort();  // SIGKILL cannot be caught, so this is never reached
}

}  // namespace quadrille
