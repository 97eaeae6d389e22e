// The key-value store that keeps every bit of player progress. A set is durable when it returns
// true: a process killed right after loses nothing that had been set.
#pragma once

#include <string>

namespace quadrille {

class IPreferencesStore {
 public:
  virtual ~IPreferencesStore() = default;

  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual bool HasKey(const std::string& key) = 0;

  // False (and a logged error) when the value could not be stored; the old value then stands.
  virtual bool SetInt(const std::string& key, int value) = 0;
  virtual bool SetString(const std::string& key, const std::string& value) = 0;
  virtual bool DeleteKey(const std::string& key) = 0;
};

}  // namespace quadrille
