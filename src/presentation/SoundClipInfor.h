// One entry of the sound list: a sound's name and the clip played for it.
#pragma once

#include <string>

namespace quadrille {

struct AudioClip;

struct SoundClipInfor {
  std::string id;
  const AudioClip* audioClip = nullptr;
};

}  // namespace quadrille
