// Runs the game as the command line asks: finds the resources, opens the store, the window (or
// none), builds the scene and drives the frame loop until the game quits or the frame count is
// reached.
#pragma once

#include <ostream>
#include <string>

#include "app/CommandLineOptions.h"

namespace quadrille {

class GameApp {
 public:
  // argv0 helps find the resources beside the binary. Returns the process exit status.
  static int Run(const CommandLineOptions& options, const std::string& argv0, std::ostream& out,
                 std::ostream& err);

  // The resources folder to use: the given one, else "resources" beside the binary, else the
  // build tree's. Empty when none is found.
  static std::string FindResources(const std::string& given, const std::string& argv0);
  // Empty when the folder can serve as the game's resources, else what is wrong with it.
  static std::string CheckResources(const std::string& folder);
};

}  // namespace quadrille
