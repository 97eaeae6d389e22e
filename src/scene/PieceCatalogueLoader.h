// Reads the piece catalogue (resources/Scene/Pieces.json, through PieceCatalogueReader) and puts
// one piece template per entry under the piece catalogue's piecesContainer, in catalogue order;
// each template carries the builder that makes new pieces of its shape. A malformed file is a
// broken build: Load fails with a message naming the file and the field, and builds nothing.
#pragma once

#include <string>
#include <vector>

#include "levels/CatalogueReader.h"
#include "playfield/PieceDefinition.h"

namespace quadrille {

class Transform;

class PieceCatalogueLoader {
 public:
  static constexpr const char* kPath = CatalogueReader::kPiecesPath;

  static bool Load(Transform& piecesContainer, std::string* error, const std::string& path = kPath);
  // Makes the templates of already-read definitions under piecesContainer.
  static void BuildTemplates(Transform& piecesContainer,
                             const std::vector<PieceDefinition>& definitions);
};

}  // namespace quadrille
