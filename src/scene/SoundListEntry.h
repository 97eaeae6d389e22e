// One entry of the sound list (resources/Scene/SoundList.json, a JSON array form): the name the
// game plays a sound by, and the generated clip it plays.
#pragma once

#include <string>

#include "engine/JsonRecord.h"

namespace quadrille {

struct SoundListEntry {
  std::string id;
  std::string clip;
};
QUADRILLE_JSON_RECORD(SoundListEntry, id, clip);

}  // namespace quadrille
