// The word the level tools print for a collect goal's block id, in the level listing and in the
// proof table.
#pragma once

#include "core/ConstValue.h"

namespace quadrille {

inline const char* GoalName(int id) {
  switch (id) {
    case ConstValue::STAR_TARGET_ID:
      return "stars";
    case ConstValue::COLOR_TARGET_ID:
      return "colours";
    case ConstValue::MAGNET_TARGET_ID:
      return "magnets";
    case ConstValue::WOOD_OBSTAIN_TARGET_ID:
      return "ice";
    default:
      return "blocks";
  }
}

}  // namespace quadrille
