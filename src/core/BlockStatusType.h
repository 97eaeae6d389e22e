// How much ice covers a block: none, one layer or two. Stored and compared as its number.
#pragma once

#include <string_view>

namespace quadrille {

enum class BlockStatusType : int { NORMAL = 0, HALF_FREEZE = 1, FULL_FREEZE = 2 };

// The member's name for logs and the state dump; "" for a number that is not a member.
constexpr std::string_view EnumName(BlockStatusType value) {
  switch (value) {
    case BlockStatusType::NORMAL:
      return "NORMAL";
    case BlockStatusType::HALF_FREEZE:
      return "HALF_FREEZE";
    case BlockStatusType::FULL_FREEZE:
      return "FULL_FREEZE";
  }
  return "";
}

}  // namespace quadrille
