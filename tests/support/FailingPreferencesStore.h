// A preferences store in memory whose commits can be made to fail, as a full disk or a vanished
// data folder makes the file store fail: while failing, every change and every batch returns
// false, keeps nothing and reports the given reason; the first commit after it recovers clears
// the reason. It counts the changes tried, so a test can see that every later set retries.
#pragma once

#include <string>
#include <utility>

#include "engine/MemoryPreferencesStore.h"

namespace quadrille::testing {

class FailingPreferencesStore final : public IPreferencesStore {
 public:
  MemoryPreferencesStore kept;
  int changesTried = 0;

  void FailWith(std::string reason) { failure_ = std::move(reason); }
  void Recover() { failure_.clear(); }

  int GetInt(const std::string& key, int defaultValue) override {
    return kept.GetInt(key, defaultValue);
  }
  std::string GetString(const std::string& key, const std::string& defaultValue) override {
    return kept.GetString(key, defaultValue);
  }
  bool HasKey(const std::string& key) override { return kept.HasKey(key); }
  StoredType GetStoredType(const std::string& key) override { return kept.GetStoredType(key); }

  bool SetInt(const std::string& key, int value) override {
    return Change([&] { kept.SetInt(key, value); });
  }
  bool SetString(const std::string& key, const std::string& value) override {
    return Change([&] { kept.SetString(key, value); });
  }
  bool DeleteKey(const std::string& key) override {
    return Change([&] { kept.DeleteKey(key); });
  }
  bool CopyKey(const std::string& from, const std::string& to) override {
    return Change([&] { kept.CopyKey(from, to); });
  }

  void BeginBatch() override { ++depth_; }
  bool EndBatch() override {
    if (depth_ > 0) --depth_;
    return depth_ > 0 || Commit();
  }
  const std::string& SaveProblem() const override { return problem_; }

 private:
  template <typename Apply>
  bool Change(Apply&& apply) {
    ++changesTried;
    if (!failure_.empty()) {
      problem_ = failure_;
      return false;
    }
    apply();
    return depth_ > 0 || Commit();
  }
  bool Commit() {
    if (!failure_.empty()) {
      problem_ = failure_;
      return false;
    }
    problem_.clear();
    return true;
  }

  std::string failure_;
  std::string problem_;
  int depth_ = 0;
};

}  // namespace quadrille::testing
