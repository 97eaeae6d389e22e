// The block catalogue (Scene/Blocks.json): every kind of block, with its pictures and statuses.
#include <set>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "core/BlockType.h"
#include "levels/LevelCatalogue.h"
#include "playfield/Block.h"
#include "playfield/BlockCatalogueLoader.h"

using quadrille::Block;
using quadrille::BlockCatalogueLoader;
using quadrille::BlockType;
using quadrille::LevelCatalogue;
using quadrille::fuzz::Check;

QUADRILLE_FUZZ_TARGET(block_catalogue) {
  quadrille::fuzz::EnsureEngine();
  std::string error;
  // The level maker and checker read the same file for the kinds a level may name.
  LevelCatalogue kinds;
  if (!kinds.Read(text, R"({"pieces":[{"name":"one","rotations":[{"blocks":[{"cell":[0,0]}]}]}]})",
                  &error)) {
    Check(!error.empty() && kinds.blocks.empty(), "a refused catalogue says why and keeps nothing");
  }

  std::vector<Block> blocks;
  if (!BlockCatalogueLoader::Parse(text, "Blocks.json", blocks, &error)) {
    Check(!error.empty() && blocks.empty(), "a refused catalogue says why and loads nothing");
    return;
  }
  // Play looks kinds up by id and draws pieces from the normal kinds.
  std::set<int> ids;
  bool hasNormal = false;
  for (const Block& block : blocks) {
    Check(ids.insert(block.id).second, "a catalogue that loads has each id once");
    hasNormal = hasNormal || (block.id >= 0 && block.blockType == BlockType::BLOCK_NORMAL);
  }
  Check(hasNormal, "a catalogue that loads has a normal kind");
}
