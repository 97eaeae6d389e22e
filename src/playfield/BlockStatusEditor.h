// An authoring note on a block kind: one ice state it can be in and the break picture used for it.
#pragma once

#include <string>

#include "core/BlockStatusType.h"

namespace quadrille {

struct BlockStatusEditor {
  std::string nameStatus;
  BlockStatusType blockStatus = BlockStatusType::NORMAL;
  int blockBrokenIndex = 0;
};

}  // namespace quadrille
