// The SQLite preferences store; what it implements and what not: SqlitePreferencesStore.h.
//
// SQLite notes, for whoever touches this file next:
//
// - WAL journal: a commit appends the changed pages to prefs.sqlite3-wal and syncs that one file,
//   instead of the rollback journal's write-journal, sync, write-database, sync, delete-journal.
//   Fewer syncs per set keep a save well under a frame's budget, and readers never wait for it. The
//   WAL is folded back into the main file (a checkpoint) automatically as it grows and when the
//   store closes.
// - synchronous=FULL: in WAL mode the default (NORMAL) syncs only at checkpoints, so a power cut
//   can take back the last few sets even though they had returned. FULL syncs the WAL at every
//   commit, which is the promise IPreferencesStore makes: a set that returned true is on disk.
// - Each set is one statement in autocommit mode, so it is its own committed transaction; there
//   is no batching that a crash could cut in half, and a failed set rolls back on its own.
// - Statements are prepared once (SQLITE_PREPARE_PERSISTENT) and reset after each use; keys and
//   values are always bound as parameters, never pasted into SQL text.
// - The value column has no declared type, so SQLite applies no affinity: an int stays INTEGER,
//   a string stays TEXT even when it looks like a number.
#include "platform/store/SqlitePreferencesStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <strings.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace quadrille {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)";
constexpr const char* kSelectSql = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsertSql = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";

// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Why opening stopped: the file is not a store we can read (move it aside and start afresh), or
// something else went wrong (permissions, I/O) and the file must be left exactly as it is.
enum class OpenOutcome { Ok, Unreadable, Failed };

struct OpenStatus {
  OpenOutcome outcome = OpenOutcome::Ok;
  std::string message;
};

bool IsUnreadableCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenStatus Problem(sqlite3* db, int rc, const std::string& what) {
  const OpenOutcome outcome = IsUnreadableCode(rc) ? OpenOutcome::Unreadable : OpenOutcome::Failed;
  return {outcome, what + ": " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
}

// Runs a statement and collects the first column of every row as text.
int QueryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    rows.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The prefs table must be exactly (key TEXT PRIMARY KEY, value with no declared type): a value
// column with a type would convert "12" to 12 or 12 to "12" behind our back.
bool TableHasExpectedShape(sqlite3* db, int& rc) {
  sqlite3_stmt* statement = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &statement, nullptr);
  if (rc != SQLITE_OK) return false;
  struct Column {
    std::string name, type;
    int primaryKey;
  };
  std::vector<Column> columns;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    auto text = [&](int index) {
      const unsigned char* value = sqlite3_column_text(statement, index);
      return std::string(value != nullptr ? reinterpret_cast<const char*>(value) : "");
    };
    columns.push_back({text(1), text(2), sqlite3_column_int(statement, 5)});
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) return false;
  rc = SQLITE_OK;
  return columns.size() == 2 && columns[0].name == "key" &&
         strcasecmp(columns[0].type.c_str(), "TEXT") == 0 && columns[0].primaryKey == 1 &&
         columns[1].name == "value" && columns[1].type.empty() && columns[1].primaryKey == 0;
}

