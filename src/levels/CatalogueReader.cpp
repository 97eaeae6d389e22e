/*
 * Turns the JSON text of the two catalogues into records, stopping at the first fault.
 * catalogue::Parse hands the parsed document to a lambda, which walks it from list to entry to
 * field; each level extends the field path that it passes down. The small field readers check one
 * value each and throw a Failure with that path, and Parse turns the throw into false and a
 * message. Results gather in a local object that is moved to the caller's only after the last
 * check, so a refused file changes nothing there.
 */
#include "levels/CatalogueReader.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <set>
#include <tuple>
#include <utility>

#include "core/ConstValue.h"
#include "levels/CatalogueText.h"

namespace quadrille {
namespace {

using catalogue::At;
using catalogue::Failure;
using catalogue::Json;

// Pieces hold up to BLOCKS_SIZE_PIECE blocks, save one: the challenge's 3 x 3 square.
constexpr size_t kMostBlocks = 9;
// If the ordinary piece size grows past 9, the build stops here, since the reader would refuse
// such pieces.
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
// A block's drawing order on a piece when the file gives none.
constexpr int kDefaultSortingOrder = 20;

// The pointer leads into the parsed document, so it is good only while that document lives, which
// here is the length of one Parse call. A key written with null counts as present: the callers
// then refuse it for its type instead of using the default. Keys that nobody asks for go
// unnoticed, so a misspelt optional field takes its default.
const Json* Find(const Json& object, const std::string& key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

const Json& Require(const Json& object, const std::string& key, const std::string& path) {
  const Json* value = Find(object, key);
  if (value == nullptr) throw Failure{At(path, key) + ": missing"};
  return *value;
}

// required asks for the key, not for content: an empty text passes either way, which is how a
// block kind says that it has no picture.
std::string TextField(const Json& object, const std::string& key, const std::string& path,
                      bool required, std::string fallback = {}) {
  const Json* value = Find(object, key);
  if (value == nullptr) {
    if (required) throw Failure{At(path, key) + ": missing"};
    return fallback;
  }
  if (!value->is_string()) throw Failure{At(path, key) + ": expected a text"};
  return value->get<std::string>();
}

bool Flag(const Json& object, const std::string& key, const std::string& path, bool fallback) {
  const Json* value = Find(object, key);
  if (value == nullptr) return fallback;
  if (!value->is_boolean()) throw Failure{At(path, key) + ": expected true or false"};
  return value->get<bool>();
}

// fallback is returned without a range check, so callers must pass one that suits the field. A
// value that is present goes to the shared checker, which names low and high in its message.
int WholeIn(const Json& object, const std::string& key, const std::string& path, int fallback,
            int low, int high) {
  const Json* value = Find(object, key);
  if (value == nullptr) return fallback;
  return catalogue::WholeIn(*value, At(path, key), low, high);
}

// A block id or index: a whole number from 0 within an int (-1 is "no block" on a board).
int Index(const Json& object, const std::string& key, const std::string& path, bool required) {
  if (required) Require(object, key, path);
  return WholeIn(object, key, path, 0, 0, std::numeric_limits<int>::max());
}

// An enumeration member, by its name or its number.
template <class Enum>
Enum Member(const Json& value, const std::string& path, std::initializer_list<const char*> names) {
  // index counts along with names, so the list must stand in the order of the enumerators' values,
  // from 0 and without gaps: "BLOCK_OBSTAIN" is third in its list and becomes 2, the same as the
  // number 2 in the file. A text that matches no name falls through to the failure below.
  int index = 0;
  if (value.is_string()) {
    for (const char* name : names) {
      if (value.get<std::string>() == name) return static_cast<Enum>(index);
      ++index;
    }
  } else if (value.is_number_integer()) {
    // An unsigned number beyond 2^63 - 1 turns negative here, 2^64 - 1 into -1 for one, so the
    // test for number >= 0 refuses it too. With three names, 0 to 2 pass; 1.0 does not get this
    // far, as it is not stored as an integer.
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

CatalogueBlock ReadBlock(const Json& json, const std::string& path) {
  if (!json.is_object()) throw Failure{path + ": expected an object"};
  CatalogueBlock block;
  block.name = TextField(json, "name", path, true);
  block.id = Index(json, "id", path, true);
  block.blockStatusInfor = TextField(json, "blockStatusInfor", path, false);
  block.setBlockTarget = Flag(json, "setBlockTarget", path, false);
  block.blockType = Member<BlockType>(Require(json, "blockType", path), At(path, "blockType"),
                                      {"BLOCK_NORMAL", "BLOCK_TARGET", "BLOCK_OBSTAIN"});
  block.blockBrokenIndex = Index(json, "blockBrokenIndex", path, false);
  block.blockImage = TextField(json, "blockImage", path, true);
  block.block3DImage = TextField(json, "block3DImage", path, true);
  block.blockHexImage = TextField(json, "blockHexImage", path, false);
  if (const Json* statuses = Find(json, "blocksStatus")) {
    if (!statuses->is_array()) throw Failure{At(path, "blocksStatus") + ": expected a list"};
    for (size_t i = 0; i < statuses->size(); ++i) {
      const std::string statusPath = At(At(path, "blocksStatus"), i);
      const Json& entry = (*statuses)[i];
      if (!entry.is_object()) throw Failure{statusPath + ": expected an object"};
      CatalogueBlock::Status status;
      status.nameStatus = TextField(entry, "nameStatus", statusPath, false);
      if (const Json* value = Find(entry, "blockStatus")) {
        status.blockStatus = Member<BlockStatusType>(*value, At(statusPath, "blockStatus"),
                                                     {"NORMAL", "HALF_FREEZE", "FULL_FREEZE"});
      }
      status.blockBrokenIndex = Index(entry, "blockBrokenIndex", statusPath, false);
      block.blocksStatus.push_back(status);
    }
  }
  // The rule joins id and type, so it waits until both are read. The message spells out the three
  // ids and must be kept in step with the constants.
  if (block.blockType == BlockType::BLOCK_TARGET && block.id != ConstValue::STAR_TARGET_ID &&
      block.id != ConstValue::COLOR_TARGET_ID && block.id != ConstValue::MAGNET_TARGET_ID) {
    throw Failure{At(path, "id") + ": a BLOCK_TARGET kind must have id 7000, 8000 or 9000"};
  }
  return block;
}

// [a, b] of whole numbers from -limit to limit.
std::pair<int, int> WholePair(const Json& value, const std::string& path, int limit) {
  // The size test comes first because indexing past the end of a const array is undefined. A wrong
  // kind of value is reported for the pair as a whole, a number out of range for its own element:
  // with limit 8, [1.0, 0] fails at the pair and [9, 0] at its "[0]".
  if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
      !value[1].is_number_integer()) {
    throw Failure{path + ": expected two whole numbers [column, row]"};
  }
  return {catalogue::WholeIn(value[0], At(path, size_t{0}), -limit, limit),
          catalogue::WholeIn(value[1], At(path, size_t{1}), -limit, limit)};
}

// [x, y] of finite numbers from -limit to limit.
std::pair<float, float> NumberPair(const Json& value, const std::string& path, int limit) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    throw Failure{path + ": expected two numbers [x, y]"};
  }
  const auto bound = static_cast<double>(limit);
  return {catalogue::NumberIn(value[0], At(path, size_t{0}), -bound, bound),
          catalogue::NumberIn(value[1], At(path, size_t{1}), -bound, bound)};
}

CataloguePiece::Rotation ReadRotation(const Json& json, const std::string& path, size_t index) {
  if (!json.is_object()) throw Failure{path + ": expected an object"};
  CataloguePiece::Rotation rotation;
  rotation.name = TextField(json, "name", path, false, std::to_string(index));
  if (const Json* range = Find(json, "rangeCells")) {
    std::tie(rotation.rangeX, rotation.rangeY) =
        NumberPair(*range, At(path, "rangeCells"), kFarthestCell);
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
    CataloguePiece::Cell cell;
    std::tie(cell.column, cell.row) =
        WholePair(Require(block, "cell", blockPath), At(blockPath, "cell"), kFarthestCell);
    if (!seen.insert({cell.column, cell.row}).second) {
      throw Failure{At(blockPath, "cell") + ": cell used twice"};
    }
    // Each block in row 0 overwrites the one before, so the last in file order decides, not the
    // rightmost. Columns 0, 1, 2 leave 2 and are refused below; the same cells listed as 2, 1, 0
    // leave 0 and pass. Reordering blocks can therefore change whether a file is accepted. A
    // rotation with no block in row 0 is refused as well.
    if (cell.row == 0) {
      decidingColumn = cell.column;
      hasDeciding = true;
    }
    cell.sortingOrder = WholeIn(block, "sortingOrder", blockPath, kDefaultSortingOrder,
                                kLowestSortingOrder, kHighestSortingOrder);
    cell.hasShadow = Flag(block, "hasShadow", blockPath, true);
    rotation.blocks.push_back(cell);
  }
  // The fit test puts the last block of row 0 on the tested cell through the anchor shift, which
  // reaches one cell either way; further out, fitting places would be missed.
  if (!hasDeciding || decidingColumn < -1 || decidingColumn > 1) {
    throw Failure{blocksPath +
                  ": the last block in row 0 must sit in column -1, 0 or 1 (the anchor block)"};
  }
  return rotation;
}

// pieceID comes from the caller, not from the file's text, so inserting or moving a piece in the
// file renumbers those after it.
CataloguePiece ReadPiece(const Json& json, const std::string& path, int pieceID) {
  if (!json.is_object()) throw Failure{path + ": expected an object"};
  CataloguePiece piece;
  piece.pieceID = pieceID;
  const Json& name = Require(json, "name", path);
  if (!name.is_string() || name.get<std::string>().empty()) {
    throw Failure{At(path, "name") + ": expected a name"};
  }
  piece.name = name.get<std::string>();
  piece.challengeMode = Flag(json, "challengeMode", path, false);
  const Json& rotations = Require(json, "rotations", path);
  const std::string rotationsPath = At(path, "rotations");
  if (!rotations.is_array() || rotations.empty()) {
    throw Failure{rotationsPath + ": expected at least one rotation"};
  }
  for (size_t r = 0; r < rotations.size(); ++r) {
    piece.rotations.push_back(ReadRotation(rotations[r], At(rotationsPath, r), r));
    // The first rotation sets the count and so passes the comparison itself; later ones are held
    // to it. With 4 blocks in the first and 3 in the second, the failure names
    // rotations[1].blocks.
    const int count = static_cast<int>(piece.rotations.back().blocks.size());
    if (r == 0) piece.blockCount = count;
    if (count != piece.blockCount) {
      throw Failure{At(At(rotationsPath, r), "blocks") + ": " + std::to_string(count) +
                    " blocks, but the first rotation has " + std::to_string(piece.blockCount)};
    }
  }
  return piece;
}

}  // namespace

bool CatalogueReader::ReadBlocks(std::string_view text, const std::string& fileName,
                                 std::vector<CatalogueBlock>& out, std::string* error) {
  return catalogue::Parse(text, fileName, error, [&](const Json& json) {
    // Anything but an object gets the same message as an object without the key. This test must
    // precede json["blocks"]: on a const Json that lookup requires the key to exist.
    if (!json.is_object() || Find(json, "blocks") == nullptr) throw Failure{"blocks: missing"};
    const Json& list = json["blocks"];
    if (!list.is_array() || list.empty()) throw Failure{"blocks: expected a list of block kinds"};
    std::vector<CatalogueBlock> read;
    std::set<int> ids;
    bool hasNormal = false;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string path = At("blocks", i);
      CatalogueBlock block = ReadBlock(list[i], path);
      if (!ids.insert(block.id).second) {
        throw Failure{At(path, "id") + ": id " + std::to_string(block.id) + " used twice"};
      }
      // The next line moves block away, so its type has to be noted first.
      hasNormal = hasNormal || block.blockType == BlockType::BLOCK_NORMAL;
      read.push_back(std::move(block));
    }
    // Pieces and cells draw their pictures from the normal kinds, and boards are laid out with
    // them.
    if (!hasNormal) throw Failure{"blocks: no BLOCK_NORMAL kind with an id of 0 or more"};
    out = std::move(read);
  });
}

bool CatalogueReader::ReadPieces(std::string_view text, const std::string& fileName, PieceFile& out,
                                 std::string* error) {
  return catalogue::Parse(text, fileName, error, [&](const Json& json) {
    if (!json.is_object()) throw Failure{"expected an object with \"pieces\""};
    PieceFile read;
    if (const Json* scale = Find(json, "trayScale")) {
      read.trayScale = catalogue::NumberIn(*scale, "trayScale", kLeastTrayScale, kMostTrayScale);
    }
    // The empty path makes the field ".pieces"; Parse cuts the leading dot, so the message reads
    // "pieces: missing". The paths of the entries below start from "pieces" and need no cut.
    const Json& pieces = Require(json, "pieces", "");
    if (!pieces.is_array() || pieces.empty()) throw Failure{".pieces: expected at least one piece"};
    for (size_t i = 0; i < pieces.size(); ++i) {
      read.pieces.push_back(ReadPiece(pieces[i], At("pieces", i), static_cast<int>(i)));
    }
    out = std::move(read);
  });
}

}  // namespace quadrille
