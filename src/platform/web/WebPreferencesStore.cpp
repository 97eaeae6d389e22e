// The browser's preferences store; what it implements and what not: WebPreferencesStore.h.
#include "platform/web/WebPreferencesStore.h"

#include <climits>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

extern "C" {
int quadrille_store_kind();
char* quadrille_store_note();
char* quadrille_store_snapshot();
void quadrille_store_put_int(const char* key, int value);
void quadrille_store_put_text(const char* key, const char* text, int length);
void quadrille_store_delete(const char* key);
void quadrille_store_copy(const char* from, const char* to);
void quadrille_store_commit();
int quadrille_store_problem_version();
char* quadrille_store_problem();
}

namespace quadrille {
namespace {

// A string the page allocated for us, freed once read.
std::string TakeString(char* text) {
  // A null pointer reads as an empty string here and std::free accepts null, so callers can test
  // the result with empty() alone. The copy stops at the first zero byte.
  std::string out = text != nullptr ? text : "";
  std::free(text);
  return out;
}

}  // namespace

// The storage kind is settled before the snapshot is read, so a snapshot that cannot be parsed
// still leaves a usable store: it starts with no values, and later sets go to the page as usual.
WebPreferencesStore::WebPreferencesStore() {
  switch (quadrille_store_kind()) {
    case 2:
      storage_ = Storage::IndexedDb;
      break;
    case 1:
      storage_ = Storage::LocalStorage;
      break;
    default:
      storage_ = Storage::Memory;
      memoryProblem_ = "this browser lets the page keep nothing";
      break;
  }
  if (const std::string note = TakeString(quadrille_store_note()); !note.empty()) {
    Log::Warning("preferences store: " + note);
  }
  // [[key, kind, value], ...]: kind "i" an int, "t" a text, "o" something else.
  const nlohmann::json entries =
      nlohmann::json::parse(TakeString(quadrille_store_snapshot()), nullptr, false);
  // The parse runs with exceptions off, so malformed or empty text gives a discarded value, which
  // is not an array and ends up here.
  if (!entries.is_array()) {
    Log::Error("preferences store: the page's snapshot of the saved game cannot be read");
    return;
  }
  for (const nlohmann::json& entry : entries) {
    // Two elements are enough, because an entry of kind "o" needs no value. An entry without a
    // text key and a text kind is skipped and the rest are still read.
    if (!entry.is_array() || entry.size() < 2 || !entry[0].is_string() || !entry[1].is_string()) {
      continue;
    }
    Value value;
    const std::string kind = entry[1].get<std::string>();
    // The range is checked in 64 bits before narrowing to int. A stored 3000000000 is above
    // INT_MAX, so it falls through to Other: HasKey finds the key, but GetInt returns the caller's
    // default.
    if (kind == "i" && entry.size() > 2 && entry[2].is_number_integer() &&
        entry[2].get<int64_t>() >= INT_MIN && entry[2].get<int64_t>() <= INT_MAX) {
      value.type = StoredType::Int;
      value.number = entry[2].get<int>();
    } else if (kind == "t" && entry.size() > 2 && entry[2].is_string()) {
      value.type = StoredType::Text;
      value.text = entry[2].get<std::string>();
    } else {
      value.type = StoredType::Other;
    }
    // If the snapshot lists a key twice, the later entry wins.
    values_.insert_or_assign(entry[0].get<std::string>(), std::move(value));
  }
}

int WebPreferencesStore::GetInt(const std::string& key, int defaultValue) {
  const auto found = values_.find(key);
  if (found == values_.end() || found->second.type != StoredType::Int) return defaultValue;
  return found->second.number;
}

std::string WebPreferencesStore::GetString(const std::string& key,
                                           const std::string& defaultValue) {
  const auto found = values_.find(key);
  if (found == values_.end() || found->second.type != StoredType::Text) return defaultValue;
  return found->second.text;
}

bool WebPreferencesStore::HasKey(const std::string& key) {
  // True for kind Other as well, where both getters still return their default; GetStoredType
  // tells the cases apart.
  return values_.contains(key);
}

IPreferencesStore::StoredType WebPreferencesStore::GetStoredType(const std::string& key) {
  const auto found = values_.find(key);
  return found == values_.end() ? StoredType::None : found->second.type;
}

bool WebPreferencesStore::SetInt(const std::string& key, int value) {
  // operator[] creates a missing entry, and the type is overwritten with the value, so a key that
  // held a text becomes an int in one step.
  Value& stored = values_[key];
  stored.type = StoredType::Int;
  stored.number = value;
  stored.text.clear();
  quadrille_store_put_int(key.c_str(), value);
  return Commit();
}

bool WebPreferencesStore::SetString(const std::string& key, const std::string& value) {
  Value& stored = values_[key];
  stored.type = StoredType::Text;
  stored.number = 0;
  stored.text = value;
  // The byte count goes along because the text may hold zero bytes; keys are passed
  // zero-terminated.
  quadrille_store_put_text(key.c_str(), value.data(), static_cast<int>(value.size()));
  return Commit();
}

bool WebPreferencesStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  quadrille_store_delete(key.c_str());
  return Commit();
}

bool WebPreferencesStore::CopyKey(const std::string& from, const std::string& to) {
  const auto found = values_.find(from);
  // A missing source counts as success, leaves the target as it was and commits nothing.
  if (found == values_.end()) return true;
  values_.insert_or_assign(to, found->second);
  // The page gets the two key names and not the value, since an entry of kind Other has no value
  // in memory to send.
  quadrille_store_copy(from.c_str(), to.c_str());
  return Commit();
}

void WebPreferencesStore::BeginBatch() {
  ++batchDepth_;
}

bool WebPreferencesStore::EndBatch() {
  if (batchDepth_ == 0) {
    Log::Error("preferences store: a batch ended that never began");
    return false;
  }
  // Only the outermost end commits: after two BeginBatch calls the first EndBatch lowers the depth
  // from 2 to 1 and Commit holds back, the second reaches 0 and hands everything over.
  --batchDepth_;
  return Commit();
}

bool WebPreferencesStore::Commit() {
  if (batchDepth_ == 0) quadrille_store_commit();
  // Memory keeps every set; the browser's storage is trusted while its last commit has not
  // failed.
  return storage_ == Storage::Memory || SaveProblem().empty();
}

const std::string& WebPreferencesStore::SaveProblem() const {
  if (!memoryProblem_.empty()) return memoryProblem_;
  // Commits complete (or fail) after the call that made them has returned; the page counts the
  // changes of its problem, so the text is read only when it has changed.
  const int version = quadrille_store_problem_version();
  if (version != problemVersion_) {
    // problemVersion_ starts at -1, so the first call fetches the text for any other version. The
    // returned reference is to a member that a later call may rewrite; copy the text to keep it.
    problemVersion_ = version;
    problem_ = TakeString(quadrille_store_problem());
  }
  return problem_;
}

}  // namespace quadrille