bool PathExists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// Renames without ever replacing an existing file. Returns 0 or an errno value.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  const int error = errno;
  if (error != EINVAL && error != ENOSYS && error != ENOTSUP) return error;
  // This file system cannot refuse a replacing rename; checking first is the best left to us,
  // and the names carry the time, so another process racing for the same one is unlikely.
  if (PathExists(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Moves the database and its companions to prefs.sqlite3.corrupt-<unix time>[-n] and returns the
// new name of the database, or nothing (with `error` set) when it could not be moved.
std::optional<std::string> MoveAside(const std::string& path, std::string& error) {
  const std::string stamp = path + ".corrupt-" + std::to_string(std::time(nullptr));
  for (int attempt = 0; attempt < 10000; ++attempt) {
    const std::string target = attempt == 0 ? stamp : stamp + "-" + std::to_string(attempt);
    // All names must be free, so a moved-aside file keeps its own companions beside it.
    bool taken = PathExists(target);
    for (const char* suffix : kCompanionSuffixes)
      taken = taken || PathExists(target + suffix);
    if (taken) continue;
    // The database itself may be missing when only its companions were left behind.
    const int result = PathExists(path) ? RenameNoReplace(path, target) : 0;
    if (result == EEXIST) continue;
    if (result != 0) {
      error = std::strerror(result);
      return std::nullopt;
    }
    for (const char* suffix : kCompanionSuffixes) {
      if (!PathExists(path + suffix)) continue;
      const int companionResult = RenameNoReplace(path + suffix, target + suffix);
      if (companionResult != 0) {
        // A stale companion left in place would be replayed into the fresh store: refuse.
        error = "moved " + path + " to " + target + " but not its companion " + path + suffix +
                ": " + std::strerror(companionResult);
        return std::nullopt;
      }
    }
    return target;
  }
  error = "no free name beside " + stamp;
  return std::nullopt;
}

}  // namespace

struct SqlitePreferencesStore::Impl {
  std::string path;
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;

  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() { Close(); }

  void Close() {
    for (sqlite3_stmt** statement : {&select, &upsert, &remove}) {
      sqlite3_finalize(*statement);
      *statement = nullptr;
    }
    if (db != nullptr) sqlite3_close(db);
    db = nullptr;
  }

  // Looks at an existing file without changing a byte of it (or of its WAL): a read-only
  // connection never checkpoints, never rewrites the WAL and never deletes it on close, so a
  // file found unreadable is moved aside exactly as it was found.
  OpenStatus Inspect(std::chrono::milliseconds busyTimeout) {
    if (!PathExists(path)) {
      // SQLite would delete (or replay) a journal whose database is gone; keep it for whoever
      // wants it. A lone -shm is only an index that SQLite rebuilds, so it does not count.
      for (const char* suffix : {"-wal", "-journal"}) {
        if (PathExists(path + suffix)) {
          return {OpenOutcome::Unreadable, std::string("found ") + suffix + " but no database"};
        }
      }
      return {};
    }
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) return Problem(db, rc, "cannot open " + path);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));

    // The full check reads every page, so a damaged index or a truncated file is found now
    // rather than as a wrong answer later. The store is a few kilobytes; this costs little.
    std::vector<std::string> rows;
    rc = QueryColumn(db, "PRAGMA integrity_check", rows);
    if (rc != SQLITE_OK) return Problem(db, rc, "cannot read " + path);
    if (rows.size() != 1 || rows[0] != "ok") {
      return {OpenOutcome::Unreadable,
              "integrity check failed: " + (rows.empty() ? std::string("no answer") : rows[0])};
    }

    rows.clear();
    rc = QueryColumn(db, "SELECT type FROM sqlite_schema WHERE name = 'prefs'", rows);
    if (rc != SQLITE_OK) return Problem(db, rc, "cannot read the schema of " + path);
    if (!rows.empty() && (rows[0] != "table" || !TableHasExpectedShape(db, rc))) {
      if (rc != SQLITE_OK) return Problem(db, rc, "cannot read the prefs table of " + path);
      return {OpenOutcome::Unreadable, "the prefs table has the wrong shape"};
    }
    Close();
    return {};
  }

  // Opens the checked (or missing) file for writing and prepares the statements.
  OpenStatus Connect(std::chrono::milliseconds busyTimeout) {
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Problem(db, rc, "cannot open " + path);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
    // SQLite quietly falls back to read-only when the file is not writable; a store that cannot
    // keep anything is no store, and the caller can tell the player so.
    if (sqlite3_db_readonly(db, "main") == 1) {
      return {OpenOutcome::Failed, path + " cannot be written"};
    }

    std::vector<std::string> rows;
    rc = QueryColumn(db, "PRAGMA journal_mode=WAL", rows);
    if (rc != SQLITE_OK) return Problem(db, rc, "cannot set the journal mode of " + path);
    if (rows.empty() || rows[0] != "wal") {
      // Some file systems (network mounts) have no shared memory for WAL. Every set is still
      // committed and synced, only more slowly, so carry on.
      Log::Warning("preferences store " + path + " runs without WAL (journal mode " +
                   (rows.empty() ? std::string("unknown") : rows[0]) + ")");
    }
    rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Problem(db, rc, "cannot set synchronous mode on " + path);
    // The shape of an existing table was checked by Inspect; this only fills a new file.
    rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Problem(db, rc, "cannot create the prefs table in " + path);

    for (auto [sql, statement] : {std::pair{kSelectSql, &select}, std::pair{kUpsertSql, &upsert},
                                  std::pair{kDeleteSql, &remove}}) {
      rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
      if (rc != SQLITE_OK) return Problem(db, rc, "cannot prepare the statements for " + path);
    }
    return {};
  }

  // Binds the key, runs the lookup and hands the row (if any) to `read`.
  template <typename Read>
  void Lookup(const std::string& key, Read&& read) {
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(select);
    if (rc == SQLITE_ROW) {
      read(select);
    } else if (rc != SQLITE_DONE) {
      Log::Error("preferences store could not read key \"" + key + "\": " + sqlite3_errmsg(db));
    }
    sqlite3_reset(select);
    sqlite3_clear_bindings(select);
  }

  // Runs a prepared change whose parameters are bound; one statement, one committed transaction.
  bool Commit(sqlite3_stmt* statement, const std::string& key, const char* action) {
    const int rc = sqlite3_step(statement);
    bool ok = rc == SQLITE_DONE;
    if (!ok) {
      Log::Error(std::string("preferences store could not ") + action + " key \"" + key + "\" in " +
                 path + ": " + sqlite3_errmsg(db));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // Autocommit rolls a failed statement back by itself; should anything still be open, close it
    // so the next set starts clean instead of failing behind it.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
  }
};

