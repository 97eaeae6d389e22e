/*
 * Turns a folder's playable level files into compact entries, and later answers for a file from
 * its entry instead of parsing its JSON. Make and Read each fill index_ and then call MapNames,
 * since Find reaches an entry through byName_, which holds positions in index_.files. ToJson
 * writes index_ alone, so the map is rebuilt after a load.
 */
#include "levels/LevelIndex.h"

#include <climits>
#include <cstdint>
#include <utility>

namespace quadrille {

LevelIndex LevelIndex::Make(const std::vector<TextAsset>& files) {
  LevelIndex index;
  for (const TextAsset& file : files) {
    if (file.text.size() > static_cast<size_t>(INT_MAX)) continue;
    LevelData record;
    std::string error;
    // The goal check comes second because it looks at goals that a successful read has built.
    if (!LevelData::ReadLevelText(file.text, record, &error) || !record.HasGoalsToPlay(&error)) {
      continue;
    }
    LevelIndexEntry entry;
    entry.name = file.name;
    entry.length = static_cast<int>(file.text.size());
    entry.hash = Hash(file.text);
    entry.boardType = record.boardType;
    entry.targetType = record.targetType;
    for (const PieceData& piece : record.pieces) {
      entry.pieces.push_back(piece.pieceID);
      entry.pieces.push_back(piece.currentRotationIndex);
    }
    entry.piecesData = record.piecesData;
    index.index_.files.push_back(std::move(entry));
  }
  index.MapNames();
  return index;
}

bool LevelIndex::Read(std::string_view text, LevelIndex& out, std::string* error) {
  LevelIndex read;
  if (!JsonRecord::FromJson(text, read.index_, error)) return false;
  read.MapNames();
  out = std::move(read);
  return true;
}

std::string LevelIndex::ToJson() const {
  return JsonRecord::ToJson(index_);
}

bool LevelIndex::Find(const TextAsset& file, LevelData& record) const {
  const auto found = byName_.find(file.name);
  if (found == byName_.end()) return false;
  const LevelIndexEntry& entry = index_.files[found->second];
  // The length first: most edits change it, and it costs nothing to compare.
  if (entry.length < 0 || static_cast<size_t>(entry.length) != file.text.size()) return false;
  // Three slots need six numbers. With fewer in the index text, the reads at 2 * i + 1 below would
  // run past the end.
  if (entry.pieces.size() != record.pieces.size() * 2) return false;
  if (entry.hash != Hash(file.text)) return false;
  LevelData listed;
  listed.levelName = entry.name;
  listed.boardType = entry.boardType;
  listed.targetType = entry.targetType;
  for (size_t i = 0; i < listed.pieces.size(); ++i) {
    listed.pieces[i] = {entry.pieces[2 * i], entry.pieces[2 * i + 1]};
  }
  listed.piecesData = entry.piecesData;
  record = std::move(listed);
  return true;
}

std::string LevelIndex::PathFor(const std::string& folder) {
  return folder + ".index.json";
}

std::string LevelIndex::Hash(std::string_view text) {
  constexpr uint64_t kOffsetBasis = 14695981039346656037ull;
  constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t hash = kOffsetBasis;
  for (const char c : text) {
    // A plain char may be signed; without the cast a byte such as 0xE9 would set the upper bits
    // too and the hash would differ between platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= kPrime;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string digits(16, '0');
  // Fills from the right, lowest four bits first, so the width stays 16: 0x1f becomes fourteen
  // zeros and then 1f.
  for (int i = 15; i >= 0; --i) {
    digits[static_cast<size_t>(i)] = kDigits[hash & 0xf];
    hash >>= 4;
  }
  return digits;
}

void LevelIndex::StripForList(LevelData& record) {
  record.boardGame.clear();
  record.targets.clear();
  record.boardInforData.clear();
  record.targetData.clear();
}

void LevelIndex::MapNames() {
  byName_.clear();
  for (size_t i = 0; i < index_.files.size(); ++i) {
    // emplace keeps the first position when a name repeats, so Find does not reach a later entry
    // of that name.
    byName_.emplace(index_.files[i].name, i);
  }
}

}  // namespace quadrille
