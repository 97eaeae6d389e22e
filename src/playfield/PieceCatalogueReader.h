// Reads the text of the piece catalogue (resources/Scene/Pieces.json) into piece definitions, in
// catalogue order. What is wrong is reported as "<file>: <field path>: <problem>", and nothing is
// read then.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playfield/PieceDefinition.h"

namespace quadrille {

class PieceCatalogueReader {
 public:
  // fileName only names the source in messages.
  static bool Parse(std::string_view text, const std::string& fileName,
                    std::vector<PieceDefinition>& out, std::string* error);
};

}  // namespace quadrille
