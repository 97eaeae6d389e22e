/*
 * Builds the whole WAV image in memory, a 44-byte header and then the samples as 16-bit integers,
 * and writes it out in one go, replacing any existing file.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <string>

namespace quadrille::sound {

namespace {

constexpr int kBitsPerSample = 16;
constexpr int kChannels = 1;

// WAV is little-endian whatever the machine is, so every field is written byte by byte.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WavWriter::Write(const std::filesystem::path& file, const Clip& clip) {
  const std::vector<float>& samples = clip.Samples();
  const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  constexpr uint32_t kBlockAlign = kChannels * kBitsPerSample / 8;

  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
  Put(out, 36 + dataBytes, 4);
  out += "WAVE";
  out += "fmt ";
  Put(out, 16, 4);  // size of the PCM format block
  Put(out, 1, 2);   // PCM
  Put(out, kChannels, 2);
  Put(out, kSampleRate, 4);
  Put(out, kSampleRate * kBlockAlign, 4);
  Put(out, kBlockAlign, 2);
  Put(out, kBitsPerSample, 2);
  out += "data";
  Put(out, dataBytes, 4);
  for (float sample : samples) {
    // Clamping first keeps the rounded value within int16_t: 1.0 gives 32767, and -1.0 or below
    // gives -32767.
    const double scaled = std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0;
    const auto value = static_cast<int16_t>(std::lround(scaled));
    Put(out, static_cast<uint16_t>(value), 2);
  }

  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(out.data(), static_cast<std::streamsize>(out.size()));
  // Closing flushes what is still buffered, so the check below also catches a failure that shows
  // only then.
  stream.close();
  if (!stream) {
    std::cerr << "quadrille_sound: cannot write " << file << "\n";
    return false;
  }
  return true;
}

}  // namespace quadrille::sound
