// A sound made by the sound generator, loaded into the audio device when first played.
#pragma once

#include <string>

#include "engine/IAudioBackend.h"

namespace quadrille {

struct AudioClip {
  std::string name;
  std::string file;  // full path of the sound file
  mutable AudioClipId id = kNoClip;
  mutable bool loadRequested = false;
};

}  // namespace quadrille
