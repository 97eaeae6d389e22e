// The sound list (Scene/SoundList.json): the names the game plays sounds by and their clips.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "core/JsonArray.h"
#include "scene/SoundListEntry.h"

using quadrille::JsonArray;
using quadrille::SoundListEntry;
using quadrille::fuzz::Check;

QUADRILLE_FUZZ_TARGET(sound_list) {
  quadrille::fuzz::EnsureEngine();
  std::vector<SoundListEntry> entries;
  std::string error;
  if (!JsonArray::TryFromJson(text, entries, &error)) {
    Check(!error.empty() && entries.empty(), "a refused list says why and reads nothing");
    return;
  }
  // The scene writes the list it plays from in the same form.
  const std::string first = JsonArray::ToJson(entries);
  std::vector<SoundListEntry> again;
  Check(JsonArray::TryFromJson(first, again, &error), "a written list reads back");
  Check(JsonArray::ToJson(again) == first, "a written list reads back as the same text");
}
