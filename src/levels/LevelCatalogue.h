// What a level file may name: the block kinds of the block catalogue and the pieces of the piece
// catalogue, read from the same files by the same reader as the scene is built with, so that the
// level maker and the level checker follow the catalogues as they change and refuse what the
// game would refuse.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/CatalogueBlock.h"
#include "levels/CataloguePiece.h"
#include "levels/CatalogueReader.h"

namespace quadrille {

class LevelCatalogue {
 public:
  static constexpr const char* kBlocksPath = CatalogueReader::kBlocksPath;
  static constexpr const char* kPiecesPath = CatalogueReader::kPiecesPath;

  using BlockKind = CatalogueBlock;
  using PieceKind = CataloguePiece;

  std::vector<BlockKind> blocks;  // in catalogue order
  std::vector<PieceKind> pieces;  // indexed by pieceID

  // Reads the two catalogue texts; false, with *error naming the file and the field, when either
  // cannot be read (the catalogue is then left as it was).
  bool Read(std::string_view blocksText, std::string_view piecesText, std::string* error);
  // Reads Scene/Blocks.json and Scene/Pieces.json below a resources folder on disk.
  bool ReadFolder(const std::string& resourcesFolder, std::string* error);

  const BlockKind* FindBlock(int id) const;
  // The kinds a board may be laid out with: BLOCK_NORMAL with an id of 0 or more.
  std::vector<int> NormalBlockIds() const;
  // The pieces a numbered or daily level may offer: those not kept for the challenge.
  std::vector<int> TrayPieceIds() const;
};

}  // namespace quadrille
