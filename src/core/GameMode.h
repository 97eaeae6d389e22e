// Which kind of game is being played: a numbered level, a calendar day or the endless challenge.
// Stored and compared as its number.
#pragma once

#include <string_view>

namespace quadrille {

enum class GameMode : int { LEVEL = 0, DAILY = 1, CHALLENGE = 2 };

// The member's name as the summary line and the state dump print it; "" for a number that is
// not a member (a stored record may hold one).
constexpr std::string_view EnumName(GameMode value) {
  switch (value) {
    case GameMode::LEVEL:
      return "LEVEL";
    case GameMode::DAILY:
      return "DAILY";
    case GameMode::CHALLENGE:
      return "CHALLENGE";
  }
  return "";
}

}  // namespace quadrille
