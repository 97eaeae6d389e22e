// Saves a clip as a 16-bit mono PCM WAV file, the form the game's audio backend loads.
#pragma once

#include <filesystem>

#include "Clip.h"

namespace quadrille::sound {

class WavWriter {
 public:
  // False (with a message on standard error) when the file cannot be written.
  static bool Write(const std::filesystem::path& file, const Clip& clip);
};

}  // namespace quadrille::sound
