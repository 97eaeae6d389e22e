// An authoring record of a piece's outline; kept with each piece, unused in play.
#pragma once

#include <array>

namespace quadrille {

struct PieceShape {
  std::array<int, 5> shapes{};
};

}  // namespace quadrille
