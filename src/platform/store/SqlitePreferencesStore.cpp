// The SQLite preferences store; what it implements and what not: SqlitePreferencesStore.h.
//
// SQLite notes, for whoever touches this file next:
//
// - WAL journal: a commit appends the changed pages to prefs.sqlite3-wal, and readers never wait
//   for it. Once the commit has returned, its pages are in the operating system's hands, so a
//   killed (or crashed) game loses nothing; SQLite's checksums in the WAL keep the file whole
//   whatever moment the kill lands on.
// - synchronous=NORMAL, with the syncing done off the game's thread: a sync of the disk costs
//   milliseconds (4 ms and more on a virtual disk), several times a move's budget, so the commit
//   itself does not wait for one. A second connection on a thread of its own checkpoints the
//   WAL (which syncs it, then folds it into the main file) within StoreSyncer::kSyncDelay of every
//   commit, so a power cut can take back at most that last moment of play, never a half-written
//   move. The automatic checkpoint of the game's connection stays as a backstop should that thread
//   fall behind, and the store's close checkpoints once more.
// - A set outside a batch is one statement in autocommit mode, so it is its own committed
//   transaction, and a failed set rolls back on its own. A batch is BEGIN IMMEDIATE ... COMMIT:
//   the write lock is taken at its start (so a busy store fails the batch before anything of it
//   is written), and a failure anywhere rolls all of it back, so a crash, a kill or a full disk
//   never keeps half a move.
// - A store that cannot be written (a read-only folder, a full disk at start) is still opened
//   for reading, so the player keeps seeing their progress; if even a read-only connection cannot
//   start (its -shm index cannot be made), the file is opened immutable. Each later set tries
//   to open it for writing again.
// - Losing the file under an open connection (the data folder deleted) would let sets land in a
//   file nobody can find; every commit checks the file is still there.
// - Statements are prepared once (SQLITE_PREPARE_PERSISTENT) and reset after each use; keys and
//   values are always bound as parameters, never pasted into SQL text.
// - The value column has no declared type, so SQLite applies no affinity: an int stays INTEGER,
//   a string stays TEXT even when it looks like a number.
#include "platform/store/SqlitePreferencesStore.h"

#include <sqlite3.h>
#include <strings.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "platform/os/FileSystem.h"
#include "platform/store/StoreSyncer.h"

namespace quadrille {
namespace {

namespace fs = std::filesystem;

// WAL pages after which the game's own connection checkpoints, should the syncing thread fall
// behind (about 16 MB).
constexpr int kBackstopCheckpointPages = 4000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)";
constexpr const char* kSelectSql = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsertSql = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kCopySql =
    "INSERT OR REPLACE INTO prefs(key, value) SELECT ?2, value FROM prefs WHERE key = ?1";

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

// What a failed commit means for the player, in a few words.
std::string ReasonFor(sqlite3* db, int rc) {
  switch (rc & 0xff) {
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return "the data folder cannot be written";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program holds the saved game";
    case SQLITE_CANTOPEN:
      return "the data folder cannot be opened";
    case SQLITE_IOERR:
      return "the disk reported an error";
    default:
      return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  }
}

// A path as an SQLite URI filename: every byte that could end or change the path is escaped.
std::string UriFor(const std::string& path, const char* query) {
  std::string uri = "file:";
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : path) {
    if (std::isalnum(c) != 0 || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    }
  }
  return uri + "?" + query;
}

