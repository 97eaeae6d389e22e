/*
 * Turns catalogue text into Blocks with their sprites resolved and puts them into a BlockGroup.
 * Load fetches the text from the engine's resources and passes it to Parse, which has
 * CatalogueReader check it and then converts record by record. Both build a local list first, so a
 * failure leaves the caller's data as it was.
 */
#include "playfield/BlockCatalogueLoader.h"

#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceLibrary.h"
#include "levels/CatalogueReader.h"
#include "playfield/Block.h"
#include "playfield/BlockGroup.h"

namespace quadrille {
namespace {

const Sprite* SpriteNamed(const std::string& name, const std::string& path) {
  // An empty name means no picture is wanted and gives null without a warning; an unknown name is
  // logged with its field, such as "blocks[3].blockHexImage".
  if (name.empty()) return nullptr;
  const Sprite* sprite = Engine::Current().resources().GetSprite(name);
  if (sprite == nullptr) Log::Warning(path + ": no sprite named \"" + name + "\"");
  return sprite;
}

Block MakeBlock(const CatalogueBlock& record, const std::string& path) {
  Block block;
  block.name = record.name;
  block.id = record.id;
  block.blockStatusInfor = record.blockStatusInfor;
  block.setBlockTarget = record.setBlockTarget;
  block.blockType = record.blockType;
  block.blockBrokenIndex = record.blockBrokenIndex;
  block.blockImage = SpriteNamed(record.blockImage, path + ".blockImage");
  block.block3DImage = SpriteNamed(record.block3DImage, path + ".block3DImage");
  block.blockHexImage = SpriteNamed(record.blockHexImage, path + ".blockHexImage");
  for (const CatalogueBlock::Status& status : record.blocksStatus) {
    block.blocksStatus.push_back({status.nameStatus, status.blockStatus, status.blockBrokenIndex});
  }
  return block;
}

}  // namespace

bool BlockCatalogueLoader::Parse(std::string_view text, const std::string& fileName,
                                 std::vector<Block>& out, std::string* error) {
  std::vector<CatalogueBlock> records;
  if (!CatalogueReader::ReadBlocks(text, fileName, records, error)) return false;
  std::vector<Block> blocks;
  blocks.reserve(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    blocks.push_back(MakeBlock(records[i], "blocks[" + std::to_string(i) + "]"));
  }
  // Reached only after the whole text was read, so out keeps its old contents on failure.
  out = std::move(blocks);
  return true;
}

bool BlockCatalogueLoader::Load(BlockGroup& group, std::string* error, const std::string& path) {
  const std::optional<std::string> text = Engine::Current().resources().LoadText(path);
  if (!text) {
    if (error != nullptr) *error = path + ": cannot be read";
    return false;
  }
  std::vector<Block> blocks;
  if (!Parse(*text, path, blocks, error)) return false;
  // The cached normal kinds point into blocksClassic, so they are dropped before the list they
  // point into is replaced.
  group.Reset();
  group.blocksClassic = std::move(blocks);
  return true;
}

}  // namespace quadrille
