// The current engine's preferences store: every bit of player progress lives here.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/IPreferencesStore.h"

namespace quadrille {

class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0) {
    return Engine::Current().prefs().GetInt(key, defaultValue);
  }
  static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return Engine::Current().prefs().GetString(key, defaultValue);
  }
  static bool HasKey(const std::string& key) { return Engine::Current().prefs().HasKey(key); }
  static bool SetInt(const std::string& key, int value) {
    return Engine::Current().prefs().SetInt(key, value);
  }
  static bool SetString(const std::string& key, const std::string& value) {
    return Engine::Current().prefs().SetString(key, value);
  }
  static bool DeleteKey(const std::string& key) { return Engine::Current().prefs().DeleteKey(key); }
};

}  // namespace quadrille
