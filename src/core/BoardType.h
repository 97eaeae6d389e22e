// The board's shape: square 8 x 8, square 10 x 10, or the hexagonal layout on a 9 x 9 grid.
// Stored and compared as its number.
#pragma once

#include <string_view>

namespace quadrille {

enum class BoardType : int { Classic_8x8 = 0, Classic_10x10 = 1, Hexa = 2 };

// The member's name as the state dump prints it; "" for a number that is not a member.
constexpr std::string_view EnumName(BoardType value) {
  switch (value) {
    case BoardType::Classic_8x8:
      return "Classic_8x8";
    case BoardType::Classic_10x10:
      return "Classic_10x10";
    case BoardType::Hexa:
      return "Hexa";
  }
  return "";
}

}  // namespace quadrille
