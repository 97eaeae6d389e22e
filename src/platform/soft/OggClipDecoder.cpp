// The game's sound decoder; what it implements and what not: OggClipDecoder.h.

#include "platform/soft/OggClipDecoder.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "platform/soft/OggPages.h"
#include "platform/soft/OggStbVorbis.h"
#include "platform/soft/OggVorbisHeaders.h"

namespace quadrille {
namespace {

// stb_vorbis takes all its memory from this one block. A mono 44.1 kHz stream from libvorbis
// needs about 190 KB; the rest leaves room for stereo and other encoders, and a header asking
// for more is refused instead of making the decoder allocate what it names.
constexpr int kDecoderMemory = 512 * 1024;

// Maps an stb_vorbis error code to a clause that completes Fail's log line. The default keeps the
// number, so a code without its own wording can still be looked up.
std::string VorbisProblem(int code) {
  switch (code) {
    case VORBIS_outofmem:
      return "its Vorbis headers need more decoder memory than a game sound may have";
    case VORBIS_feature_not_supported:
      return "it uses Vorbis floor type 0, which the decoder does not support";
    case VORBIS_too_many_channels:
      return "it has more channels than the decoder supports";
    case VORBIS_unexpected_eof:
      return "truncated: the Vorbis data ends early";
    case VORBIS_invalid_setup:
      return "its Vorbis headers are corrupt";
    case VORBIS_invalid_stream:
      return "its Vorbis audio is corrupt";
    case VORBIS_invalid_first_page:
    case VORBIS_bad_packet_type:
      return "it is not a Vorbis stream";
    case VORBIS_ogg_skeleton_not_supported:
      return "it is an Ogg Skeleton stream, not plain Vorbis";
    default:
      return "the Vorbis decoder refuses it (stb_vorbis error " + std::to_string(code) + ")";
  }
}

}  // namespace

// The checks run in order, and the first failure ends in Fail, leaving vorbis_ null and error_
// set. The decoder reads the stream in place, so the caller must keep bytes alive for as long as
// it decodes.
OggClipDecoder::OggClipDecoder(std::span<const uint8_t> bytes, std::string name,
                               bool verifyChecksums)
    : name_(std::move(name)) {
  // stb_vorbis takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) {
    Fail("the file is too large to be a game sound");
    return;
  }
  std::string problem = OggPages::Check(bytes, verifyChecksums);
  // A Vorbis stream begins with three header packets: identification, comment and setup. They are
  // looked at only once the pages have passed.
  if (problem.empty()) problem = OggVorbisHeaders::Check(OggPages::FirstPackets(bytes, 3));
  if (!problem.empty()) {
    Fail(std::move(problem));
    return;
  }
  // The decoder's own state lives in this block too, so memory_ has to outlast vorbis_.
  memory_.reset(new char[kDecoderMemory]);
  const stb_vorbis_alloc alloc{memory_.get(), kDecoderMemory};
  int code = 0;
  vorbis_ = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, &alloc);
  if (vorbis_ == nullptr) {
    Fail(VorbisProblem(code));
    return;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
  if (info.channels < 1 || info.channels > kMaxChannels) {
    Fail(std::to_string(info.channels) + " channels; a game sound is mono or stereo");
    return;
  }
  // Compared as unsigned, so a rate above INT_MAX is refused here before the cast to int could
  // turn it negative.
  if (info.sample_rate < static_cast<unsigned>(kMinSampleRate) ||
      info.sample_rate > static_cast<unsigned>(kMaxSampleRate)) {
    Fail("a sample rate of " + std::to_string(info.sample_rate) + " Hz, outside " +
         std::to_string(kMinSampleRate) + " to " + std::to_string(kMaxSampleRate) + " Hz");
    return;
  }
  sampleRate_ = static_cast<int>(info.sample_rate);
  channels_ = info.channels;
  frames_ = stb_vorbis_stream_length_in_samples(vorbis_);
  if (frames_ == 0) {
    Fail("it holds no sound");
    return;
  }
  // Dividing the limit avoids overflow in frames times channels; stereo is thus allowed half as
  // many frames as mono.
  if (frames_ > kMaxSamples / static_cast<size_t>(channels_)) {
    Fail("it lasts " + std::to_string(frames_ / static_cast<size_t>(sampleRate_)) +
         " s, more than a game sound may");
  }
}

