// The sound decoder (the game's Ogg Vorbis files): every input is either decoded to exactly its
// stated length or refused. Each input is decoded twice, once as the game does and once without
// the pages' checksums, so that changes a fuzzer makes reach stb_vorbis too.
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzTarget.h"
#include "platform/soft/OggClipDecoder.h"

using quadrille::OggClipDecoder;
using quadrille::fuzz::Check;

QUADRILLE_FUZZ_TARGET(ogg_clip) {
  quadrille::fuzz::EnsureEngine();
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  for (const bool verifyChecksums : {true, false}) {
    OggClipDecoder decoder(bytes, "fuzz", verifyChecksums);
    std::vector<float> samples;
    // Odd steps, so that stb_vorbis's frames are split across calls.
    while (decoder.DecodeSome(777, samples) > 0) {
    }
    Check(!decoder.ok() || decoder.finished(), "an accepted stream decodes to its stated length");
    Check(samples.size() == decoder.decodedFrames() * static_cast<size_t>(decoder.channels()),
          "the samples hold every decoded frame and no more");
    Check(!decoder.ok() || decoder.frames() * static_cast<size_t>(decoder.channels()) <=
                               OggClipDecoder::kMaxSamples,
          "no stream longer than a game sound is accepted");
  }
}
