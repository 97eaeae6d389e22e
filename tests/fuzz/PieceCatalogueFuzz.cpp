// The piece catalogue (Scene/Pieces.json): every piece shape with its rotations.
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FuzzTarget.h"
#include "levels/CatalogueReader.h"
#include "playfield/BlockRotationDataGroup.h"
#include "playfield/PieceCatalogueReader.h"
#include "playfield/PieceDefinition.h"

using quadrille::BlockRotationData;
using quadrille::BlockRotationDataGroup;
using quadrille::CataloguePiece;
using quadrille::CatalogueReader;
using quadrille::PieceCatalogueReader;
using quadrille::PieceDefinition;
using quadrille::fuzz::Check;

// Runs one input through both catalogue readers, compares their verdicts, then checks the shapes
// on the reader's records and the numbers on the scene's definitions. Any failed check aborts the
// process, so each step can rely on the ones before it.
QUADRILLE_FUZZ_TARGET(piece_catalogue) {
  quadrille::fuzz::EnsureEngine();
  std::string error;
  CatalogueReader::PieceFile file;
  const bool read = CatalogueReader::ReadPieces(text, "Pieces.json", file, &error);

  // The scene scales the records into piece units and refuses exactly what the reader refuses, in
  // the same words.
  std::string sceneError;
  std::vector<PieceDefinition> definitions;
  const bool loaded = PieceCatalogueReader::Parse(text, "Pieces.json", definitions, &sceneError);
  // The texts are compared on success too, so both readers must leave the same message whichever
  // way it went.
  Check(loaded == read && sceneError == error, "the scene refuses what the reader refuses");
  if (!read) {
    // rfind with position 0 matches only at the start, so this tests for a prefix: the file name
    // given to both readers.
    Check(error.rfind("Pieces.json: ", 0) == 0 && file.pieces.empty() && definitions.empty(),
          "a refused catalogue says where and keeps nothing");
    return;
  }
  Check(!file.pieces.empty() && definitions.size() == file.pieces.size(),
        "a catalogue that reads has pieces, one definition each");
  for (const CataloguePiece& piece : file.pieces) {
    // Without this check a piece with no rotations would pass the loop below unexamined.
    Check(!piece.rotations.empty(), "a piece that reads has a rotation");
    for (const CataloguePiece::Rotation& rotation : piece.rotations) {
      Check(static_cast<int>(rotation.blocks.size()) == piece.blockCount,
            "every rotation of a piece has its block count");
      // The set is new for each rotation, so two rotations may share a cell, but (0,0), (0,1),
      // (0,0) within one fails at the third insert. With the count check above, a piece of 4
      // blocks covers 4 different cells.
      std::set<std::pair<int, int>> cells;
      for (const CataloguePiece::Cell& cell : rotation.blocks) {
        Check(cells.insert({cell.column, cell.row}).second, "a rotation has each cell once");
      }
    }
  }
  // Placing and drawing work with these numbers: none may be infinite or not a number.
  for (const PieceDefinition& definition : definitions) {
    for (const BlockRotationDataGroup& rotation : definition.rotations) {
      // isfinite is false for both infinities and NaN, so one test per coordinate is enough.
      Check(std::isfinite(rotation.range.x) && std::isfinite(rotation.range.y),
            "a centring shift is a finite number");
      for (const BlockRotationData& data : rotation.blockRotationDatas) {
        Check(std::isfinite(data.position.x) && std::isfinite(data.position.y),
              "a block position is a finite number");
      }
    }
  }
}
