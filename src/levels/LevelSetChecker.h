// Checks a folder of level files before it ships: every file loads, the files are numbered 1 to N
// without gaps or repeats, boards fit their board type, every goal can be met by the blocks that
// serve it (those on the board, and those the tray brings on pieces, which for the ice goal are
// none), every special block on the board has a goal to fly to, and trays name pieces the
// catalogue has. The level maker runs it on what it writes, and
// a test runs it on the shipped folders.
#pragma once

#include <string>
#include <vector>

#include "engine/ResourceLibrary.h"
#include "levels/LevelCatalogue.h"

namespace quadrille {

class LevelSetChecker {
 public:
  // One line per problem, each starting with the name of the file it is about; empty when the
  // set is sound. files are a folder's level files as the resource loader lists them.
  static std::vector<std::string> Check(const std::vector<TextAsset>& files,
                                        const LevelCatalogue& catalogue);
  // The problems of one file on its own (its number among the others aside), appended.
  static void CheckLevel(const TextAsset& file, const LevelCatalogue& catalogue,
                         std::vector<std::string>& problems);
  // Check on the .json and .txt files of a folder on disk.
  static std::vector<std::string> CheckFolder(const std::string& folder,
                                              const LevelCatalogue& catalogue);
};

}  // namespace quadrille
