// The preferences store that keeps player progress in the browser. Every key is read into
// memory before the game starts (the page waits for the browser's storage to open), reads are
// answered from memory, and every set, and every outermost batch, is handed to the browser at
// once as one IndexedDB transaction of its own with strict durability, so a killed browser keeps
// what the game had set.
//
// Values keep their kind: an integer is stored as a number and a string as a string; GetInt on
// a string (or GetString on a number) returns the default, as in the desktop store.
//
// Where IndexedDB cannot be had (a browser that refuses it, a private window), the store falls
// back to localStorage, one key holding every value so that a batch is still kept whole; where
// neither can be had, to memory alone. Each fallback is logged (and warned on the console);
// memory alone is also the store's save problem, so the game's save notice shows that nothing
// is kept.
//
// Implements: IPreferencesStore over IndexedDB, localStorage or memory, batches as single
// transactions, the save problem of the last commit that failed (a full quota, storage closed
// by the browser).
// Does not: wait for a commit to reach the disk before a set returns (the browser completes it
// moments later; a set returns false only while the last commit is known to have failed), share
// one store safely between two tabs (the last commit wins), or store other kinds than int and
// text.
#pragma once

#include <map>
#include <string>

#include "engine/IPreferencesStore.h"

namespace quadrille {

class WebPreferencesStore final : public IPreferencesStore {
 public:
  // Where the values are kept.
  enum class Storage { Memory, LocalStorage, IndexedDb };

  // Takes over what the page has read from the browser's storage.
  WebPreferencesStore();

  Storage storage() const { return storage_; }

  int GetInt(const std::string& key, int defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  bool HasKey(const std::string& key) override;
  StoredType GetStoredType(const std::string& key) override;

  bool SetInt(const std::string& key, int value) override;
  bool SetString(const std::string& key, const std::string& value) override;
  // Deleting a key that is not there succeeds.
  bool DeleteKey(const std::string& key) override;
  bool CopyKey(const std::string& from, const std::string& to) override;

  void BeginBatch() override;
  bool EndBatch() override;
  const std::string& SaveProblem() const override;

 private:
  struct Value {
    StoredType type = StoredType::None;
    int number = 0;
    std::string text;
  };

  // Hands the changes gathered so far to the browser, unless a batch is open.
  bool Commit();

  std::map<std::string, Value, std::less<>> values_;
  Storage storage_ = Storage::Memory;
  int batchDepth_ = 0;
  // The save problem as last read from the page, and the version of it that was read.
  mutable std::string problem_;
  mutable int problemVersion_ = -1;
  std::string memoryProblem_;  // set when nothing can be kept
};

}  // namespace quadrille
