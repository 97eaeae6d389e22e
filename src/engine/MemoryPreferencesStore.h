// A preferences store that lives in memory only: for tests, and for runs that must keep nothing
// (or cannot, when the data folder is unusable). Values are typed as in the file store: GetInt on
// a string value, or GetString on an int value, returns the default.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/IPreferencesStore.h"

namespace quadrille {

class MemoryPreferencesStore final : public IPreferencesStore {
 public:
  int GetInt(const std::string& key, int defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  bool HasKey(const std::string& key) override;

  bool SetInt(const std::string& key, int value) override;
  bool SetString(const std::string& key, const std::string& value) override;
  bool DeleteKey(const std::string& key) override;

 private:
  std::map<std::string, std::variant<int, std::string>, std::less<>> values;
};

}  // namespace quadrille
