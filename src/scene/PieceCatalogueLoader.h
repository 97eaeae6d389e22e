// Loads the piece catalogue (resources/Scene/Pieces.json): the catalogue reader checks the file
// and hands over its records, and one piece template per entry goes under the asset registry's
// piecesContainer, in catalogue order; each template carries the builder that makes new pieces
// of its shape. A malformed file is a broken build: Load fails with a message naming the file
// and the field, and builds nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/CatalogueReader.h"
#include "scene/PieceDefinition.h"

namespace quadrille {

class Transform;

class PieceCatalogueLoader {
 public:
  static constexpr const char* kPath = CatalogueReader::kPiecesPath;

  static bool Load(Transform& piecesContainer, std::string* error, const std::string& path = kPath);
  static bool Parse(std::string_view text, const std::string& fileName,
                    std::vector<PieceDefinition>& out, std::string* error);
  // Makes the templates of already-read definitions under piecesContainer.
  static void BuildTemplates(Transform& piecesContainer,
                             const std::vector<PieceDefinition>& definitions);
};

}  // namespace quadrille
