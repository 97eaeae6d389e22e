// The one reader of the catalogue files: the block kinds (Scene/Blocks.json) and the piece shapes
// (Scene/Pieces.json), with every check their use relies on. The scene's loaders build scene
// objects from its records and the level maker and checker read what a level may name from them,
// so a file one of them refuses, all of them refuse, with the same message:
// "<file>: <field path>: <problem>". Nothing throws out of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/CatalogueBlock.h"
#include "levels/CataloguePiece.h"

namespace quadrille {

class CatalogueReader {
 public:
  static constexpr const char* kBlocksPath = "Scene/Blocks.json";
  static constexpr const char* kPiecesPath = "Scene/Pieces.json";

  // What the piece catalogue holds: the tray scale its centring shifts were written for and the
  // pieces, indexed by pieceID.
  struct PieceFile {
    float trayScale = 1.0f;
    std::vector<CataloguePiece> pieces;
  };

  // Read text as the named file (fileName only names it in messages). On a fault: false, the
  // message in *error, and out as it was.
  static bool ReadBlocks(std::string_view text, const std::string& fileName,
                         std::vector<CatalogueBlock>& out, std::string* error);
  static bool ReadPieces(std::string_view text, const std::string& fileName, PieceFile& out,
                         std::string* error);
};

}  // namespace quadrille
