// The SQLite preferences store: what is set comes back after reopening, typed as it was set; a
// killed writer loses nothing it had been told was stored, and a batch is kept whole or not at
// all; an unreadable file is moved aside, never overwritten; a store that cannot be written is
// still read; and a set that cannot be stored leaves the old value in place and says why.
#include "platform/store/SqlitePreferencesStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <thread>
#include <variant>

#include "StoreTestSupport.h"

namespace quadrille {
namespace {

namespace fs = std::filesystem;
using test::ErrorLog;
using test::RawQuery;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using namespace std::chrono_literals;

const std::string kFile = SqlitePreferencesStore::kFileName;

std::unique_ptr<SqlitePreferencesStore> OpenOrFail(const std::string& folder) {
  auto store = SqlitePreferencesStore::Open(folder);
  EXPECT_NE(store, nullptr) << "could not open a store in " << folder;
  return store;
}

TEST(SqlitePreferencesStoreTest, ValuesComeBackAfterReopenExactlyAsSet) {
  using Value = std::variant<int, std::string>;
  struct Entry {
    std::string key;
    Value value;
  };
  // Keys are data: quotes, SQL, unicode, an empty key and embedded NULs must all round-trip.
  const std::vector<Entry> entries = {
      {"gold", 0},
      {"lowest", INT_MIN},
      {"highest", INT_MAX},
      {"DataInGame", std::string(R"({"gold":12,"levelIndexDailyData":"[\"a\",\"b\"]"})")},
      {"empty", std::string()},
      {"it's", std::string("O'Brien said \"hi\"")},
      {"x'); DROP TABLE prefs; --", std::string("still here")},
      {"ключ 🎲", std::string("значение ✓ 日本")},
      {"", std::string("under the empty key")},
      {std::string("nul\0key", 7), std::string("a\0b", 3)},
      {"saved game", std::string(5000, 'x')},
  };

  TempFolder folder;
  {
    auto store = OpenOrFail(folder.Path());
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("gold", 250));  // overwritten below
    ASSERT_TRUE(store->SetInt("switched", 3));
    ASSERT_TRUE(store->SetString("switched", "three"));  // a new type replaces the old
    ASSERT_TRUE(store->SetString("deleted", "soon gone"));
    ASSERT_TRUE(store->DeleteKey("deleted"));
    ASSERT_TRUE(store->DeleteKey("never there"));
    for (const Entry& entry : entries) {
      const bool stored = std::holds_alternative<int>(entry.value)
                              ? store->SetInt(entry.key, std::get<int>(entry.value))
                              : store->SetString(entry.key, std::get<std::string>(entry.value));
      ASSERT_TRUE(stored) << entry.key;
    }
  }

  auto store = OpenOrFail(folder.Path());
  ASSERT_NE(store, nullptr);
  for (const Entry& entry : entries) {
    SCOPED_TRACE("key \"" + entry.key + "\"");
    EXPECT_TRUE(store->HasKey(entry.key));
    if (std::holds_alternative<int>(entry.value)) {
      EXPECT_EQ(store->GetInt(entry.key, 77), std::get<int>(entry.value));
    } else {
      EXPECT_EQ(store->GetString(entry.key, "default"), std::get<std::string>(entry.value));
    }
  }
  EXPECT_EQ(store->GetString("switched", "default"), "three");
  EXPECT_EQ(store->GetInt("switched", 77), 77);
  EXPECT_FALSE(store->HasKey("deleted"));
  EXPECT_EQ(store->GetString("deleted", "default"), "default");
  // The SQL-looking key did nothing to the table.
  EXPECT_EQ(RawQuery(folder.File(kFile), "SELECT count(*) FROM prefs"),
            std::vector<std::string>{std::to_string(entries.size() + 1)});
}

TEST(SqlitePreferencesStoreTest, StoredTypeDecidesWhatGetReturns) {
  TempFolder folder;
  {
    auto store = OpenOrFail(folder.Path());
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("int", 12));
    ASSERT_TRUE(store->SetString("numeric text", "12"));
    ASSERT_TRUE(store->SetString("empty text", ""));
  }
  const std::string file = folder.File(kFile);
  // The file is the agreed shape, in WAL mode, and kept each value's type.
  EXPECT_EQ(RawQuery(file, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  EXPECT_EQ(
      RawQuery(file, "SELECT name || ':' || type || ':' || pk FROM pragma_table_info('prefs')"),
      (std::vector<std::string>{"key:TEXT:1", "value::0"}));
  EXPECT_EQ(RawQuery(file, "SELECT key || '=' || typeof(value) FROM prefs ORDER BY key"),
            (std::vector<std::string>{"empty text=text", "int=integer", "numeric text=text"}));
  // Values another program may have written: none of them is an int or a string to us.
  RawQuery(file,
           "INSERT INTO prefs VALUES('real', 1.5), ('blob', x'3132'), ('null', NULL), "
           "('too big', 4294967296)");

  struct Case {
    std::string key;
    int expectedInt;
    std::string expectedString;
    bool present;
  };
  const std::vector<Case> cases = {
      {"int", 12, "default", true},     {"numeric text", -1, "12", true},
      {"empty text", -1, "", true},     {"real", -1, "default", true},
      {"blob", -1, "default", true},    {"null", -1, "default", true},
      {"too big", -1, "default", true}, {"missing", -1, "default", false},
  };
  auto store = OpenOrFail(folder.Path());
  ASSERT_NE(store, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store->GetInt(c.key, -1), c.expectedInt);
    EXPECT_EQ(store->GetString(c.key, "default"), c.expectedString);
    EXPECT_EQ(store->HasKey(c.key), c.present);
  }
}

std::string KilledWriterKey(int i) {
  return "level_" + std::to_string(i);
}
std::string KilledWriterValue(int i) {
  // Sizes from a few hundred bytes to beyond a page, so some sets spill onto overflow pages.
  return std::string(static_cast<std::size_t>(300 + (i * 997) % 6000),
                     static_cast<char>('a' + i % 26));
}

TEST(SqlitePreferencesStoreTest, KilledWriterLosesNothingItWasToldWasStored) {
  TempFolder folder;
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    auto store = SqlitePreferencesStore::Open(folder.Path());
    if (!store) _exit(10);
    for (int i = 0; i < 1000000; ++i) {
      if (!store->SetString(KilledWriterKey(i), KilledWriterValue(i))) _exit(11);
      if (!store->SetInt("last", i)) _exit(12);
      // Only now, with both sets returned, may the parent count on them.
      if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(13);
    }
    _exit(0);
  }
  close(pipeFds[1]);
  constexpr int kKillAfter = 60;
  int reported = -1;
  int number = 0;
  while (reported < kKillAfter && read(pipeFds[0], &number, sizeof number) == sizeof number) {
    reported = number;
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Anything already in the pipe was reported before the kill landed.
  while (read(pipeFds[0], &number, sizeof number) == sizeof number)
    reported = number;
  close(pipeFds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself, exit code " << WEXITSTATUS(status);
  ASSERT_GE(reported, kKillAfter);

  // The store opens first, so it is the one that finds the dead writer's WAL and recovers it.
  auto store = OpenOrFail(folder.Path());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(RawQuery(folder.File(kFile), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  for (int i = 0; i <= reported; ++i) {
    ASSERT_EQ(store->GetString(KilledWriterKey(i), "lost"), KilledWriterValue(i)) << "set " << i;
  }
  EXPECT_GE(store->GetInt("last", -1), reported);
  // The set the kill may have cut short is there whole or not at all.
  const std::string cut = store->GetString(KilledWriterKey(reported + 1), "absent");
  EXPECT_TRUE(cut == "absent" || cut == KilledWriterValue(reported + 1));
}

// Builds a store with a few keys through the store itself and returns the file's path.
std::string MakeStoreWithKeys(const TempFolder& folder) {
  auto store = OpenOrFail(folder.Path());
  for (int i = 0; i < 40 && store; ++i) {
    store->SetString("key-" + std::to_string(100 + i), std::string(200, 'v'));
  }
  return folder.File(kFile);
}

void KeepPrefix(const std::string& file, std::size_t size) {
  WriteBytes(file, ReadBytes(file).substr(0, size));
}

// Changes one key inside the primary-key index only: the table reads fine, lookups by key do not.
void DamageKeyIndex(const TempFolder& folder) {
  const std::string file = folder.File(kFile);
  RawQuery(file,
           "PRAGMA journal_mode=DELETE; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value);"
           "INSERT INTO prefs VALUES('key-01', 1), ('key-02', 2), ('key-03', 3);");
  const int pageSize = std::stoi(RawQuery(file, "PRAGMA page_size").at(0));
  const int indexRoot = std::stoi(
      RawQuery(file, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'")
          .at(0));
  std::string bytes = ReadBytes(file);
  const std::size_t pageStart = static_cast<std::size_t>(indexRoot - 1) * pageSize;
  const std::size_t at = bytes.find("key-02", pageStart);
  ASSERT_LT(at, pageStart + pageSize) << "key not found in the index page";
  bytes[at + 5] = '9';
  WriteBytes(file, bytes);
}

// The parts of a moved-aside database's name, prefs.sqlite3.corrupt-<time>[-<n>]; nothing for any
// other name, its companions included.
struct AsideName {
  long long time;
  int suffix;  // 0 when there is none
};
std::optional<AsideName> ParseAsideName(const std::string& name) {
  const std::string prefix = kFile + ".corrupt-";
  if (!name.starts_with(prefix)) return std::nullopt;
  const std::string rest = name.substr(prefix.size());
  const std::size_t dash = rest.find('-');
  const std::string time = rest.substr(0, dash);
  const std::string suffix = dash == std::string::npos ? "1" : rest.substr(dash + 1);
  auto isNumber = [](const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  };
  if (!isNumber(time) || !isNumber(suffix)) return std::nullopt;
  return AsideName{std::stoll(time), dash == std::string::npos ? 0 : std::stoi(suffix)};
}

TEST(SqlitePreferencesStoreTest, UnreadableFileIsMovedAsideAndAFreshStoreBegins) {
  struct Case {
    const char* name;
    std::function<void(const TempFolder&)> spoil;
  };
  const std::vector<Case> cases = {
      {"garbage",
       [](const TempFolder& f) { WriteBytes(f.File(kFile), test::GarbageBytes(8192, 1)); }},
      {"header cut short", [](const TempFolder& f) { KeepPrefix(MakeStoreWithKeys(f), 50); }},
      {"pages missing", [](const TempFolder& f) { KeepPrefix(MakeStoreWithKeys(f), 4096); }},
      {"index damaged", DamageKeyIndex},
      {"prefs table of another shape",
       [](const TempFolder& f) {
         RawQuery(f.File(kFile),
                  "CREATE TABLE prefs(key INTEGER, value TEXT, extra);"
                  "INSERT INTO prefs VALUES(1, 'one', NULL);");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    c.spoil(folder);
    const std::string original = ReadBytes(folder.File(kFile));
    ASSERT_FALSE(original.empty());

    ErrorLog log;
    const std::time_t before = std::time(nullptr);
    auto store = SqlitePreferencesStore::Open(folder.Path());
    const std::time_t after = std::time(nullptr);
    ASSERT_NE(store, nullptr) << log.All();

    std::vector<std::string> aside;
    for (const auto& item : fs::directory_iterator(folder.Path())) {
      const std::string name = item.path().filename().string();
      if (const auto parsed = ParseAsideName(name)) {
        aside.push_back(name);
        EXPECT_GE(parsed->time, before);
        EXPECT_LE(parsed->time, after);
        EXPECT_EQ(parsed->suffix, 0);
      }
    }
    ASSERT_EQ(aside.size(), 1u) << log.All();
    EXPECT_TRUE(ReadBytes(folder.File(aside[0])) == original) << "moved-aside bytes differ";
    EXPECT_TRUE(log.HasLineWith({folder.File(kFile), folder.File(aside[0])})) << log.All();

    EXPECT_FALSE(store->HasKey("key-101"));
    EXPECT_FALSE(store->HasKey("key-02"));
    EXPECT_EQ(RawQuery(folder.File(kFile), "SELECT count(*) FROM prefs"),
              std::vector<std::string>{"0"});
    EXPECT_TRUE(store->SetInt("gold", 5));
    store.reset();
    store = OpenOrFail(folder.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("gold", 0), 5);
  }
}

TEST(SqlitePreferencesStoreTest, MovingAsideNeverReplacesAnExistingFile) {
  TempFolder folder;
  // Earlier casualties under every name the clock could give this run.
  const std::time_t now = std::time(nullptr);
  std::set<std::string> decoys;
  for (std::time_t t = now - 1; t <= now + 3; ++t) {
    const std::string name = kFile + ".corrupt-" + std::to_string(t);
    WriteBytes(folder.File(name), "decoy " + name);
    decoys.insert(name);
  }
  const std::string garbage = test::GarbageBytes(4096, 2);
  const std::string staleWal = test::GarbageBytes(1000, 3);

  std::set<std::string> seen = decoys;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    WriteBytes(folder.File(kFile), garbage + std::to_string(round));
    WriteBytes(folder.File(kFile + "-wal"), staleWal + std::to_string(round));
    {
      ErrorLog log;
      auto store = SqlitePreferencesStore::Open(folder.Path());
      ASSERT_NE(store, nullptr) << log.All();
      EXPECT_TRUE(store->SetInt("gold", round));
    }
    for (const std::string& name : decoys)
      EXPECT_EQ(ReadBytes(folder.File(name)), "decoy " + name);

    std::vector<std::string> fresh;
    for (const auto& item : fs::directory_iterator(folder.Path())) {
      const std::string name = item.path().filename().string();
      if (ParseAsideName(name) && !seen.contains(name)) fresh.push_back(name);
    }
    ASSERT_EQ(fresh.size(), 1u);
    // Every plain name was taken, so a numbered one was chosen.
    EXPECT_GE(ParseAsideName(fresh[0])->suffix, 1) << fresh[0];
    EXPECT_TRUE(ReadBytes(folder.File(fresh[0])) == garbage + std::to_string(round));
    // The companion travelled with its file, untouched, so the fresh store could not replay it.
    EXPECT_TRUE(ReadBytes(folder.File(fresh[0] + "-wal")) == staleWal + std::to_string(round));
    seen.insert(fresh[0]);
  }
}

TEST(SqlitePreferencesStoreTest, WalWithoutItsDatabaseIsKeptAside) {
  TempFolder folder;
  const std::string wal = test::GarbageBytes(3000, 4);
  WriteBytes(folder.File(kFile + "-wal"), wal);
  ErrorLog log;
  auto store = SqlitePreferencesStore::Open(folder.Path());
  ASSERT_NE(store, nullptr) << log.All();
  EXPECT_TRUE(store->SetInt("gold", 1));

  std::vector<std::string> kept;
  for (const auto& item : fs::directory_iterator(folder.Path())) {
    const std::string name = item.path().filename().string();
    if (name.starts_with(kFile + ".corrupt-") && name.ends_with("-wal")) kept.push_back(name);
  }
  ASSERT_EQ(kept.size(), 1u) << log.All();
  EXPECT_TRUE(ReadBytes(folder.File(kept[0])) == wal);
}

TEST(SqlitePreferencesStoreTest, FolderThatCannotBeCreatedGivesNoStore) {
  TempFolder folder;
  WriteBytes(folder.File("plain file"), "not a folder");
  const std::string wanted = folder.File("plain file") + "/quadrille";
  ErrorLog log;
  EXPECT_EQ(SqlitePreferencesStore::Open(wanted), nullptr);
  EXPECT_TRUE(log.HasLineWith({wanted})) << log.All();
}

TEST(SqlitePreferencesStoreTest, CreatesMissingParentFolders) {
  TempFolder folder;
  const std::string nested = folder.File("a/b/quadrille");
  auto store = SqlitePreferencesStore::Open(nested);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->SetInt("gold", 1));
  EXPECT_TRUE(fs::exists(nested + "/" + kFile));
}

// A store that cannot be written is opened for reading, so the player's progress is still shown;
// it says why saving fails, every set tries again, and once the place is writable again the
// same store saves. Nothing is taken for damage and moved aside.
TEST(SqlitePreferencesStoreTest, ReadOnlyPlaceOpensForReadingAndSavesOnceWritable) {
  if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
  struct Case {
    const char* name;
    bool existingStore;
    bool leaveWal;  // the last writer was killed: its sets are still in the WAL
    bool lockFolder;
    bool lockFiles;
  };
  const std::vector<Case> cases = {
      {"empty folder", false, false, true, false},
      {"folder holding a store", true, false, true, false},
      {"read-only copy of a store and its WAL", true, true, true, true},
      {"store file", true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    if (c.existingStore && !c.leaveWal) {
      auto store = OpenOrFail(folder.Path());
      ASSERT_NE(store, nullptr);
      ASSERT_TRUE(store->SetInt("gold", 40));
    }
    if (c.leaveWal) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        auto store = SqlitePreferencesStore::Open(folder.Path());
        _exit(store && store->SetInt("gold", 40) ? 0 : 1);  // no close: the WAL stays
      }
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      ASSERT_TRUE(fs::exists(folder.File(kFile + "-wal")));
    }
    if (c.lockFiles) {
      for (const auto& item : fs::directory_iterator(folder.Path()))
        fs::permissions(item.path(), fs::perms(0444));
    }
    if (c.lockFolder) fs::permissions(folder.Path(), fs::perms(0555));

    ErrorLog log;
    auto store = SqlitePreferencesStore::Open(folder.Path());
    if (!c.existingStore) {
      // Nothing to read and nothing can be made: the caller is told, and falls back to memory.
      EXPECT_EQ(store, nullptr);
      EXPECT_TRUE(log.HasLineWith({folder.File(kFile)})) << log.All();
      continue;
    }
    ASSERT_NE(store, nullptr) << log.All();
    EXPECT_EQ(store->GetInt("gold", 0), 40);
    EXPECT_FALSE(store->SaveProblem().empty());
    EXPECT_FALSE(store->SetInt("gold", 41));
    EXPECT_EQ(store->GetInt("gold", 0), 40);
    EXPECT_TRUE(log.HasLineWith({folder.File(kFile)})) << log.All();

    // As a player would mend it: the folder and everything in it writable again.
    fs::permissions(folder.Path(), fs::perms::owner_all, fs::perm_options::add);
    for (const auto& item : fs::directory_iterator(folder.Path()))
      fs::permissions(item.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(store->SetInt("gold", 42)) << log.All();
    EXPECT_EQ(store->SaveProblem(), "");
    EXPECT_EQ(store->GetInt("gold", 0), 42);
    store.reset();
    for (const auto& item : fs::directory_iterator(folder.Path())) {
      EXPECT_EQ(item.path().filename().string().find("corrupt"), std::string::npos);
    }
    EXPECT_EQ(OpenOrFail(folder.Path())->GetInt("gold", 0), 42);
  }
}

// A data folder removed while the game runs would let sets land in a file nobody can find: they
// fail, saying so, until the folder is back; then the store writes itself back there whole.
TEST(SqlitePreferencesStoreTest, VanishedFolderFailsSetsUntilItIsBack) {
  TempFolder parent;
  const std::string folder = parent.File("data");
  auto store = OpenOrFail(folder);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->SetInt("gold", 40));
  fs::remove_all(folder);
  {
    ErrorLog log;
    EXPECT_FALSE(store->SetInt("gold", 41));
    EXPECT_EQ(store->SaveProblem(), "the data folder is gone");
    EXPECT_FALSE(store->SetString("DataInGame", "{}")) << "every set tries again, and fails";
    EXPECT_TRUE(log.HasLineWith({folder, "gone"})) << log.All();
  }
  fs::create_directories(folder);
  EXPECT_TRUE(store->SetInt("score", 5));
  EXPECT_EQ(store->SaveProblem(), "");
  store.reset();
  auto reopened = OpenOrFail(folder);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("gold", 0), 41);
  EXPECT_EQ(reopened->GetString("DataInGame", ""), "{}");
  EXPECT_EQ(reopened->GetInt("score", 0), 5);
}

// The sets of a batch are kept together: a kill before its end keeps none of them, its end keeps
// all; a nested batch folds into the outer one; reads inside see the batch's own sets.
TEST(SqlitePreferencesStoreTest, BatchIsKeptWholeOrNotAtAll) {
  for (const bool killedInside : {true, false}) {
    SCOPED_TRACE(killedInside ? "killed inside the batch" : "killed after it");
    TempFolder folder;
    {
      auto store = OpenOrFail(folder.Path());
      ASSERT_NE(store, nullptr);
      ASSERT_TRUE(store->SetInt("score", 1));
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto store = SqlitePreferencesStore::Open(folder.Path());
      if (!store) _exit(10);
      store->BeginBatch();
      if (!store->SetInt("score", 2)) _exit(11);
      store->BeginBatch();
      if (!store->SetString("board", "after")) _exit(12);
      if (!store->EndBatch()) _exit(13);
      if (store->GetInt("score", 0) != 2 || store->GetString("board", "") != "after") _exit(14);
      if (!killedInside && !store->EndBatch()) _exit(15);
      raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    auto store = OpenOrFail(folder.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(RawQuery(folder.File(kFile), "PRAGMA integrity_check"),
              std::vector<std::string>{"ok"});
    EXPECT_EQ(store->GetInt("score", 0), killedInside ? 1 : 2);
    EXPECT_EQ(store->GetString("board", "none"), killedInside ? "none" : "after");
  }
}

// A batch that cannot be committed (here: the file may not grow, as on a full disk) keeps none
// of its sets, refuses the rest of them, says why, and the next set tries again and works once
// there is room.
TEST(SqlitePreferencesStoreTest, FailedBatchKeepsNothingAndTheNextSetRetries) {
  TempFolder folder;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    auto store = SqlitePreferencesStore::Open(folder.Path());
    if (!store || !store->SetInt("gold", 100) || !store->SetString("tray", "old")) _exit(10);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{256 * 1024, limit.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(11);
    store->BeginBatch();
    store->SetInt("gold", 0);  // the payment ...
    const bool bigSet = store->SetString("tray", std::string(2 * 1024 * 1024, 'n'));
    const bool laterSet = store->SetInt("score", 5);
    if (store->EndBatch() || (bigSet && laterSet)) _exit(12);
    if (store->SaveProblem().empty()) _exit(13);
    // ... is not kept without the goods.
    if (store->GetInt("gold", -1) != 100 || store->GetString("tray", "") != "old") _exit(14);
    if (store->HasKey("score")) _exit(15);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(16);
    if (!store->SetInt("gold", 7) || !store->SaveProblem().empty()) _exit(17);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  // 12: the batch claimed success; 13: no reason given; 14/15: part of it was kept;
  // 17: the store did not save again.
  ASSERT_EQ(WEXITSTATUS(status), 0);
  auto store = OpenOrFail(folder.Path());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("gold", 0), 7);
  EXPECT_EQ(store->GetString("tray", ""), "old");
}

// A value of a kind no getter returns (a blob, a real) is still there to be kept: its type says
// so, and copying it keeps its bytes and its kind.
TEST(SqlitePreferencesStoreTest, ValuesOfAnyKindAreTypedAndCopiedAsStored) {
  TempFolder folder;
  {
    auto store = OpenOrFail(folder.Path());
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("number", 3));
    ASSERT_TRUE(store->SetString("text", "{}"));
  }
  RawQuery(folder.File(kFile),
           "INSERT INTO prefs VALUES('blob', x'00ff7b'), ('real', 2.5), ('null', NULL)");
  auto store = OpenOrFail(folder.Path());
  ASSERT_NE(store, nullptr);
  using Type = IPreferencesStore::StoredType;
  const struct {
    const char* key;
    Type type;
    const char* sqlType;
  } cases[] = {
      {"number", Type::Int, "integer"}, {"text", Type::Text, "text"},
      {"blob", Type::Other, "blob"},    {"real", Type::Other, "real"},
      {"null", Type::Other, "null"},    {"absent", Type::None, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store->GetStoredType(c.key), c.type);
    const std::string copy = std::string(c.key) + ".unreadable";
    EXPECT_TRUE(store->CopyKey(c.key, copy));
    EXPECT_EQ(store->GetStoredType(copy), c.type);
    if (c.type == Type::None) continue;
    EXPECT_EQ(RawQuery(folder.File(kFile),
                       "SELECT typeof(value) || ':' || quote(value) FROM "
                       "prefs WHERE key = '" +
                           copy + "'"),
              RawQuery(folder.File(kFile),
                       "SELECT typeof(value) || ':' || quote(value) FROM "
                       "prefs WHERE key = '" +
                           std::string(c.key) + "'"));
    EXPECT_EQ(
        RawQuery(folder.File(kFile), "SELECT typeof(value) FROM prefs WHERE key = '" + copy + "'"),
        std::vector<std::string>{c.sqlType});
  }
}

TEST(SqlitePreferencesStoreTest, SetThatRunsOutOfSpaceKeepsOldValueAndLaterSetsWork) {
  TempFolder folder;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A file size limit stands in for a full disk: writes past it fail with EFBIG.
    signal(SIGXFSZ, SIG_IGN);
    auto store = SqlitePreferencesStore::Open(folder.Path());
    if (!store || !store->SetString("DataInGame", "old")) _exit(10);
    const rlimit limit{256 * 1024, 256 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(11);
    if (store->SetString("DataInGame", std::string(2 * 1024 * 1024, 'n'))) _exit(12);
    if (store->GetString("DataInGame", "") != "old") _exit(13);
    if (!store->SetInt("gold", 9)) _exit(14);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  // 12: the oversized set claimed success; 13: it changed the value; 14: the store stopped working.
  ASSERT_EQ(WEXITSTATUS(status), 0);
  auto store = OpenOrFail(folder.Path());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetString("DataInGame", ""), "old");
  EXPECT_EQ(store->GetInt("gold", 0), 9);
}

// Holds the write lock on the store file from a second connection, as another process would.
class WriteLockHolder {
 public:
  explicit WriteLockHolder(const std::string& file) {
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~WriteLockHolder() { Release(); }
  WriteLockHolder(const WriteLockHolder&) = delete;
  WriteLockHolder& operator=(const WriteLockHolder&) = delete;

  void Release() {
    if (db == nullptr) return;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    db = nullptr;
  }

 private:
  sqlite3* db = nullptr;
};

TEST(SqlitePreferencesStoreTest, SetWaitsForABriefLockAndFailsCleanlyOnALongOne) {
  TempFolder folder;
  {
    auto store = OpenOrFail(folder.Path());
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("gold", 1));
  }
  const std::string file = folder.File(kFile);

  // Brief: the other writer lets go after 100 ms, well inside the default wait.
  {
    auto store = OpenOrFail(folder.Path());
    ASSERT_NE(store, nullptr);
    WriteLockHolder lock(file);
    std::thread releaser([&] {
      std::this_thread::sleep_for(100ms);
      lock.Release();
    });
    EXPECT_TRUE(store->SetInt("gold", 2));
    releaser.join();
    EXPECT_EQ(store->GetInt("gold", 0), 2);
  }

  // Long: the lock outlasts the wait; the set fails, the old value stands, and once the lock is
  // gone the same store stores again.
  auto store = SqlitePreferencesStore::Open(folder.Path(), 50ms);
  ASSERT_NE(store, nullptr);
  {
    WriteLockHolder lock(file);
    ErrorLog log;
    EXPECT_FALSE(store->SetInt("gold", 3));
    EXPECT_TRUE(log.HasLineWith({"gold", "locked"})) << log.All();
    EXPECT_EQ(store->GetInt("gold", 0), 2);
  }
  EXPECT_TRUE(store->SetInt("gold", 4));
  EXPECT_EQ(store->GetInt("gold", 0), 4);
}

}  // namespace
}  // namespace quadrille
