// The piece catalogue (Scene/Pieces.json): every piece shape with its rotations.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "levels/LevelCatalogue.h"
#include "playfield/BlockRotationDataGroup.h"
#include "playfield/PieceCatalogueReader.h"
#include "playfield/PieceDefinition.h"

using quadrille::BlockRotationDataGroup;
using quadrille::LevelCatalogue;
using quadrille::PieceCatalogueReader;
using quadrille::PieceDefinition;
using quadrille::fuzz::Check;

QUADRILLE_FUZZ_TARGET(piece_catalogue) {
  quadrille::fuzz::EnsureEngine();
  std::string error;
  // The level maker and checker read the same file for the pieces a level may offer.
  LevelCatalogue kinds;
  if (!kinds.Read(R"({"blocks":[{"id":0,"blockType":"BLOCK_NORMAL"}]})", text, &error)) {
    Check(!error.empty() && kinds.pieces.empty(), "a refused catalogue says why and keeps nothing");
  }

  std::vector<PieceDefinition> pieces;
  if (!PieceCatalogueReader::Parse(text, "Pieces.json", pieces, &error)) {
    Check(!error.empty() && pieces.empty(), "a refused catalogue says why and loads nothing");
    return;
  }
  Check(!pieces.empty(), "a catalogue that loads has pieces");
  for (const PieceDefinition& piece : pieces) {
    Check(!piece.rotations.empty(), "a piece that loads has a rotation");
    for (const BlockRotationDataGroup& rotation : piece.rotations) {
      Check(static_cast<int>(rotation.blockRotationDatas.size()) == piece.blockCount,
            "every rotation of a piece has its block count");
    }
  }
}
