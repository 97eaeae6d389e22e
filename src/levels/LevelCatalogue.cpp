/*
 * Loads the block and piece catalogues, from texts or from a folder, and answers lookups by
 * walking the loaded lists in their own order.
 */
#include "levels/LevelCatalogue.h"

#include <optional>
#include <utility>

#include "engine/ResourceLibrary.h"

namespace quadrille {

bool LevelCatalogue::Read(std::string_view blocksText, std::string_view piecesText,
                          std::string* error) {
  // Both texts go into locals first, so a fault in the pieces cannot leave new blocks beside old
  // pieces.
  std::vector<BlockKind> readBlocks;
  CatalogueReader::PieceFile readPieces;
  if (!CatalogueReader::ReadBlocks(blocksText, kBlocksPath, readBlocks, error) ||
      !CatalogueReader::ReadPieces(piecesText, kPiecesPath, readPieces, error)) {
    return false;
  }
  blocks = std::move(readBlocks);
  pieces = std::move(readPieces.pieces);
  return true;
}

bool LevelCatalogue::ReadFolder(const std::string& resourcesFolder, std::string* error) {
  const ResourceLibrary library(resourcesFolder, nullptr, nullptr);
  const std::optional<std::string> blocksText = library.LoadText(kBlocksPath);
  const std::optional<std::string> piecesText = library.LoadText(kPiecesPath);
  if (!blocksText || !piecesText) {
    // When both files are missing, the message names the blocks file only.
    if (error != nullptr) {
      *error =
          resourcesFolder + "/" + (blocksText ? kPiecesPath : kBlocksPath) + ": cannot be read";
    }
    return false;
  }
  return Read(*blocksText, *piecesText, error);
}

// The pointer leads into blocks, so a later Read makes it invalid.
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
  // The position in the list is the pieceID, so skipped pieces still count.
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i].challengeMode) ids.push_back(static_cast<int>(i));
  }
  return ids;
}

}  // namespace quadrille
