// Decodes the game's Ogg Vorbis sounds to interleaved float samples, the same way on the desktop
// and in the browser (stb_vorbis, compiled with the game). A file is checked page by page
// (OggPages) and its Vorbis headers field by field (OggVorbisHeaders) before stb_vorbis reads
// it, so a broken or truncated one is refused with a reason instead of playing short or
// crashing. Decoding can be spread over several calls, so a long clip never holds up a frame.
//
// Implements: one mono or stereo Vorbis stream per file, 8 to 192 kHz, up to kMaxSamples,
// decoded from memory in steps of a chosen number of frames, with a bounded decoder memory.
// Does not: chained or multiplexed streams, Opus, seeking, resampling or channel mixing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct stb_vorbis;

namespace quadrille {

// A clip's sound as the decoder gives it: interleaved float samples in [-1, 1].
struct DecodedClip {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;

  size_t Frames() const {
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  }
};

class OggClipDecoder {
 public:
  static constexpr int kMaxChannels = 2;
  static constexpr int kMinSampleRate = 8000;
  static constexpr int kMaxSampleRate = 192000;
  // Three minutes of 48 kHz stereo (69 MB of floats). The game's music loop is under half a
  // minute; a longer clip is a broken or foreign file, and the limit bounds what a stream's stated
  // length may make the decoder allocate.
  static constexpr size_t kMaxSamples = size_t{180} * 48000 * 2;

  // Opens the stream held in bytes, which must outlive the decoder. `name` (usually the path)
  // names the clip in messages. On failure ok() is false, error() says why, and the reason has
  // been logged. verifyChecksums is for fuzzing only (see OggPages::Check).
  OggClipDecoder(std::span<const uint8_t> bytes, std::string name, bool verifyChecksums = true);
  ~OggClipDecoder();
  OggClipDecoder(const OggClipDecoder&) = delete;
  OggClipDecoder& operator=(const OggClipDecoder&) = delete;

  // False once the file has been refused, at opening or later while decoding.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& name() const { return name_; }

  // Known once opened.
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // The clip's length as its last page states it.
  size_t frames() const { return frames_; }
  size_t decodedFrames() const { return decoded_; }
  // True once every frame has been decoded.
  bool finished() const { return ok() && decoded_ == frames_; }

  // Appends up to maxFrames further frames to out (interleaved); returns how many. Returns 0 once
  // finished or refused; a stream whose audio stops before its stated length is refused then.
  size_t DecodeSome(size_t maxFrames, std::vector<float>& out);

  // The whole clip at once; nullopt, with the reason logged, when it cannot be decoded.
  static std::optional<DecodedClip> DecodeAll(std::span<const uint8_t> bytes,
                                              const std::string& name);
  // The file's bytes; nullopt, with the reason logged, when it cannot be read.
  static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);

 private:
  void Fail(std::string why);

  std::string name_;
  std::string error_;
  // All of stb_vorbis's memory for this stream: its tables and its working space.
  std::unique_ptr<char[]> memory_;
  stb_vorbis* vorbis_ = nullptr;
  int sampleRate_ = 0;
  int channels_ = 0;
  size_t frames_ = 0;
  size_t decoded_ = 0;
};

}  // namespace quadrille
