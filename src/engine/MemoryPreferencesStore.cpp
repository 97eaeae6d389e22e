/*
 * Answers the preferences calls from one map whose values hold either an int or a string. Writes
 * change the map at once and report success, so a batch delays nothing and only moves a depth
 * count.
 */
#include "engine/MemoryPreferencesStore.h"

namespace quadrille {

int MemoryPreferencesStore::GetInt(const std::string& key, int defaultValue) {
  const auto found = values.find(key);
  if (found == values.end()) return defaultValue;
  // get_if yields null when the key holds a string, so the wrong kind reads as the default instead
  // of throwing.
  const int* value = std::get_if<int>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

std::string MemoryPreferencesStore::GetString(const std::string& key,
                                              const std::string& defaultValue) {
  const auto found = values.find(key);
  if (found == values.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

bool MemoryPreferencesStore::HasKey(const std::string& key) {
  return values.contains(key);
}

IPreferencesStore::StoredType MemoryPreferencesStore::GetStoredType(const std::string& key) {
  const auto found = values.find(key);
  if (found == values.end()) return StoredType::None;
  return std::holds_alternative<int>(found->second) ? StoredType::Int : StoredType::Text;
}

bool MemoryPreferencesStore::SetInt(const std::string& key, int value) {
  // Replaces an existing value even when it was of the other kind.
  values.insert_or_assign(key, value);
  return true;
}

bool MemoryPreferencesStore::SetString(const std::string& key, const std::string& value) {
  values.insert_or_assign(key, value);
  return true;
}

bool MemoryPreferencesStore::DeleteKey(const std::string& key) {
  values.erase(key);
  return true;
}

bool MemoryPreferencesStore::CopyKey(const std::string& from, const std::string& to) {
  const auto found = values.find(from);
  // A missing source leaves the target untouched and still counts as success.
  if (found != values.end()) values.insert_or_assign(to, found->second);
  return true;
}

bool MemoryPreferencesStore::EndBatch() {
  // An extra EndBatch leaves the depth at 0.
  if (batchDepth_ > 0) --batchDepth_;
  return true;
}

}  // namespace quadrille
