// The current engine's preferences store: every bit of player progress lives here.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/IPreferencesStore.h"
#include "engine/Log.h"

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
  // A saved text that cannot be used is kept under its key with this suffix, never overwritten
  // by the fresh record that replaces it.
  static constexpr const char* kUnreadableSuffix = ".unreadable";
  // The text stored under `key`, "" when there is none. A value of another kind where a text
  // belongs (an integer, a blob) is copied as it is to key + kUnreadableSuffix, logged, and read
  // as "": the fresh text the game then writes over it loses nothing.
  static std::string GetText(const std::string& key) {
    IPreferencesStore& store = Engine::Current().prefs();
    const IPreferencesStore::StoredType type = store.GetStoredType(key);
    if (type == IPreferencesStore::StoredType::Text) return store.GetString(key, "");
    if (type != IPreferencesStore::StoredType::None) {
      const std::string aside = key + kUnreadableSuffix;
      Log::Error("The saved value of \"" + key + "\" is not a text; it is kept as \"" + aside +
                 "\" and a fresh one begins");
      store.CopyKey(key, aside);
    }
    return "";
  }
  static bool SetInt(const std::string& key, int value) {
    return Engine::Current().prefs().SetInt(key, value);
  }
  static bool SetString(const std::string& key, const std::string& value) {
    return Engine::Current().prefs().SetString(key, value);
  }
  static bool DeleteKey(const std::string& key) { return Engine::Current().prefs().DeleteKey(key); }
  // Why progress cannot be saved just now; empty while saving works.
  static const std::string& SaveProblem() { return Engine::Current().prefs().SaveProblem(); }
};

}  // namespace quadrille
