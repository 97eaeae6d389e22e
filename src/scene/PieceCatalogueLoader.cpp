/*
 * Turns the catalogue text into piece templates in two stages, parsing first and building second,
 * with false returned as soon as reading or parsing fails.
 */
#include "scene/PieceCatalogueLoader.h"

#include "engine/Engine.h"
#include "engine/ResourceLibrary.h"
#include "playfield/PieceCatalogueReader.h"
#include "scene/PieceBuilder.h"

namespace quadrille {

void PieceCatalogueLoader::BuildTemplates(Transform& piecesContainer,
                                          const std::vector<PieceDefinition>& definitions) {
  for (const PieceDefinition& definition : definitions) {
    // The returned Piece is not kept: the container, as its parent, holds it from here on.
    PieceBuilder::Build(definition, &piecesContainer);
  }
}

bool PieceCatalogueLoader::Load(Transform& piecesContainer, std::string* error,
                                const std::string& path) {
  const std::optional<std::string> text = Engine::Current().resources().LoadText(path);
  if (!text) {
    if (error != nullptr) *error = path + ": cannot be read";
    return false;
  }
  std::vector<PieceDefinition> definitions;
  // Everything is parsed into a local list before the first template is made, so a failure leaves
  // the container untouched.
  if (!PieceCatalogueReader::Parse(*text, path, definitions, error)) return false;
  BuildTemplates(piecesContainer, definitions);
  return true;
}

}  // namespace quadrille
