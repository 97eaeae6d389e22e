// The block catalogue (Scene/Blocks.json): every kind of block, with its pictures and statuses.
#include <set>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "core/BlockType.h"
#include "levels/CatalogueReader.h"
#include "playfield/Block.h"
#include "playfield/BlockCatalogueLoader.h"

using quadrille::Block;
using quadrille::BlockCatalogueLoader;
using quadrille::BlockType;
using quadrille::CatalogueBlock;
using quadrille::CatalogueReader;
using quadrille::fuzz::Check;

QUADRILLE_FUZZ_TARGET(block_catalogue) {
  quadrille::fuzz::EnsureEngine();
  std::string error;
  std::vector<CatalogueBlock> records;
  const bool read = CatalogueReader::ReadBlocks(text, "Blocks.json", records, &error);

  // The scene turns the records into its Blocks, with the sprites looked up, and refuses exactly
  // what the reader refuses, in the same words.
  std::string sceneError;
  std::vector<Block> blocks;
  const bool loaded = BlockCatalogueLoader::Parse(text, "Blocks.json", blocks, &sceneError);
  Check(loaded == read && sceneError == error, "the scene refuses what the reader refuses");
  if (!read) {
    Check(error.rfind("Blocks.json: ", 0) == 0 && records.empty() && blocks.empty(),
          "a refused catalogue says where and keeps nothing");
    return;
  }
  Check(blocks.size() == records.size(), "the scene has one Block per kind");

  // Play and the level tools look kinds up by id and lay boards out with the normal kinds.
  std::set<int> ids;
  bool hasNormal = false;
  for (size_t i = 0; i < records.size(); ++i) {
    const CatalogueBlock& record = records[i];
    Check(record.id >= 0 && ids.insert(record.id).second,
          "a catalogue that reads has each id once, none below 0");
    Check(blocks[i].id == record.id && blocks[i].blockType == record.blockType,
          "a Block is the kind it was made from");
    hasNormal = hasNormal || record.blockType == BlockType::BLOCK_NORMAL;
  }
  Check(hasNormal, "a catalogue that reads has a normal kind");
}
