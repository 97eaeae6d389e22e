// The record of one calendar day: whether its daily level has been won and which daily level it
// was given (-1: none yet). Stored as JSON under the day's key, "DD-MM-YYYY".
#pragma once

#include "engine/JsonRecord.h"

namespace quadrille {

struct CalendarItemData {
  bool complete = false;
  int levelIndex = -1;
};

QUADRILLE_JSON_RECORD(CalendarItemData, complete, levelIndex);

}  // namespace quadrille
