#include "playfield/PieceCatalogueReader.h"

#include <utility>

#include "levels/CatalogueReader.h"
#include "playfield/BoardGeometry.h"

namespace quadrille {
namespace {

// A piece's shape in piece units: cells times the block pitch; the centring shift also times the
// tray scale the file was written for, as it is measured in the tray slot's units.
PieceDefinition MakeDefinition(const CataloguePiece& record, float trayScale) {
  PieceDefinition piece;
  piece.name = record.name;
  piece.pieceID = record.pieceID;
  piece.challengeMode = record.challengeMode;
  piece.blockCount = record.blockCount;
  const float pitch = BoardGeometry::kPieceBlockPitch;
  const float toSlot = pitch * trayScale;
  for (const CataloguePiece::Rotation& authored : record.rotations) {
    BlockRotationDataGroup rotation;
    rotation.name = authored.name;
    rotation.range = {authored.rangeX * toSlot, authored.rangeY * toSlot, 0.0f};
    for (const CataloguePiece::Cell& cell : authored.blocks) {
      BlockRotationData data;
      data.position = {static_cast<float>(cell.column) * pitch,
                       static_cast<float>(cell.row) * pitch, 0.0f};
      data.sortingOrder = cell.sortingOrder;
      data.hasShadow = cell.hasShadow;
      rotation.blockRotationDatas.push_back(data);
    }
    piece.rotations.push_back(std::move(rotation));
  }
  return piece;
}

}  // namespace

bool PieceCatalogueReader::Parse(std::string_view text, const std::string& fileName,
                                 std::vector<PieceDefinition>& out, std::string* error) {
  CatalogueReader::PieceFile file;
  if (!CatalogueReader::ReadPieces(text, fileName, file, error)) return false;
  std::vector<PieceDefinition> definitions;
  definitions.reserve(file.pieces.size());
  for (const CataloguePiece& record : file.pieces) {
    definitions.push_back(MakeDefinition(record, file.trayScale));
  }
  out = std::move(definitions);
  return true;
}

}  // namespace quadrille