// The body runs before the members are destroyed, so memory_ still exists while the decoder
// closes.
OggClipDecoder::~OggClipDecoder() {
  if (vorbis_ != nullptr) stb_vorbis_close(vorbis_);
}

// Closes the decoder before freeing the block it lives in, and nulls the pointer so that the
// destructor does not close it again.
void OggClipDecoder::Fail(std::string why) {
  error_ = std::move(why);
  Log::Error("could not read sound " + name_ + ": " + error_);
  if (vorbis_ != nullptr) {
    stb_vorbis_close(vorbis_);
    vorbis_ = nullptr;
  }
  memory_.reset();
}

// Appends up to maxFrames interleaved frames to out and returns how many. A stream that breaks
// midway still returns the frames it gave, so a positive result does not mean success.
size_t OggClipDecoder::DecodeSome(size_t maxFrames, std::vector<float>& out) {
  if (!ok() || decoded_ >= frames_) return 0;
  // The last bound keeps the float count below within an int: for stereo, INT_MAX / 4 frames make
  // about half of INT_MAX floats.
  const size_t want = std::min({maxFrames, frames_ - decoded_, static_cast<size_t>(INT_MAX / 4)});
  const size_t channels = static_cast<size_t>(channels_);
  const size_t start = out.size();
  // Grown first so the decoder writes straight into out, then cut back: 1000 stereo frames wanted
  // add 2000 floats, and if 600 arrive, 1200 stay.
  out.resize(start + want * channels);
  size_t got = 0;
  while (got < want) {
    const int floats = static_cast<int>((want - got) * channels);
    // Takes the room left in floats but returns frames per channel, hence the scaling by channels.
    const int frames = stb_vorbis_get_samples_float_interleaved(
        vorbis_, channels_, out.data() + start + got * channels, floats);
    if (frames <= 0) break;
    got += static_cast<size_t>(frames);
  }
  out.resize(start + got * channels);
  decoded_ += got;
  if (got < want) {
    // Read before Fail, which closes the decoder. Without an error code, the stream simply ended
    // before its stated length.
    const int code = stb_vorbis_get_error(vorbis_);
    Fail(code != VORBIS__no_error ? VorbisProblem(code)
                                  : "its audio stops after " + std::to_string(decoded_) + " of " +
                                        std::to_string(frames_) + " frames");
  }
  return got;
}

std::optional<DecodedClip> OggClipDecoder::DecodeAll(std::span<const uint8_t> bytes,
                                                     const std::string& name) {
  OggClipDecoder decoder(bytes, name);
  if (!decoder.ok()) return std::nullopt;
  DecodedClip clip;
  clip.sampleRate = decoder.sampleRate();
  clip.channels = decoder.channels();
  // Reserving the whole clip spares reallocation; the constructor has already bounded this size.
  clip.samples.reserve(decoder.frames() * static_cast<size_t>(decoder.channels()));
  while (decoder.DecodeSome(decoder.frames(), clip.samples) > 0) {
  }
  if (!decoder.finished()) return std::nullopt;
  return clip;
}

// An empty file gives an empty vector; nullopt is kept for files that cannot be read.
std::optional<std::vector<uint8_t>> OggClipDecoder::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("could not read sound " + path + ": the file cannot be opened");
    return std::nullopt;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Error("could not read sound " + path + ": reading the file failed");
    return std::nullopt;
  }
  return bytes;
}

}  // namespace quadrille
