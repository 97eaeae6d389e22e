// Checks the three Vorbis headers of a stream before stb_vorbis reads them. stb_vorbis trusts
// what the headers say: a vendor string or a tag list longer than its packet makes it write past
// what it allocated or read a list it never made, an empty codebook makes it divide by zero, a
// residue that names a codebook without vectors makes it read through a null table. So the
// identification, comment and setup headers are read here field by field, by the rules of the
// format, and a stream whose headers do not hold together is refused with the reason.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quadrille {

class OggVorbisHeaders {
 public:
  // A game sound carries a few short tags (the encoder's name); more is a foreign or broken file.
  static constexpr size_t kMaxCommentBytes = 16 * 1024;
  static constexpr uint32_t kMaxComments = 64;

  // Empty when the identification, comment and setup headers (the stream's first three packets)
  // are well formed, else what is wrong with them.
  static std::string Check(const std::vector<std::vector<uint8_t>>& packets);
};

}  // namespace quadrille
