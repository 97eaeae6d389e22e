// The booster the player has switched on, if any. Stored and compared as its number.
#pragma once

#include <string_view>

namespace quadrille {

enum class BoosterType : int { NONE = 0, NEW_PIECE = 1, PIECE_ROTATION = 2, HAMMER = 3 };

// The member's name for logs and the state dump; "" for a number that is not a member.
constexpr std::string_view EnumName(BoosterType value) {
  switch (value) {
    case BoosterType::NONE:
      return "NONE";
    case BoosterType::NEW_PIECE:
      return "NEW_PIECE";
    case BoosterType::PIECE_ROTATION:
      return "PIECE_ROTATION";
    case BoosterType::HAMMER:
      return "HAMMER";
  }
  return "";
}

}  // namespace quadrille
