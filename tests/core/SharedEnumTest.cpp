// The shared enumerations: their numbers are what level files and saved games store, and their
// names are what the summary line and the state dump print, so both are held to the table.
#include <gtest/gtest.h>

#include <string_view>

#include "core/BlockStatusType.h"
#include "core/BlockType.h"
#include "core/BoardType.h"
#include "core/BoosterType.h"
#include "core/GameMode.h"
#include "core/TargetType.h"

namespace quadrille {
namespace {

template <class Enum>
struct Member {
  Enum value;
  int number;
  std::string_view name;
};

template <class Enum, std::size_t N>
void ExpectMembers(const Member<Enum> (&members)[N]) {
  for (const auto& member : members) {
    EXPECT_EQ(static_cast<int>(member.value), member.number) << member.name;
    EXPECT_EQ(EnumName(member.value), member.name);
  }
  // A stored number that is not a member has no name rather than a wrong one.
  EXPECT_EQ(EnumName(static_cast<Enum>(-1)), "");
  EXPECT_EQ(EnumName(static_cast<Enum>(static_cast<int>(N))), "");
}

TEST(SharedEnumTest, NumbersAndNamesMatchTheStoredForm) {
  ExpectMembers<GameMode>({{GameMode::LEVEL, 0, "LEVEL"},
                           {GameMode::DAILY, 1, "DAILY"},
                           {GameMode::CHALLENGE, 2, "CHALLENGE"}});
  ExpectMembers<BoardType>({{BoardType::Classic_8x8, 0, "Classic_8x8"},
                            {BoardType::Classic_10x10, 1, "Classic_10x10"},
                            {BoardType::Hexa, 2, "Hexa"}});
  ExpectMembers<TargetType>(
      {{TargetType::COLLECT, 0, "COLLECT"}, {TargetType::SCORE_TIME, 1, "SCORE_TIME"}});
  ExpectMembers<BlockType>({{BlockType::BLOCK_NORMAL, 0, "BLOCK_NORMAL"},
                            {BlockType::BLOCK_TARGET, 1, "BLOCK_TARGET"},
                            {BlockType::BLOCK_OBSTAIN, 2, "BLOCK_OBSTAIN"}});
  ExpectMembers<BlockStatusType>({{BlockStatusType::NORMAL, 0, "NORMAL"},
                                  {BlockStatusType::HALF_FREEZE, 1, "HALF_FREEZE"},
                                  {BlockStatusType::FULL_FREEZE, 2, "FULL_FREEZE"}});
  ExpectMembers<BoosterType>({{BoosterType::NONE, 0, "NONE"},
                              {BoosterType::NEW_PIECE, 1, "NEW_PIECE"},
                              {BoosterType::PIECE_ROTATION, 2, "PIECE_ROTATION"},
                              {BoosterType::HAMMER, 3, "HAMMER"}});
}

}  // namespace
}  // namespace quadrille
