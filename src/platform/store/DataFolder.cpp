// The default data folder; what it implements and what not: DataFolder.h.

#include "platform/store/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace quadrille {
namespace {

// Copies the value, since a later change to the environment may overwrite what getenv points to.
std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace

std::string DefaultDataFolder() {
  return DefaultDataFolder(Environment("XDG_DATA_HOME"), Environment("HOME"));
}

std::string DefaultDataFolder(const std::optional<std::string>& xdgDataHome,
                              const std::optional<std::string>& home) {
  namespace fs = std::filesystem;
  // A relative value such as "data" is passed over for HOME, as it would name a different folder
  // from each working directory.
  if (xdgDataHome && !xdgDataHome->empty() && xdgDataHome->front() == '/') {
    return (fs::path(*xdgDataHome) / "quadrille").string();
  }
  if (home && !home->empty()) return (fs::path(*home) / ".local/share/quadrille").string();
  // Relative, so the folder found depends on where the game is started.
  return ".quadrille-data";
}

}  // namespace quadrille
