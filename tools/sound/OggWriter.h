// Saves a clip as a mono Ogg Vorbis file, the compressed form the game ships and decodes the same
// way on every platform.
#pragma once

#include <filesystem>

#include "Clip.h"

namespace quadrille::sound {

// Vorbis quality from -0.1 to 1. These clips are clean synthetic tones and noise, which Vorbis
// keeps free of audible artefacts from about 0.3 up; 0.4 leaves a margin for the noise bursts.
inline constexpr float kVorbisQuality = 0.4f;

class OggWriter {
 public:
  // The same clip always gives the same bytes. False (with a message on standard error) when the
  // encoder refuses the settings or the file cannot be written.
  static bool Write(const std::filesystem::path& file, const Clip& clip,
                    float quality = kVorbisQuality);
};

}  // namespace quadrille::sound
