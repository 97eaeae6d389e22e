#include "playfield/PieceCatalogueReader.h"

#include <cmath>
#include <set>
#include <utility>

#include "core/ConstValue.h"
#include "playfield/BoardGeometry.h"
#include "playfield/CatalogueText.h"

namespace quadrille {
namespace {

using catalogue::At;
using catalogue::Failure;
using catalogue::Json;

// Pieces hold up to BLOCKS_SIZE_PIECE blocks, save one: the challenge's 3 x 3 square.
constexpr size_t kMostBlocks = 9;
static_assert(kMostBlocks >= static_cast<size_t>(ConstValue::BLOCKS_SIZE_PIECE));
// A block sits at most this many blocks from the anchor, and a rotation's centring shift is no
// longer: the widest piece, all in one line, reaches no further.
constexpr int kFarthestCell = static_cast<int>(kMostBlocks) - 1;
// The tray scale a file was written for: a tray shows pieces smaller than on the board, and
// never more than a few times larger.
constexpr double kLeastTrayScale = 0.01;
constexpr double kMostTrayScale = 4.0;
// Drawing orders are 16-bit, as in the engine's sorting layers.
constexpr int kLowestSortingOrder = -32768;
constexpr int kHighestSortingOrder = 32767;

const Json& Require(const Json& object, const std::string& key, const std::string& path) {
  const auto found = object.find(key);
  if (found == object.end()) throw Failure{At(path, key) + ": missing"};
  return *found;
}

bool OptionalBool(const Json& object, const std::string& key, const std::string& path,
                  bool fallback) {
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  if (!found->is_boolean()) throw Failure{At(path, key) + ": expected true or false"};
  return found->get<bool>();
}

int OptionalInt(const Json& object, const std::string& key, const std::string& path, int fallback,
                int low, int high) {
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  return catalogue::WholeIn(*found, At(path, key), low, high);
}

std::string OptionalString(const Json& object, const std::string& key, const std::string& path,
                           std::string fallback) {
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  if (!found->is_string()) throw Failure{At(path, key) + ": expected a text"};
  return found->get<std::string>();
}

// [a, b] of numbers from -limit to limit; integers only when whole is set.
std::pair<float, float> Pair(const Json& value, const std::string& path, bool whole, int limit) {
  if (!value.is_array() || value.size() != 2 ||
      !(whole ? value[0].is_number_integer() : value[0].is_number()) ||
      !(whole ? value[1].is_number_integer() : value[1].is_number())) {
    throw Failure{path + (whole ? ": expected two whole numbers [column, row]"
                                : ": expected two numbers [x, y]")};
  }
  if (whole) {
    return {static_cast<float>(catalogue::WholeIn(value[0], At(path, size_t{0}), -limit, limit)),
            static_cast<float>(catalogue::WholeIn(value[1], At(path, size_t{1}), -limit, limit))};
  }
  const auto bound = static_cast<double>(limit);
  return {catalogue::NumberIn(value[0], At(path, size_t{0}), -bound, bound),
          catalogue::NumberIn(value[1], At(path, size_t{1}), -bound, bound)};
}

BlockRotationDataGroup ReadRotation(const Json& json, const std::string& path, size_t index,
                                    float trayScale) {
  if (!json.is_object()) throw Failure{path + ": expected an object"};
  BlockRotationDataGroup rotation;
  rotation.name = OptionalString(json, "name", path, std::to_string(index));
  if (json.contains("rangeCells")) {
    const auto [rx, ry] = Pair(json["rangeCells"], At(path, "rangeCells"), false, kFarthestCell);
    // The range centres the piece in its slot, in the slot's units: cells times the block pitch
    // times the tray scale the file was written for.
    const float toSlot = BoardGeometry::kPieceBlockPitch * trayScale;
    rotation.range = {rx * toSlot, ry * toSlot, 0.0f};
  }
  const Json& blocks = Require(json, "blocks", path);
  const std::string blocksPath = At(path, "blocks");
  if (!blocks.is_array() || blocks.empty() || blocks.size() > kMostBlocks) {
    throw Failure{blocksPath + ": expected 1 to " + std::to_string(kMostBlocks) + " blocks"};
  }
  std::set<std::pair<int, int>> seen;
  int decidingColumn = 0;
  bool hasDeciding = false;
  for (size_t b = 0; b < blocks.size(); ++b) {
    const std::string blockPath = At(blocksPath, b);
    const Json& block = blocks[b];
    if (!block.is_object()) throw Failure{blockPath + ": expected an object"};
    const auto [cx, cy] =
        Pair(Require(block, "cell", blockPath), At(blockPath, "cell"), true, kFarthestCell);
    const int column = static_cast<int>(cx);
    const int row = static_cast<int>(cy);
    if (!seen.insert({column, row}).second)
      throw Failure{At(blockPath, "cell") + ": cell used twice"};
    if (row == 0) {
      decidingColumn = column;
      hasDeciding = true;
    }
    BlockRotationData data;
    data.position = {cx * BoardGeometry::kPieceBlockPitch, cy * BoardGeometry::kPieceBlockPitch,
                     0.0f};
    data.sortingOrder = OptionalInt(block, "sortingOrder", blockPath, 20, kLowestSortingOrder,
                                    kHighestSortingOrder);
    data.hasShadow = OptionalBool(block, "hasShadow", blockPath, true);
    rotation.blockRotationDatas.push_back(data);
  }
  // The fit test puts the last block of row 0 on the tested cell through the anchor shift, which
  // reaches one cell either way; further out, fitting places would be missed.
  if (!hasDeciding || decidingColumn < -1 || decidingColumn > 1) {
    throw Failure{blocksPath +
                  ": the last block in row 0 must sit in column -1, 0 or 1 (the anchor block)"};
  }
  return rotation;
}

PieceDefinition ReadPiece(const Json& json, const std::string& path, int pieceID, float trayScale) {
  if (!json.is_object()) throw Failure{path + ": expected an object"};
  PieceDefinition piece;
  piece.pieceID = pieceID;
  const Json& name = Require(json, "name", path);
  if (!name.is_string() || name.get<std::string>().empty()) {
    throw Failure{At(path, "name") + ": expected a name"};
  }
  piece.name = name.get<std::string>();
  piece.challengeMode = OptionalBool(json, "challengeMode", path, false);
  const Json& rotations = Require(json, "rotations", path);
  const std::string rotationsPath = At(path, "rotations");
  if (!rotations.is_array() || rotations.empty()) {
    throw Failure{rotationsPath + ": expected at least one rotation"};
  }
  for (size_t r = 0; r < rotations.size(); ++r) {
    piece.rotations.push_back(ReadRotation(rotations[r], At(rotationsPath, r), r, trayScale));
    const int count = static_cast<int>(piece.rotations.back().blockRotationDatas.size());
    if (r == 0) piece.blockCount = count;
    if (count != piece.blockCount) {
      throw Failure{At(At(rotationsPath, r), "blocks") + ": " + std::to_string(count) +
                    " blocks, but the first rotation has " + std::to_string(piece.blockCount)};
    }
  }
  return piece;
}

}  // namespace

bool PieceCatalogueReader::Parse(std::string_view text, const std::string& fileName,
                                 std::vector<PieceDefinition>& out, std::string* error) {
  return catalogue::Parse(text, fileName, error, [&](const Json& json) {
    if (!json.is_object()) throw Failure{"expected an object with \"pieces\""};
    float trayScale = 1.0f;
    if (json.contains("trayScale")) {
      trayScale =
          catalogue::NumberIn(json["trayScale"], "trayScale", kLeastTrayScale, kMostTrayScale);
    }
    const Json& pieces = Require(json, "pieces", "");
    if (!pieces.is_array() || pieces.empty()) throw Failure{".pieces: expected at least one piece"};
    std::vector<PieceDefinition> read;
    for (size_t i = 0; i < pieces.size(); ++i) {
      read.push_back(ReadPiece(pieces[i], At("pieces", i), static_cast<int>(i), trayScale));
    }
    out = std::move(read);
  });
}

}  // namespace quadrille