std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::Open(
    const std::string& folder, std::chrono::milliseconds busyTimeout) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder, error)) {
    Log::Error("cannot create the data folder " + folder + ": " +
               (error ? error.message() : std::string("it is not a folder")));
    return nullptr;
  }

  auto impl = std::make_unique<Impl>();
  impl->path = (fs::path(folder) / kFileName).string();
  OpenStatus status = impl->Inspect(busyTimeout);
  if (status.outcome == OpenOutcome::Unreadable) {
    impl->Close();
    std::string moveError;
    const std::optional<std::string> aside = MoveAside(impl->path, moveError);
    if (!aside) {
      Log::Error("preferences file " + impl->path + " is unreadable (" + status.message +
                 ") and could not be moved aside: " + moveError);
      return nullptr;
    }
    Log::Error("preferences file " + impl->path + " is unreadable (" + status.message +
               "); moved it to " + *aside + " and started a fresh store");
    status = {};
  }
  if (status.outcome == OpenOutcome::Ok) {
    impl->Close();
    status = impl->Connect(busyTimeout);
  }
  if (status.outcome != OpenOutcome::Ok) {
    Log::Error("preferences store unavailable: " + status.message);
    return nullptr;
  }
  return std::unique_ptr<SqlitePreferencesStore>(new SqlitePreferencesStore(std::move(impl)));
}

SqlitePreferencesStore::SqlitePreferencesStore(std::unique_ptr<Impl> opened)
    : impl(std::move(opened)) {}

SqlitePreferencesStore::~SqlitePreferencesStore() = default;

int SqlitePreferencesStore::GetInt(const std::string& key, int defaultValue) {
  int result = defaultValue;
  impl->Lookup(key, [&](sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) != SQLITE_INTEGER) return;
    // Only this code writes the file, but a hand-edited value may not fit an int: not an int.
    const sqlite3_int64 value = sqlite3_column_int64(row, 0);
    if (value >= INT_MIN && value <= INT_MAX) result = static_cast<int>(value);
  });
  return result;
}

std::string SqlitePreferencesStore::GetString(const std::string& key,
                                              const std::string& defaultValue) {
  std::string result = defaultValue;
  impl->Lookup(key, [&](sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return;
    const unsigned char* text = sqlite3_column_text(row, 0);
    const int size = sqlite3_column_bytes(row, 0);
    result.assign(text != nullptr ? reinterpret_cast<const char*>(text) : "",
                  static_cast<std::size_t>(size));
  });
  return result;
}

bool SqlitePreferencesStore::HasKey(const std::string& key) {
  bool found = false;
  impl->Lookup(key, [&](sqlite3_stmt*) { found = true; });
  return found;
}

bool SqlitePreferencesStore::SetInt(const std::string& key, int value) {
  sqlite3_bind_text(impl->upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(impl->upsert, 2, value);
  return impl->Commit(impl->upsert, key, "store");
}

bool SqlitePreferencesStore::SetString(const std::string& key, const std::string& value) {
  sqlite3_bind_text(impl->upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  // data() is never null, so an empty string is stored as empty TEXT, not as NULL.
  sqlite3_bind_text(impl->upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  return impl->Commit(impl->upsert, key, "store");
}

bool SqlitePreferencesStore::DeleteKey(const std::string& key) {
  sqlite3_bind_text(impl->remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return impl->Commit(impl->remove, key, "delete");
}

}  // namespace quadrille
