// Where the game keeps the player's files when --data-dir does not say: the XDG data folder.
//
// Implements: the XDG rules for the data folder from XDG_DATA_HOME and HOME.
// Does not: create the folder (the store does), or know other systems' places for player files.
#pragma once

#include <optional>
#include <string>

namespace quadrille {

// The default data folder for this process's environment (XDG_DATA_HOME and HOME).
std::string DefaultDataFolder();

// The same rules, given the two variables (nullopt when unset), so they can be checked without
// touching the environment: $XDG_DATA_HOME/quadrille when it is set and absolute (the XDG rules
// say to ignore a relative one), else $HOME/.local/share/quadrille, else .quadrille-data in the
// current folder. An empty variable counts as unset.
std::string DefaultDataFolder(const std::optional<std::string>& xdgDataHome,
                              const std::optional<std::string>& home);

}  // namespace quadrille
