// Builds the game's one scene at start-up: every object, component and link between them, from
// the data in resources/Scene/ and the layout code of the builders beside this one.
#pragma once

#include <string>

namespace quadrille {

class Engine;

struct SceneOptions {
  // The game to start: "challenge", "level:N" or "daily:YYYY-MM-DD", or "calendar" to open the
  // calendar; empty to open on the menu.
  std::string start;
  // "offline": rewarded videos are short reward breaks; "none": no rewarded videos at all.
  std::string ads = "offline";
};

class SceneBuilder {
 public:
  // False, with a message naming the file and the field, when scene data is broken.
  static bool Build(Engine& engine, const SceneOptions& options, std::string* error);
};

}  // namespace quadrille
