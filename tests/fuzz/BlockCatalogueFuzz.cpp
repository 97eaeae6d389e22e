// The block catalogue (Scene/Blocks.json): every kind of block, with its pictures and statuses.
#include <set>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "core/BlockType.h"
#include "playfield/Block.h"
#include "scene/BlockCatalogueLoader.h"

using quadrille::Block;
using quadrille::BlockCatalogueLoader;
using quadrille::BlockType;
using quadrille::fuzz::Check;

QUADRILLE_FUZZ_TARGET(block_catalogue) {
  quadrille::fuzz::EnsureEngine();
  std::vector<Block> blocks;
  std::string error;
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
