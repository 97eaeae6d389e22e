/*
 * Gives store tests control over files, log output and raw database content. Two guards tie
 * outside state to their lifetime: a scratch folder on disk, and the global log's switch and sink.
 * The free functions work on files by path; the SQL one opens its own connection on each call and
 * closes it before returning. Folder creation, write and SQLite errors go through ADD_FAILURE, so
 * the running test fails but carries on.
 */
#include "StoreTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace quadrille::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::path(testing::TempDir()) / "quadrille-store-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern then holds the real folder name.
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code error;
  // Tests make folders read-only; give them back so they can be removed.
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
  for (auto it = fs::recursive_directory_iterator(path, error);
       it != fs::recursive_directory_iterator(); it.increment(error)) {
    // Runs before increment steps into this folder, because a folder a test has locked could not
    // be listed.
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
  }
  fs::remove_all(path, error);
}

ErrorLog::ErrorLog() : wasEnabled(Log::IsEnabled()) {
  Log::SetEnabled(true);
  Log::SetSink([this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) lines.emplace_back(line);
  });
}

ErrorLog::~ErrorLog() {
  // The sink captures this, so it must go before lines is destroyed.
  Log::SetSink({});
  Log::SetEnabled(wasEnabled);
}

// The fragments may come in any order but must share one line; an empty list matches as soon as a
// line was recorded.
bool ErrorLog::HasLineWith(const std::vector<std::string>& fragments) const {
  for (const std::string& line : lines) {
    bool all = true;
    for (const std::string& fragment : fragments)
      all = all && line.find(fragment) != line.npos;
    if (all) return true;
  }
  return false;
}

std::string ErrorLog::All() const {
  std::string all;
  for (const std::string& line : lines)
    all += line + "\n";
  return all;
}

std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) ADD_FAILURE() << "could not write " << file;
}

std::string GarbageBytes(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  unsigned state = seed * 2654435761u + 1;
  for (char& byte : bytes) {
    // Unsigned overflow wraps, so a seed repeats its bytes. Seed 0 starts from state 1; the next
    // state, 1103527590, has top byte 65.
    state = state * 1103515245u + 12345u;
    byte = static_cast<char>(state >> 24);
  }
  bytes[0] = 'G';  // "SQLite format 3" starts with 'S'
  return bytes;
}

std::vector<std::string> RawQuery(const std::string& file, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
    // SQLite usually hands out a handle even when opening fails, and it must still be closed.
    sqlite3_close(db);
    return rows;
  }
  const char* tail = sql.c_str();
  while (*tail != '\0') {
    sqlite3_stmt* statement = nullptr;
    // Moves tail past one statement, so sql may hold several; their rows gather in one list.
    if (sqlite3_prepare_v2(db, tail, -1, &statement, &tail) != SQLITE_OK) {
      ADD_FAILURE() << "cannot prepare \"" << tail << "\": " << sqlite3_errmsg(db);
      break;
    }
    if (statement == nullptr) continue;  // trailing whitespace
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      rows.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "<null>");
    }
    if (rc != SQLITE_DONE) ADD_FAILURE() << "\"" << sql << "\": " << sqlite3_errmsg(db);
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return rows;
}

}  // namespace quadrille::test
