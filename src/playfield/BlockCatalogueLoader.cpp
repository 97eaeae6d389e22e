#include "playfield/BlockCatalogueLoader.h"

#include <cstdint>
#include <limits>
#include <set>

#include "core/ConstValue.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceLibrary.h"
#include "playfield/Block.h"
#include "playfield/BlockGroup.h"
#include "playfield/CatalogueText.h"

namespace quadrille {
namespace {

using catalogue::At;
using catalogue::Failure;
using catalogue::Json;

const Json* Find(const Json& object, const std::string& key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

std::string Text(const Json& object, const std::string& key, const std::string& path,
                 bool required) {
  const Json* value = Find(object, key);
  if (value == nullptr) {
    if (required) throw Failure{At(path, key) + ": missing"};
    return {};
  }
  if (!value->is_string()) throw Failure{At(path, key) + ": expected a text"};
  return value->get<std::string>();
}

// A block id or index: a whole number from 0 within an int (-1 is "no block" on a board).
int Whole(const Json& object, const std::string& key, const std::string& path, bool required,
          int fallback = 0) {
  const Json* value = Find(object, key);
  if (value == nullptr) {
    if (required) throw Failure{At(path, key) + ": missing"};
    return fallback;
  }
  return catalogue::WholeIn(*value, At(path, key), 0, std::numeric_limits<int>::max());
}

// An enumeration member, by its name or its number.
template <class Enum>
Enum Member(const Json& value, const std::string& path, std::initializer_list<const char*> names) {
  int index = 0;
  if (value.is_string()) {
    for (const char* name : names) {
      if (value.get<std::string>() == name) return static_cast<Enum>(index);
      ++index;
    }
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= 0 && number < static_cast<std::int64_t>(names.size())) {
      return static_cast<Enum>(number);
    }
  }
  std::string expected;
  for (const char* name : names)
    expected += std::string(expected.empty() ? "" : ", ") + name;
  throw Failure{path + ": expected one of " + expected};
}

const Sprite* SpriteNamed(const std::string& name, const std::string& path) {
  if (name.empty()) return nullptr;
  const Sprite* sprite = Engine::Current().resources().GetSprite(name);
  if (sprite == nullptr) Log::Warning(path + ": no sprite named \"" + name + "\"");
  return sprite;
}

Block ReadBlock(const Json& json, const std::string& path) {
  if (!json.is_object()) throw Failure{path + ": expected an object"};
  Block block;
  block.name = Text(json, "name", path, true);
  block.id = Whole(json, "id", path, true);
  block.blockStatusInfor = Text(json, "blockStatusInfor", path, false);
  if (const Json* flag = Find(json, "setBlockTarget")) {
    if (!flag->is_boolean()) throw Failure{At(path, "setBlockTarget") + ": expected true or false"};
    block.setBlockTarget = flag->get<bool>();
  }
  const Json* type = Find(json, "blockType");
  if (type == nullptr) throw Failure{At(path, "blockType") + ": missing"};
  block.blockType = Member<BlockType>(*type, At(path, "blockType"),
                                      {"BLOCK_NORMAL", "BLOCK_TARGET", "BLOCK_OBSTAIN"});
  block.blockBrokenIndex = Whole(json, "blockBrokenIndex", path, false);
  block.blockImage = SpriteNamed(Text(json, "blockImage", path, true), At(path, "blockImage"));
  block.block3DImage =
      SpriteNamed(Text(json, "block3DImage", path, true), At(path, "block3DImage"));
  block.blockHexImage =
      SpriteNamed(Text(json, "blockHexImage", path, false), At(path, "blockHexImage"));
  if (const Json* statuses = Find(json, "blocksStatus")) {
    if (!statuses->is_array()) throw Failure{At(path, "blocksStatus") + ": expected a list"};
    for (size_t i = 0; i < statuses->size(); ++i) {
      const std::string statusPath = At(path, "blocksStatus") + "[" + std::to_string(i) + "]";
      const Json& entry = (*statuses)[i];
      if (!entry.is_object()) throw Failure{statusPath + ": expected an object"};
      BlockStatusEditor status;
      status.nameStatus = Text(entry, "nameStatus", statusPath, false);
      if (const Json* value = Find(entry, "blockStatus")) {
        status.blockStatus = Member<BlockStatusType>(*value, At(statusPath, "blockStatus"),
                                                     {"NORMAL", "HALF_FREEZE", "FULL_FREEZE"});
      }
      status.blockBrokenIndex = Whole(entry, "blockBrokenIndex", statusPath, false);
      block.blocksStatus.push_back(status);
    }
  }
  if (block.blockType == BlockType::BLOCK_TARGET && block.id != ConstValue::STAR_TARGET_ID &&
      block.id != ConstValue::COLOR_TARGET_ID && block.id != ConstValue::MAGNET_TARGET_ID) {
    throw Failure{At(path, "id") + ": a BLOCK_TARGET kind must have id 7000, 8000 or 9000"};
  }
  return block;
}

}  // namespace

bool BlockCatalogueLoader::Parse(std::string_view text, const std::string& fileName,
                                 std::vector<Block>& out, std::string* error) {
  return catalogue::Parse(text, fileName, error, [&](const Json& json) {
    if (!json.is_object() || Find(json, "blocks") == nullptr) {
      throw Failure{"blocks: missing"};
    }
    const Json& list = json["blocks"];
    if (!list.is_array() || list.empty()) throw Failure{"blocks: expected a list of block kinds"};
    std::vector<Block> read;
    std::set<int> ids;
    bool hasNormal = false;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string path = At("blocks", i);
      Block block = ReadBlock(list[i], path);
      if (!ids.insert(block.id).second) {
        throw Failure{At(path, "id") + ": id " + std::to_string(block.id) + " used twice"};
      }
      hasNormal = hasNormal || (block.id >= 0 && block.blockType == BlockType::BLOCK_NORMAL);
      read.push_back(std::move(block));
    }
    // Pieces and cells draw their pictures from the normal kinds.
    if (!hasNormal) throw Failure{"blocks: no BLOCK_NORMAL kind with an id of 0 or more"};
    out = std::move(read);
  });
}

bool BlockCatalogueLoader::Load(BlockGroup& group, std::string* error, const std::string& path) {
  const std::optional<std::string> text = Engine::Current().resources().LoadText(path);
  if (!text) {
    if (error != nullptr) *error = path + ": cannot be read";
    return false;
  }
  std::vector<Block> blocks;
  if (!Parse(*text, path, blocks, error)) return false;
  group.Reset();
  group.blocksClassic = std::move(blocks);
  return true;
}

}  // namespace quadrille
