// What the player (or a test) asked for on the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quadrille {

struct CommandLineOptions {
  bool headless = false;
  std::optional<int64_t> frames;  // stop after this many frames
  bool fixedDt = false;           // every frame lasts 1/60 s (always so when headless)
  std::optional<uint64_t> seed;
  std::string today;      // YYYY-MM-DD, empty for the machine's date
  std::string dataDir;    // empty for the default data folder
  std::string resources;  // empty: found beside the binary
  int windowWidth = 540;
  int windowHeight = 960;
  std::string screenshot;
  bool log = false;

  // Game options.
  std::string start;  // "challenge", "level:N" or "daily:YYYY-MM-DD"
  bool autoplay = false;
  bool keys = false;  // the built-in player plays with the keys instead of the pointer
  std::optional<int> moves;
  bool summary = false;
  std::string dumpState;
  std::string ads = "offline";  // "offline" (the reward break) or "none"
};

}  // namespace quadrille
