// The saved player record ("DataInGame") with the list of daily levels nested in it.
#include <string>

#include "FuzzTarget.h"
#include "engine/JsonRecord.h"
#include "gameflow/DataInGame.h"

using quadrille::DataInGame;
using quadrille::JsonRecord;
using quadrille::fuzz::Check;

QUADRILLE_FUZZ_TARGET(data_in_game) {
  quadrille::fuzz::EnsureEngine();
  DataInGame record;
  std::string error;
  if (!JsonRecord::FromJson(text, record, &error)) {
    Check(!error.empty(), "a refused record says why");
    return;
  }
  record.Load();
  // The game saves the record it read at once; that text must read back as itself.
  const std::string first = JsonRecord::ToJson(record);
  DataInGame again;
  Check(JsonRecord::FromJson(first, again, &error), "a saved record reads back");
  again.Load();
  Check(JsonRecord::ToJson(again) == first, "a saved record reads back as the same text");
}