// Moves the database and its companions to prefs.sqlite3.corrupt-<unix time>[-n] and returns the
// new name of the database, or nothing (with `error` set) when it could not be moved.
std::optional<std::string> MoveAside(const std::string& path, std::string& error) {
  const std::string stamp = path + ".corrupt-" + std::to_string(std::time(nullptr));
  for (int attempt = 0; attempt < 10000; ++attempt) {
    const std::string target = attempt == 0 ? stamp : stamp + "-" + std::to_string(attempt);
    // All names must be free, so a moved-aside file keeps its own companions beside it.
    bool taken = FileSystem::NameTaken(target);
    for (const char* suffix : kCompanionSuffixes)
      taken = taken || FileSystem::NameTaken(target + suffix);
    if (taken) continue;
    // The database itself may be missing when only its companions were left behind.
    const int result = FileSystem::NameTaken(path) ? FileSystem::RenameNoReplace(path, target) : 0;
    if (result == EEXIST) continue;
    if (result != 0) {
      error = std::strerror(result);
      return std::nullopt;
    }
    for (const char* suffix : kCompanionSuffixes) {
      if (!FileSystem::NameTaken(path + suffix)) continue;
      const int companionResult = FileSystem::RenameNoReplace(path + suffix, target + suffix);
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
  sqlite3_stmt* copy = nullptr;
  std::chrono::milliseconds busyTimeout{0};
  // Opened for reading only: sets try to open the file for writing first.
  bool readOnly = false;
  int batchDepth = 0;
  // A set or the start of the open batch failed: the batch is already rolled back.
  bool batchFailed = false;
  std::string saveProblem;
  std::unique_ptr<StoreSyncer> syncer;

  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() { Close(); }

  void Close() {
    syncer.reset();
    for (sqlite3_stmt** statement : {&select, &upsert, &remove, &copy}) {
      sqlite3_finalize(*statement);
      *statement = nullptr;
    }
    if (db != nullptr) sqlite3_close(db);
    db = nullptr;
  }

  // Looks at an existing file without changing a byte of it (or of its WAL): a read-only
  // connection never checkpoints, never rewrites the WAL and never deletes it on close, so a
  // file found unreadable is moved aside exactly as it was found.
  OpenStatus Inspect() {
    if (!FileSystem::NameTaken(path)) {
      // SQLite would delete (or replay) a journal whose database is gone; keep it for whoever
      // wants it. A lone -shm is only an index that SQLite rebuilds, so it does not count.
      for (const char* suffix : {"-wal", "-journal"}) {
        if (FileSystem::NameTaken(path + suffix)) {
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
  OpenStatus Connect() {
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
    rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Problem(db, rc, "cannot set synchronous mode on " + path);
    sqlite3_wal_autocheckpoint(db, kBackstopCheckpointPages);
    // The shape of an existing table was checked by Inspect; this only fills a new file.
    rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Problem(db, rc, "cannot create the prefs table in " + path);

    for (auto [sql, statement] : {std::pair{kSelectSql, &select}, std::pair{kUpsertSql, &upsert},
                                  std::pair{kDeleteSql, &remove}, std::pair{kCopySql, &copy}}) {
      rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
      if (rc != SQLITE_OK) return Problem(db, rc, "cannot prepare the statements for " + path);
    }
    readOnly = false;
    syncer = std::make_unique<StoreSyncer>(path, busyTimeout);
    return {};
  }

  // Opens an existing file for reading only, immutable when a plain read-only connection cannot
  // start, and checks it can be read.
  OpenStatus ConnectReadOnly() {
    OpenStatus status;
    for (const char* query : {"mode=ro", "immutable=1"}) {
      Close();
      const std::string uri = UriFor(path, query);
      int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
        std::vector<std::string> rows;
        rc = QueryColumn(db, "PRAGMA quick_check", rows);
        if (rc == SQLITE_OK && (rows.size() != 1 || rows[0] != "ok")) {
          return {OpenOutcome::Unreadable, "integrity check failed"};
        }
      }
      if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(db, kSelectSql, -1, SQLITE_PREPARE_PERSISTENT, &select, nullptr);
      }
      if (rc == SQLITE_OK) {
        readOnly = true;
        return {};
      }
      status = Problem(db, rc, "cannot read " + path);
    }
    Close();
    return status;
  }

  void Failed(const std::string& why, const std::string& reason) {
    Log::Error("preferences store " + path + ": " + why);
    saveProblem = reason;
  }

  // A read-only store tries to become writable again before each change; false when it still
  // cannot (the store is then back to reading, and the problem stays).
  bool EnsureWritable() {
    if (!readOnly) return true;
    Close();
    const OpenStatus status = Connect();
    if (status.outcome == OpenOutcome::Ok) {
      Log::Info("preferences store " + path + " can be written again");
      return true;
    }
    Close();
    const std::string reason =
        saveProblem.empty() ? std::string("the data folder cannot be written") : saveProblem;
    if (ConnectReadOnly().outcome != OpenOutcome::Ok) Close();
    Failed("still cannot be written (" + status.message + ")", reason);
    return false;
  }

  // The file the connection writes to must still be the one at `path`; a deleted data folder
  // leaves the connection writing into a file that is gone.
  bool StillInPlace() {
    if (FileSystem::NameTaken(path)) return true;
    if (WriteBackCopy()) return true;
    Failed("the file is gone from its folder; nothing set now can be found again",
           "the data folder is gone");
    return false;
  }

  // Once the folder is back (a drive mounted again), the connection, which still holds every
  // value, writes a whole copy of the store where it belongs and carries on there. A folder that
  // is still gone is not made anew: the player may have removed it on purpose.
  bool WriteBackCopy() {
    if (!FileSystem::IsFolder(fs::path(path).parent_path().string())) return false;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_bind_text(statement, 1, path.data(), static_cast<int>(path.size()), SQLITE_STATIC);
      rc = sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return false;
    Close();
    const OpenStatus status = Connect();
    if (status.outcome != OpenOutcome::Ok) {
      Log::Error("preferences store " + path +
                 ": wrote a copy back but cannot reopen it: " + status.message);
      Close();
      if (ConnectReadOnly().outcome != OpenOutcome::Ok) Close();
      return false;
    }
    Log::Info("preferences store " + path + " was gone; wrote it back from the open store");
    return true;
  }

  bool Committed() {
    if (syncer) syncer->Committed();
    if (!StillInPlace()) return false;
    if (!saveProblem.empty()) Log::Info("preferences store " + path + " saves again");
    saveProblem.clear();
    return true;
  }

  void Rollback() {
    if (db != nullptr && !sqlite3_get_autocommit(db)) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
  }

  void BeginBatch() {
    if (batchDepth++ > 0) return;
    batchFailed = false;
    if (!EnsureWritable()) {
      batchFailed = true;
      return;
    }
    const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      Failed(std::string("could not start a batch: ") + sqlite3_errmsg(db), ReasonFor(db, rc));
      Rollback();
      batchFailed = true;
    }
  }

  bool EndBatch() {
    if (batchDepth == 0) {
      Log::Error("preferences store " + path + ": a batch ended that never began");
      return false;
    }
    if (--batchDepth > 0) return !batchFailed;
    if (batchFailed) {
      batchFailed = false;
      return false;
    }
    const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      Failed(std::string("could not commit a batch: ") + sqlite3_errmsg(db), ReasonFor(db, rc));
      Rollback();
      return false;
    }
    return Committed();
  }

  // Binds the key, runs the lookup and hands the row (if any) to `read`.
  template <typename Read>
  void Lookup(const std::string& key, Read&& read) {
    if (select == nullptr) return;  // no connection at all: every key reads as absent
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

  // Whether a change may run now; false when the store cannot be written or the open batch
  // has already failed.
  bool MayChange() {
    if (batchDepth > 0) return !batchFailed;
    return EnsureWritable();
  }

  // Runs a prepared change whose parameters `bind` sets: its own committed transaction outside a
  // batch, a part of the batch inside one.
  template <typename Bind>
  bool Change(sqlite3_stmt* const Impl::*statementOf, const std::string& key, const char* action,
              Bind&& bind) {
    if (!MayChange()) return false;
    sqlite3_stmt* statement = this->*statementOf;
    bind(statement);
    const int rc = sqlite3_step(statement);
    const bool ok = rc == SQLITE_DONE;
    if (!ok) {
      Failed(std::string("could not ") + action + " key \"" + key + "\": " + sqlite3_errmsg(db),
             ReasonFor(db, rc));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (!ok) {
      // Autocommit rolls a failed statement back by itself; a batch is undone whole, so none of
      // it is kept when part of it could not be.
      Rollback();
      if (batchDepth > 0) batchFailed = true;
      return false;
    }
    return batchDepth > 0 || Committed();
  }
};

std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::Open(
    const std::string& folder, std::chrono::milliseconds busyTimeout) {
  if (const std::string problem = FileSystem::CreateFolders(folder); !problem.empty()) {
    Log::Error("cannot create the data folder " + folder + ": " + problem);
    return nullptr;
  }

  auto impl = std::make_unique<Impl>();
  impl->path = (fs::path(folder) / kFileName).string();
  impl->busyTimeout = busyTimeout;
  OpenStatus status = impl->Inspect();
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
    status = impl->Connect();
  }
  if (status.outcome == OpenOutcome::Failed && FileSystem::NameTaken(impl->path)) {
    // The progress in the file is still the player's: show it, and say it cannot be saved.
    impl->Close();
    const OpenStatus reading = impl->ConnectReadOnly();
    if (reading.outcome == OpenOutcome::Ok) {
      impl->Failed("opened for reading only: " + status.message,
                   "the data folder cannot be written");
      return std::unique_ptr<SqlitePreferencesStore>(new SqlitePreferencesStore(std::move(impl)));
    }
    status.message += "; reading it failed too: " + reading.message;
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

IPreferencesStore::StoredType SqlitePreferencesStore::GetStoredType(const std::string& key) {
  StoredType type = StoredType::None;
  impl->Lookup(key, [&](sqlite3_stmt* row) {
    switch (sqlite3_column_type(row, 0)) {
      case SQLITE_INTEGER:
        type = StoredType::Int;
        break;
      case SQLITE_TEXT:
        type = StoredType::Text;
        break;
      default:
        type = StoredType::Other;
        break;
    }
  });
  return type;
}

bool SqlitePreferencesStore::SetInt(const std::string& key, int value) {
  return impl->Change(&Impl::upsert, key, "store", [&](sqlite3_stmt* statement) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, value);
  });
}

bool SqlitePreferencesStore::SetString(const std::string& key, const std::string& value) {
  return impl->Change(&Impl::upsert, key, "store", [&](sqlite3_stmt* statement) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // data() is never null, so an empty string is stored as empty TEXT, not as NULL.
    sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  });
}

bool SqlitePreferencesStore::DeleteKey(const std::string& key) {
  return impl->Change(&Impl::remove, key, "delete", [&](sqlite3_stmt* statement) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  });
}

bool SqlitePreferencesStore::CopyKey(const std::string& from, const std::string& to) {
  return impl->Change(&Impl::copy, from, "copy", [&](sqlite3_stmt* statement) {
    sqlite3_bind_text(statement, 1, from.data(), static_cast<int>(from.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, to.data(), static_cast<int>(to.size()), SQLITE_STATIC);
  });
}

void SqlitePreferencesStore::BeginBatch() {
  impl->BeginBatch();
}

bool SqlitePreferencesStore::EndBatch() {
  return impl->EndBatch();
}

const std::string& SqlitePreferencesStore::SaveProblem() const {
  return impl->saveProblem;
}

}  // namespace quadrille
