// Checks the page structure of an Ogg file before a decoder reads it: a game sound is one logical
// stream of whole pages, from its first page to the page marked as its last, with nothing after.
// This is what tells a truncated or damaged file apart from a good one with a clear reason; the
// Vorbis decoder itself reads a cut-off stream as a shorter sound.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quadrille {

class OggPages {
 public:
  // Empty when the bytes are a complete single-stream Ogg file, else what is wrong with them.
  // Without verifyChecksums the pages' CRCs are not compared, so that a fuzzer's changes reach
  // the decoder behind this check; everything else is still checked.
  static std::string Check(std::span<const uint8_t> bytes, bool verifyChecksums = true);

  // The first `count` packets of the stream, joined from their segments across pages; fewer when
  // the stream holds fewer. Only for bytes that Check accepted.
  static std::vector<std::vector<uint8_t>> FirstPackets(std::span<const uint8_t> bytes,
                                                        size_t count);

  // The Ogg CRC-32 (polynomial 0x04C11DB7, no reflection, initial value 0) of the bytes.
  static uint32_t Crc(std::span<const uint8_t> bytes, uint32_t crc = 0);
};

}  // namespace quadrille
