// The record of one calendar day, stored under its "DD-MM-YYYY" key.
#include <string>

#include "FuzzTarget.h"
#include "daily/CalendarItemData.h"
#include "engine/JsonRecord.h"

using quadrille::CalendarItemData;
using quadrille::JsonRecord;
using quadrille::fuzz::Check;

// Parses the input as a day record; a refusal must carry a message, and an accepted day must
// survive being written and read again.
QUADRILLE_FUZZ_TARGET(calendar_item) {
  quadrille::fuzz::EnsureEngine();
  CalendarItemData day;
  std::string error;
  if (!JsonRecord::FromJson(text, day, &error)) {
    Check(!error.empty(), "a refused day says why");
    return;
  }
  const std::string first = JsonRecord::ToJson(day);
  CalendarItemData again;
  Check(JsonRecord::FromJson(first, again, &error), "a saved day reads back");
  // Compared with the first written text, not the input, whose spacing or number format may
  // differ.
  Check(JsonRecord::ToJson(again) == first, "a saved day reads back as the same text");
}
