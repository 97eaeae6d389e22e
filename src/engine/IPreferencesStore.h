// The key-value store that keeps every bit of player progress. A set is durable when it returns
// true: a process killed right after loses nothing that had been set.
#pragma once

#include <string>

namespace quadrille {

class IPreferencesStore {
 public:
  // What a key holds: nothing, an integer, a text, or a value of another kind (a blob, a real)
  // that no getter returns and that only a hand-edited or damaged store can hold.
  enum class StoredType { None, Int, Text, Other };

  virtual ~IPreferencesStore() = default;

  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual StoredType GetStoredType(const std::string& key) = 0;

  // False (and a logged error) when the value could not be stored durably. The old value then
  // stands, except when the store's file vanished under it: the open store keeps the value and
  // writes it back with everything else once its folder returns.
  virtual bool SetInt(const std::string& key, int value) = 0;
  virtual bool SetString(const std::string& key, const std::string& value) = 0;
  virtual bool DeleteKey(const std::string& key) = 0;
  // Copies the value of `from`, of whatever kind and byte for byte, to `to`. Copying a key
  // that is not there succeeds and leaves `to` as it was.
  virtual bool CopyKey(const std::string& from, const std::string& to) = 0;

  // The sets between BeginBatch and its EndBatch are one transaction: a kill or a failure keeps
  // all of them or none. Batches nest; the outermost EndBatch commits, and returns true when
  // the whole batch is durable. Within a batch, reads see the batch's own sets. Once a set in
  // a batch fails the batch is undone at once and its later sets are refused, so nothing of it
  // is ever half kept.
  virtual void BeginBatch() = 0;
  virtual bool EndBatch() = 0;

  // Why the last commit failed, in words for the player ("no space left on the disk"); empty
  // once a commit succeeds again. A store that can only be read reports that here from the
  // start.
  virtual const std::string& SaveProblem() const = 0;
};

}  // namespace quadrille
