// A preferences store that lives in memory only: for tests, and for runs that must keep nothing
// (or cannot, when the data folder is unusable). Values are typed as in the file store: GetInt on
// a string value, or GetString on an int value, returns the default. Every commit succeeds; a
// store standing in for an unusable data folder is made with the reason, which it reports as
// its save problem for as long as it lives.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>

#include "engine/IPreferencesStore.h"

namespace quadrille {

class MemoryPreferencesStore final : public IPreferencesStore {
 public:
  MemoryPreferencesStore() = default;
  explicit MemoryPreferencesStore(std::string saveProblem) : saveProblem_(std::move(saveProblem)) {}

  int GetInt(const std::string& key, int defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  bool HasKey(const std::string& key) override;
  StoredType GetStoredType(const std::string& key) override;

  bool SetInt(const std::string& key, int value) override;
  bool SetString(const std::string& key, const std::string& value) override;
  bool DeleteKey(const std::string& key) override;
  bool CopyKey(const std::string& from, const std::string& to) override;

  // Memory keeps every set at once, so a batch only has to be counted.
  void BeginBatch() override { ++batchDepth_; }
  bool EndBatch() override;
  const std::string& SaveProblem() const override { return saveProblem_; }

 private:
  std::map<std::string, std::variant<int, std::string>, std::less<>> values;
  std::string saveProblem_;
  int batchDepth_ = 0;
};

}  // namespace quadrille
