// The preferences store that keeps player progress on disk: one SQLite file, prefs.sqlite3, in the
// data folder. A set (or a batch of them) is committed before it returns, so a crash or a killed
// process loses nothing that had been set; it reaches the disk itself within a quarter of a
// second, synced off the game's thread, so a power cut can take back at most that moment.
//
// Values are typed by what was stored: an integer is kept as INTEGER, a string as TEXT. GetInt on a
// key that holds TEXT (or GetString on one that holds INTEGER) returns the default value; nothing
// is converted silently, so "12" never turns into 12 and a corrupt counter never reads as 0.
//
// One store per thread: the game calls it from its main loop only.
//
// Implements: IPreferencesStore over one SQLite table (WAL journal, a full sync per commit),
// moving an unreadable file aside, waiting a while for another process that holds the file.
// Does not: store other types than int and text, or serve several threads at once.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/IPreferencesStore.h"

namespace quadrille {

class SqlitePreferencesStore final : public IPreferencesStore {
 public:
  // How long a set waits for another process that holds the file (a second copy of the game, a
  // backup tool) before it gives up and returns false.
  static constexpr std::chrono::milliseconds kDefaultBusyTimeout{2000};
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Opens (or creates) the store in `folder`, creating the folder and its parents if missing.
  // A file that is not a readable store is moved aside as prefs.sqlite3.corrupt-<unix time>
  // (never over an existing file) and a fresh store begins. Returns nullptr, with a logged error,
  // when the folder cannot be created, or holds no store that can be read and none can be made.
  // A store that can be read but not written (a read-only folder, a full disk) is opened for
  // reading, with its save problem set, so the progress in it is shown.
  static std::unique_ptr<SqlitePreferencesStore> Open(
      const std::string& folder, std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);

  ~SqlitePreferencesStore() override;
  SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
  SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

  int GetInt(const std::string& key, int defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  bool HasKey(const std::string& key) override;
  StoredType GetStoredType(const std::string& key) override;

  bool SetInt(const std::string& key, int value) override;
  bool SetString(const std::string& key, const std::string& value) override;
  // Deleting a key that is not there succeeds: afterwards the key is absent either way.
  bool DeleteKey(const std::string& key) override;
  bool CopyKey(const std::string& from, const std::string& to) override;

  void BeginBatch() override;
  bool EndBatch() override;
  const std::string& SaveProblem() const override;

 private:
  struct Impl;
  explicit SqlitePreferencesStore(std::unique_ptr<Impl> opened);

  std::unique_ptr<Impl> impl;
};

}  // namespace quadrille
