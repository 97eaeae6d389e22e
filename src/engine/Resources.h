// The shipped resources of the current engine: texts, sprites and sounds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ResourceLibrary.h"

namespace quadrille {

// Forwards each static call to the resource library of whichever engine is current at that moment,
// so game code needs no reference to either. It keeps nothing itself; an engine must be current
// when it is called, and the returned sprite and clip pointers belong to that engine's library and
// last only as long as it does.
class Resources {
 public:
  static std::optional<std::string> LoadText(const std::string& path) {
    return Engine::Current().resources().LoadText(path);
  }
  static std::optional<std::string> LoadTextIfPresent(const std::string& path) {
    return Engine::Current().resources().LoadTextIfPresent(path);
  }
  static std::vector<TextAsset> LoadAllText(const std::string& folder,
                                            std::vector<std::string>* unreadable = nullptr) {
    return Engine::Current().resources().LoadAllText(folder, unreadable);
  }
  static const Sprite* GetSprite(const std::string& name) {
    return Engine::Current().resources().GetSprite(name);
  }
  static const AudioClip* GetClip(const std::string& name) {
    return Engine::Current().resources().GetClip(name);
  }
};

}  // namespace quadrille
