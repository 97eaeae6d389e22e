// Loads the block catalogue (resources/Scene/Blocks.json) into a BlockGroup: the catalogue
// reader checks the file and hands over its records, which become Blocks with their sprites. A
// malformed file is a broken build: Load fails with a message naming the file and the field, and
// loads nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/CatalogueReader.h"

namespace quadrille {

class BlockGroup;
struct Block;

class BlockCatalogueLoader {
 public:
  static constexpr const char* kPath = CatalogueReader::kBlocksPath;

  // From the resources of the current engine.
  static bool Load(BlockGroup& group, std::string* error, const std::string& path = kPath);
  // From text; fileName only names the source in messages. Sprites are looked up by name in the
  // current engine's resources (a missing one stays null and the block draws nothing).
  static bool Parse(std::string_view text, const std::string& fileName, std::vector<Block>& out,
                    std::string* error);
};

}  // namespace quadrille
