// The role of a block kind: an ordinary coloured block, a special block with an action, or an
// obstacle. Stored and compared as its number.
#pragma once

#include <string_view>

namespace quadrille {

enum class BlockType : int { BLOCK_NORMAL = 0, BLOCK_TARGET = 1, BLOCK_OBSTAIN = 2 };

// The member's name for logs and the state dump; "" for a number that is not a member.
constexpr std::string_view EnumName(BlockType value) {
  switch (value) {
    case BlockType::BLOCK_NORMAL:
      return "BLOCK_NORMAL";
    case BlockType::BLOCK_TARGET:
      return "BLOCK_TARGET";
    case BlockType::BLOCK_OBSTAIN:
      return "BLOCK_OBSTAIN";
  }
  return "";
}

}  // namespace quadrille
