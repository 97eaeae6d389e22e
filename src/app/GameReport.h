// What a run tells at its end: the one-line summary (--summary) and the state dump
// (--dump-state), read from the live scene.
#pragma once

#include <cstdint>
#include <string>

namespace quadrille {

class Engine;

class GameReport {
 public:
  // {"mode":…,"level":…,"result":…,"moves":…,"score":…,"bestScore":…,"linesCleared":…,
  //  "gold":…,"frames":…} on one line.
  static std::string Summary(Engine& engine);
  // The game state as one JSON object (pretty-printed).
  static std::string StateDump(Engine& engine);
};

}  // namespace quadrille
