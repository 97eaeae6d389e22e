// One tray slot as a saved game keeps it: which piece of the catalogue (-1 for an empty slot)
// and which of its rotations.
#pragma once

#include "engine/JsonRecord.h"

namespace quadrille {

struct PieceData {
  bool operator==(const PieceData&) const = default;

  int pieceID = 0;
  int currentRotationIndex = 0;
};

QUADRILLE_JSON_RECORD(PieceData, pieceID, currentRotationIndex);

}  // namespace quadrille
