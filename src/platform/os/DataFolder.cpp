// The default data folder; what it implements and what not: DataFolder.h.

#include "platform/os/DataFolder.h"

#include <filesystem>

#include "platform/os/Process.h"

namespace quadrille {

std::string DefaultDataFolder() {
  return DefaultDataFolder(Process::Environment("XDG_DATA_HOME"), Process::Environment("HOME"));
}

std::string DefaultDataFolder(const std::optional<std::string>& xdgDataHome,
                              const std::optional<std::string>& home) {
  namespace fs = std::filesystem;
  // The empty test must precede front(), which is undefined on an empty string. "/data" gives
  // "/data/quadrille", while "data" is passed over and HOME decides.
  if (xdgDataHome && !xdgDataHome->empty() && xdgDataHome->front() == '/') {
    return (fs::path(*xdgDataHome) / "quadrille").string();
  }
  if (home && !home->empty()) return (fs::path(*home) / ".local/share/quadrille").string();
  // Being relative, this names a different folder whenever the game starts from another one.
  return ".quadrille-data";
}

}  // namespace quadrille
