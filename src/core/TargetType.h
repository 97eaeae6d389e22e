// The kind of goal a level sets: collect blocks, or reach a score before the time runs out.
// Stored and compared as its number.
#pragma once

#include <string_view>

namespace quadrille {

enum class TargetType : int { COLLECT = 0, SCORE_TIME = 1 };

// The member's name for logs and the state dump; "" for a number that is not a member.
constexpr std::string_view EnumName(TargetType value) {
  switch (value) {
    case TargetType::COLLECT:
      return "COLLECT";
    case TargetType::SCORE_TIME:
      return "SCORE_TIME";
  }
  return "";
}

}  // namespace quadrille
