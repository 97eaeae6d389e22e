#include "levels/LevelCatalogue.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/ResourceLibrary.h"

namespace quadrille {
namespace {

using Json = nlohmann::json;

// Only what levels depend on is read; the scene's own loaders check the rest of each entry.
struct Failure {
  std::string message;
};

const Json& Require(const Json& object, const char* key, const std::string& path) {
  const auto found = object.find(key);
  if (found == object.end()) throw Failure{path + "." + key + ": missing"};
  return *found;
}

// The catalogue writes the block type by name; a number is taken too.
BlockType ReadBlockType(const Json& value, const std::string& path) {
  constexpr BlockType kTypes[] = {BlockType::BLOCK_NORMAL, BlockType::BLOCK_TARGET,
                                  BlockType::BLOCK_OBSTAIN};
  for (BlockType type : kTypes) {
    if (value.is_string() && value.get<std::string>() == EnumName(type)) return type;
    if (value.is_number_integer() && value.get<int>() == static_cast<int>(type)) return type;
  }
  throw Failure{path + ": expected BLOCK_NORMAL, BLOCK_TARGET or BLOCK_OBSTAIN"};
}

Json Parse(std::string_view text, const char* what) {
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw Failure{std::string(what) + ": not valid JSON"};
  if (!json.is_object()) throw Failure{std::string(what) + ": expected an object"};
  return json;
}

std::vector<LevelCatalogue::BlockKind> ReadBlocks(std::string_view text) {
  const std::string file = LevelCatalogue::kBlocksPath;
  const Json json = Parse(text, LevelCatalogue::kBlocksPath);
  const Json& list = Require(json, "blocks", file);
  if (!list.is_array() || list.empty()) throw Failure{file + ".blocks: expected a list"};
  std::vector<LevelCatalogue::BlockKind> blocks;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string path = file + ".blocks[" + std::to_string(i) + "]";
    if (!list[i].is_object()) throw Failure{path + ": expected an object"};
    const Json& id = Require(list[i], "id", path);
    if (!id.is_number_integer()) throw Failure{path + ".id: expected a whole number"};
    blocks.push_back(
        {id.get<int>(), ReadBlockType(Require(list[i], "blockType", path), path + ".blockType")});
  }
  return blocks;
}

std::vector<LevelCatalogue::PieceKind> ReadPieces(std::string_view text) {
  const std::string file = LevelCatalogue::kPiecesPath;
  const Json json = Parse(text, LevelCatalogue::kPiecesPath);
  const Json& list = Require(json, "pieces", file);
  if (!list.is_array() || list.empty()) throw Failure{file + ".pieces: expected a list"};
  std::vector<LevelCatalogue::PieceKind> pieces;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string path = file + ".pieces[" + std::to_string(i) + "]";
    const Json& entry = list[i];
    if (!entry.is_object()) throw Failure{path + ": expected an object"};
    LevelCatalogue::PieceKind piece;
    const Json& name = Require(entry, "name", path);
    if (name.is_string()) piece.name = name.get<std::string>();
    if (const auto flag = entry.find("challengeMode"); flag != entry.end()) {
      if (!flag->is_boolean()) throw Failure{path + ".challengeMode: expected true or false"};
      piece.challengeMode = flag->get<bool>();
    }
    const Json& rotations = Require(entry, "rotations", path);
    if (!rotations.is_array() || rotations.empty() || !rotations[0].is_object()) {
      throw Failure{path + ".rotations: expected at least one rotation"};
    }
    const Json& blocks = Require(rotations[0], "blocks", path + ".rotations[0]");
    if (!blocks.is_array()) throw Failure{path + ".rotations[0].blocks: expected a list"};
    piece.rotationCount = static_cast<int>(rotations.size());
    piece.blockCount = static_cast<int>(blocks.size());
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace

bool LevelCatalogue::Read(std::string_view blocksText, std::string_view piecesText,
                          std::string* error) {
  try {
    std::vector<BlockKind> readBlocks = ReadBlocks(blocksText);
    std::vector<PieceKind> readPieces = ReadPieces(piecesText);
    blocks = std::move(readBlocks);
    pieces = std::move(readPieces);
    return true;
  } catch (const Failure& failure) {
    if (error != nullptr) *error = failure.message;
  } catch (const std::exception& failure) {
    if (error != nullptr) *error = failure.what();
  }
  return false;
}

bool LevelCatalogue::ReadFolder(const std::string& resourcesFolder, std::string* error) {
  const ResourceLibrary library(resourcesFolder, nullptr, nullptr);
  const std::optional<std::string> blocksText = library.LoadText(kBlocksPath);
  const std::optional<std::string> piecesText = library.LoadText(kPiecesPath);
  if (!blocksText || !piecesText) {
    if (error != nullptr) {
      *error =
          resourcesFolder + "/" + (blocksText ? kPiecesPath : kBlocksPath) + ": cannot be read";
    }
    return false;
  }
  return Read(*blocksText, *piecesText, error);
}

const LevelCatalogue::BlockKind* LevelCatalogue::FindBlock(int id) const {
  for (const BlockKind& kind : blocks) {
    if (kind.id == id) return &kind;
  }
  return nullptr;
}

std::vector<int> LevelCatalogue::NormalBlockIds() const {
  std::vector<int> ids;
  for (const BlockKind& kind : blocks) {
    if (kind.id >= 0 && kind.blockType == BlockType::BLOCK_NORMAL) ids.push_back(kind.id);
  }
  return ids;
}

std::vector<int> LevelCatalogue::TrayPieceIds() const {
  std::vector<int> ids;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i].challengeMode) ids.push_back(static_cast<int>(i));
  }
  return ids;
}

}  // namespace quadrille
