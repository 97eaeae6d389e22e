// What the game's own reading makes of each level file of a folder, written beside the folder
// when the game is built (quadrille_levelmaker index) so that start-up need not read every level
// again: for each file that reads as a level to play, the length and hash of its text and its
// record as the level list keeps it. A file the index does not hold, or whose text is not the
// one indexed, is read in full as before, so an old or damaged index costs time, never a rule.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/ResourceLibrary.h"
#include "levels/LevelData.h"

namespace quadrille {

// One indexed file: its name, its text by length in bytes and hash (LevelIndex::Hash), and what
// the level list keeps of its record besides the name, number and mode the list gives it. Flat,
// so that the index reads quickly: the tray is its slots' pieceID and currentRotationIndex in turn.
struct LevelIndexEntry {
  std::string name;
  int length = 0;
  std::string hash;
  BoardType boardType = BoardType::Classic_8x8;
  TargetType targetType = TargetType::COLLECT;
  std::vector<int> pieces;
  std::string piecesData;
};

QUADRILLE_JSON_RECORD(LevelIndexEntry, name, length, hash, boardType, targetType, pieces,
                      piecesData);

// The index file's text: the entries in the order of the folder's files.
struct LevelIndexFile {
  std::vector<LevelIndexEntry> files;
};

QUADRILLE_JSON_RECORD(LevelIndexFile, files);

class LevelIndex {
 public:
  // Reads each file as the level list does, and holds the ones that can be played.
  static LevelIndex Make(const std::vector<TextAsset>& files);
  // Reads an index text; false, with *error saying why, when it is not one.
  static bool Read(std::string_view text, LevelIndex& out, std::string* error);
  std::string ToJson() const;

  // When the index holds this very text under the file's name: true, with record made what
  // reading the file gives the list (StripForList), but for the number and mode, which the list
  // gives. False, with record untouched, otherwise.
  bool Find(const TextAsset& file, LevelData& record) const;
  size_t size() const { return index_.files.size(); }

  // The index of a level folder: "<folder>.index.json", beside it, so that the folder itself
  // holds only level files.
  static std::string PathFor(const std::string& folder);
  // 64-bit FNV-1a of the text, in 16 hexadecimal digits: enough to tell an edited level file
  // from the one indexed.
  static std::string Hash(std::string_view text);
  // The record as the level list keeps it: what ReadLevelText made, without the board and goal
  // texts, which SetUp reads again from the level's own file.
  static void StripForList(LevelData& record);

 private:
  void MapNames();

  LevelIndexFile index_;
  std::unordered_map<std::string, size_t> byName_;
};

}  // namespace quadrille
