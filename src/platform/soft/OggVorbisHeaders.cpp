// The Vorbis header check; what it refuses and why: OggVorbisHeaders.h. The rules are those of
// the Vorbis I format, with the limits libvorbis itself applies when it reads a setup header.

#include "platform/soft/OggVorbisHeaders.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace quadrille {
namespace {

// The type byte that opens each header packet. The three headers must come in this order, as the
// first three packets.
constexpr uint8_t kIdentification = 1;
constexpr uint8_t kComment = 3;
constexpr uint8_t kSetup = 5;
// Type byte, "vorbis".
constexpr size_t kCommonBytes = 7;
// The identification header has a fixed layout, so once its size is known to be exactly this, its
// fields can be read at fixed offsets.
constexpr size_t kIdentificationBytes = 30;
// A floor 1 curve has at most this many points.
constexpr size_t kMaxFloorPoints = 65;

// A true result also promises at least kCommonBytes bytes, on which the readers that start just
// behind them depend.
bool HasCommon(const std::vector<uint8_t>& packet, uint8_t type) {
  return packet.size() >= kCommonBytes && packet[0] == type &&
         std::memcmp(packet.data() + 1, "vorbis", 6) == 0;
}

// Does no bounds check: the caller must know that at + 4 is within the packet.
uint32_t Little32(const std::vector<uint8_t>& packet, size_t at) {
  return static_cast<uint32_t>(packet[at]) | static_cast<uint32_t>(packet[at + 1]) << 8 |
         static_cast<uint32_t>(packet[at + 2]) << 16 | static_cast<uint32_t>(packet[at + 3]) << 24;
}

// Reads the little-endian 32-bit number at `at`; false when the packet ends first.
bool Read32(const std::vector<uint8_t>& packet, size_t& at, uint32_t& value) {
  // Needs at <= packet.size(), or the unsigned subtraction would wrap. CheckComments keeps to this
  // by testing every length before it moves at.
  if (packet.size() - at < 4) return false;
  value = Little32(packet, at);
  at += 4;
  return true;
}

// The number of bits needed to write the value (0 for 0), as the format defines it.
int ILog(uint32_t value) {
  // For example 1 gives 1, 7 gives 3 and 8 gives 4.
  int bits = 0;
  for (; value != 0; value >>= 1)
    ++bits;
  return bits;
}

// The identification header's channel count, or why the header is wrong.
std::string CheckIdentification(const std::vector<uint8_t>& packet, int& channels) {
  if (!HasCommon(packet, kIdentification)) return "it is not a Vorbis stream";
  if (packet.size() != kIdentificationBytes) return "its Vorbis identification is malformed";
  if (Little32(packet, 7) != 0) return "it is of an unknown Vorbis version";
  channels = packet[11];
  if (channels == 0) return "its Vorbis identification names no channels";
  if (Little32(packet, 12) == 0) return "its Vorbis identification names no sample rate";
  // Both block sizes share a byte as powers of two, the short one in the low half. 0xB8 gives 8
  // and 11, blocks of 256 and 2048 samples. The test below confines both to 64 to 8192, the short
  // one no larger than the long one.
  const int shortBlock = packet[28] & 15;
  const int longBlock = packet[28] >> 4;
  if (shortBlock < 6 || longBlock > 13 || shortBlock > longBlock) {
    return "its Vorbis block sizes are invalid";
  }
  // The lowest bit of the last byte is the framing bit, which must be set.
  if (!(packet[29] & 1)) return "its Vorbis identification is not closed";
  return {};
}

// Steps over the vendor string and the tags by their stated lengths; the text itself is not looked
// at.
std::string CheckComments(const std::vector<uint8_t>& packet) {
  if (!HasCommon(packet, kComment)) return "the second packet is not a Vorbis comment header";
  if (packet.size() > OggVorbisHeaders::kMaxCommentBytes) {
    return "its comment header is larger than a game sound's (" + std::to_string(packet.size()) +
           " bytes)";
  }
  size_t at = kCommonBytes;
  uint32_t length = 0;
  // The length is compared with what is left rather than added to at, so a huge stated length
  // cannot overflow the sum.
  if (!Read32(packet, at, length) || length > packet.size() - at) {
    return "its comment header's vendor string runs past the header";
  }
  at += length;
  uint32_t count = 0;
  if (!Read32(packet, at, count)) return "its comment header ends before its tag count";
  if (count > OggVorbisHeaders::kMaxComments) {
    return "its comment header lists " + std::to_string(count) + " tags, more than a game sound's";
  }
  for (uint32_t i = 0; i < count; ++i) {
    if (!Read32(packet, at, length) || length > packet.size() - at) {
      return "tag " + std::to_string(i) + " of its comment header runs past the header";
    }
    at += length;
  }
  // The framing bit follows the last tag, so a byte must still be left for it.
  if (at >= packet.size() || !(packet[at] & 1)) return "its comment header is not closed";
  return {};
}

// Walks a setup header field by field, as a decoder reads it, and says what first breaks the
// format: its codebooks, floors, residues, mappings and modes, and how they refer to each other.
class SetupCheck {
 public:
  // Starts at bit 56, just behind the type byte and "vorbis", so the caller must have run
  // HasCommon on the packet. channels must be at least 1, as CheckIdentification ensures.
  SetupCheck(const std::vector<uint8_t>& packet, int channels)
      : packet_(packet), channels_(channels), bit_(kCommonBytes * 8) {}

  std::string Run() {
    // Each part may rely on the ones before it having been read whole.
    for (Problem (SetupCheck::*part)() :
         {&SetupCheck::Codebooks, &SetupCheck::TimeDomain, &SetupCheck::Floors,
          &SetupCheck::Residues, &SetupCheck::Mappings, &SetupCheck::Modes}) {
      // A part's own finding takes precedence; running off the end is reported only when the part
      // found nothing else.
      if (Problem problem = (this->*part)()) return *problem;
      if (overrun_) return Malformed("it ends early");
    }
    // The framing bit. Past the end Read gives 0, so a packet that stops right before it is
    // refused here too.
    if (Read(1) != 1) return Malformed("it is not closed");
    return {};
  }

 private:
  using Problem = std::optional<std::string>;

  static std::string Malformed(const std::string& what) {
    return "its Vorbis setup header is malformed: " + what;
  }

  // The next n bits, least significant first; 0 past the end, which is then reported.
  uint32_t Read(int n) {
    // Read(0) returns 0 without touching the packet, which fields of computed width depend on.
    // After an overrun each further bit read gives 0 again, so a loop with a small fixed bound may
    // run on and leave the report to Run.
    uint32_t value = 0;
    for (int i = 0; i < n; ++i, ++bit_) {
      if (bit_ / 8 >= packet_.size()) {
        overrun_ = true;
        return 0;
      }
      value |= static_cast<uint32_t>((packet_[bit_ / 8] >> (bit_ % 8)) & 1) << i;
    }
    return value;
  }
  // Skips n bits; false when they run past the packet.
  bool Skip(uint64_t n) {
    // Compares n with the bits left instead of adding it to bit_, so a large n cannot wrap. On
    // failure bit_ stays where it was.
    if (n > packet_.size() * 8 - std::min(bit_, packet_.size() * 8)) {
      overrun_ = true;
      return false;
    }
    bit_ += static_cast<size_t>(n);
    return true;
  }

  // The greatest r with r^dimensions <= entries, worked out without floating point.
  static uint32_t LookupValues(uint32_t entries, uint32_t dimensions) {
    // Stops as soon as the power passes entries. Since r and the power before each step are both
    // at most entries, a 24-bit number, the product fits 64 bits easily.
    auto fits = [&](uint64_t r) {
      uint64_t power = 1;
      for (uint32_t d = 0; d < dimensions; ++d) {
        power *= r;
        if (power > entries) return false;
      }
      return true;
    };
    // Binary search in which low always fits and everything above high does not. The middle is
    // rounded up so that low = middle makes progress when the two are neighbours. With 81 entries
    // and 4 dimensions the answer is 3, as 3^4 is 81 and 4^4 is 256.
    uint32_t low = 0;
    uint32_t high = entries;
    while (low < high) {
      const uint32_t middle = low + (high - low + 1) / 2;
      if (fits(middle)) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    return low;
  }

  // Reads each codebook and keeps its entry count, dimensions and whether it has vectors, since
  // Floors and Residues check their references against these. Loops over entries also stop on
  // overrun_, so a short packet claiming millions of entries ends quickly.
  Problem Codebooks() {
    books_ = Read(8) + 1;
    for (uint32_t i = 0; i < books_ && !overrun_; ++i) {
      const std::string book = "codebook " + std::to_string(i);
      if (Read(24) != 0x564342) return Malformed(book + " has no sync pattern");
      const uint32_t dimensions = Read(16);
      const uint32_t entries = Read(24);
      if (dimensions == 0 || entries == 0) return Malformed(book + " is empty");
      // Bounds entries times dimensions below 2^24, which keeps the leaf sum and the lookup
      // table's size in bits far from overflowing 64 bits.
      if (ILog(dimensions) + ILog(entries) > 24) return Malformed(book + " is too large");
      // The codeword lengths must make a whole Huffman tree: each codeword of length n takes
      // 2^(32 - n) of the 2^32 leaves of 32 bits. Only a book of one codeword is exempt.
      uint64_t leaves = 0;
      uint32_t codewords = 0;
      uint32_t longest = 0;
      // Length must be 1 to 32 for the shift. Lengths 1, 2 and 2 add 2^31 + 2^30 + 2^30, exactly
      // the 2^32 a whole tree needs.
      auto add = [&](uint32_t length, uint32_t count) {
        leaves += (uint64_t{1} << (32 - length)) * count;
        codewords += count;
        longest = std::max(longest, length);
      };
      if (Read(1)) {  // ordered lengths
        uint32_t length = Read(5) + 1;
        // Each round reads how many of the next entries have the current length, then the length
        // grows by one. A count of 0 is allowed and just moves on to the next length.
        for (uint32_t entry = 0; entry < entries && !overrun_; ++length) {
          if (length > 32) return Malformed(book + " has codewords longer than 32 bits");
          // The field is only as wide as the entries left require: with 6 left it has 3 bits. It
          // can then still say 7, hence the test below.
          const uint32_t count = Read(ILog(entries - entry));
          if (count > entries - entry) return Malformed(book + " lists more lengths than entries");
          add(length, count);
          entry += count;
        }
      } else {
        // In a sparse book a bit before each entry says whether it is used; unused entries get no
        // codeword and add no leaves.
        const bool sparse = Read(1) != 0;
        for (uint32_t entry = 0; entry < entries && !overrun_; ++entry) {
          if (!sparse || Read(1)) add(Read(5) + 1, 1);
        }
      }
      // Leaves before the tree is judged, so that a cut-off list is reported by Run as ending
      // early and not as a bad tree.
      if (overrun_) return std::nullopt;
      if (codewords == 0) return Malformed(book + " has no codewords");
      if (codewords == 1 ? longest > 30 : leaves != (uint64_t{1} << 32)) {
        return Malformed(book + "'s codeword lengths do not make a Huffman tree");
      }
      const uint32_t lookup = Read(4);
      if (lookup > 2) return Malformed(book + " has an unknown lookup type");
      // The three per-book vectors grow together, one element a book, so that a book's number
      // indexes each of them.
      vectorBooks_.push_back(lookup != 0);
      if (lookup != 0) {
        // The values do not matter to the check, but the reads must stay: they move bit_ on to the
        // next field.
        Read(32);  // minimum value
        Read(32);  // delta
        const uint32_t valueBits = Read(4) + 1;
        Read(1);  // sequence flag
        // Type 1 stores one short list of values that all dimensions share, type 2 a value for
        // each dimension of each entry. For 81 entries of 4 dimensions that is 3 values against
        // 324.
        const uint64_t values =
            lookup == 1 ? LookupValues(entries, dimensions) : uint64_t{entries} * dimensions;
        if (values == 0) return Malformed(book + " has no lookup values");
        if (!Skip(values * valueBits)) return Malformed(book + "'s lookup table ends early");
      }
      dimensions_.push_back(dimensions);
      entries_.push_back(entries);
    }
    return std::nullopt;
  }

  // The format keeps these entries as placeholders, and each must be 0.
  Problem TimeDomain() {
    const uint32_t count = Read(6) + 1;
    for (uint32_t i = 0; i < count; ++i) {
      if (Read(16) != 0) return Malformed("an unknown time-domain transform");
    }
    return std::nullopt;
  }

  // Reads each floor's partitions, then its classes, then its curve points; Mappings later checks
  // floor numbers against floors_.
  Problem Floors() {
    floors_ = Read(6) + 1;
    for (uint32_t i = 0; i < floors_ && !overrun_; ++i) {
      const std::string floor = "floor " + std::to_string(i);
      const uint32_t type = Read(16);
      if (type != 1) return Malformed(floor + " is of type " + std::to_string(type) + ", not 1");
      const uint32_t partitions = Read(5);
      std::vector<uint32_t> classOf(partitions);
      // Stays -1 when the floor has no partitions, so no class is read below.
      int maxClass = -1;
      for (uint32_t& partitionClass : classOf) {
        partitionClass = Read(4);
        maxClass = std::max(maxClass, static_cast<int>(partitionClass));
      }
      std::vector<uint32_t> classDimensions;
      // Definitions are stored for every class from 0 to the highest one used, even those no
      // partition names: partitions of classes 0, 2 and 2 are followed by three definitions.
      for (int c = 0; c <= maxClass; ++c) {
        classDimensions.push_back(Read(3) + 1);
        const uint32_t subclasses = Read(2);
        // The class's own book is present only when it has subclasses to choose between; && keeps
        // the read from happening otherwise.
        if (subclasses != 0 && Read(8) >= books_) return Malformed(floor + " names no codebook");
        for (uint32_t k = 0; k < (1u << subclasses); ++k) {
          const uint32_t book = Read(8);
          // Stored as the book's number plus one, where 0 means that the subclass has no book.
          if (book != 0 && book - 1 >= books_) return Malformed(floor + " names no codebook");
        }
      }
      Read(2);  // multiplier
      const int rangeBits = static_cast<int>(Read(4));
      // The two ends of the curve are implied rather than stored: with 7 range bits they are 0 and
      // 128, and the stored points lie between 0 and 127.
      std::vector<uint32_t> points = {0, 1u << rangeBits};
      for (uint32_t partitionClass : classOf) {
        for (uint32_t k = 0; k < classDimensions[partitionClass]; ++k)
          points.push_back(Read(rangeBits));
      }
      if (points.size() > kMaxFloorPoints) return Malformed(floor + " has too many points");
      // Sorting brings equal points next to each other for adjacent_find. Two points at one
      // position would leave a line of zero length, whose slope needs a division by that length.
      std::sort(points.begin(), points.end());
      if (std::adjacent_find(points.begin(), points.end()) != points.end()) {
        return Malformed(floor + " repeats a point");
      }
    }
    return std::nullopt;
  }

  // Relies on Codebooks having filled dimensions_, entries_ and vectorBooks_ for all books_ books.
  Problem Residues() {
    residues_ = Read(6) + 1;
    for (uint32_t i = 0; i < residues_ && !overrun_; ++i) {
      const std::string residue = "residue " + std::to_string(i);
      if (Read(16) > 2) return Malformed(residue + " is of an unknown type");
      const uint32_t begin = Read(24);
      const uint32_t end = Read(24);
      if (end < begin) return Malformed(residue + " ends before it begins");
      Read(24);  // partition size
      const uint32_t classifications = Read(6) + 1;
      const uint32_t classBook = Read(8);
      // Must come before classBook is used as an index below.
      if (classBook >= books_) return Malformed(residue + " names no codebook");
      // Every combination of classifications the class book decodes must be one of its entries.
      uint64_t combinations = 1;
      // One codeword of the class book holds a classification for each of its dimensions. With 10
      // classifications and 2 dimensions the book needs 100 entries, so one of 64 is refused.
      for (uint32_t d = 0; d < dimensions_[classBook]; ++d) {
        combinations *= classifications;
        if (combinations > entries_[classBook]) {
          return Malformed(residue + "'s class book is too small for its classifications");
        }
      }
      // All the pass masks are stored before the first book number, hence two loops over them.
      std::vector<uint32_t> cascade(classifications);
      for (uint32_t& bits : cascade) {
        bits = Read(3);
        // Up to 8 bits, one a pass: low bits 5 and high bits 1 give 13, so passes 0, 2 and 3 each
        // have a book number to read.
        if (Read(1)) bits |= Read(5) << 3;
      }
      for (uint32_t bits : cascade) {
        for (int pass = 0; pass < 8; ++pass) {
          if (!(bits & (1u << pass))) continue;
          const uint32_t book = Read(8);
          if (book >= books_ || !vectorBooks_[book]) {
            return Malformed(residue + " names no vector codebook");
          }
        }
      }
    }
    return std::nullopt;
  }

  // Ties channels to floors and residues, so both counts must already be known.
  Problem Mappings() {
    mappings_ = Read(6) + 1;
    for (uint32_t i = 0; i < mappings_ && !overrun_; ++i) {
      const std::string mapping = "mapping " + std::to_string(i);
      if (Read(16) != 0) return Malformed(mapping + " is of an unknown type");
      const uint32_t submaps = Read(1) ? Read(4) + 1 : 1;
      if (Read(1)) {
        const uint32_t steps = Read(8) + 1;
        // Just wide enough for the highest channel number. Stereo uses 1 bit; mono uses none, so
        // both numbers read as 0 and any coupling is refused. Three channels use 2 bits, which can
        // also say 3, hence the range test.
        const int bits = ILog(static_cast<uint32_t>(channels_ - 1));
        for (uint32_t step = 0; step < steps; ++step) {
          const uint32_t magnitude = Read(bits);
          const uint32_t angle = Read(bits);
          if (magnitude == angle || magnitude >= static_cast<uint32_t>(channels_) ||
              angle >= static_cast<uint32_t>(channels_)) {
            return Malformed(mapping + " couples channels it does not have");
          }
        }
      }
      if (Read(2) != 0) return Malformed(mapping + " sets reserved bits");
      // With a single submap no per-channel choice is stored, so reading one would put every later
      // field out of step.
      if (submaps > 1) {
        for (int channel = 0; channel < channels_; ++channel) {
          if (Read(4) >= submaps) return Malformed(mapping + " names no submap");
        }
      }
      for (uint32_t submap = 0; submap < submaps; ++submap) {
        Read(8);  // unused
        if (Read(8) >= floors_) return Malformed(mapping + " names no floor");
        if (Read(8) >= residues_) return Malformed(mapping + " names no residue");
      }
    }
    return std::nullopt;
  }

  // Comes last, since a mode refers to a mapping by number.
  Problem Modes() {
    const uint32_t count = Read(6) + 1;
    for (uint32_t i = 0; i < count; ++i) {
      Read(1);  // block flag
      if (Read(16) != 0 || Read(16) != 0) return Malformed("a mode of an unknown window");
      if (Read(8) >= mappings_) return Malformed("a mode names no mapping");
    }
    return std::nullopt;
  }

  // Held by reference, so the packet must outlive the check.
  const std::vector<uint8_t>& packet_;
  const int channels_;
  // The next bit to read, counted from the start of the packet.
  size_t bit_;
  // Set by Read or Skip at the packet's end and not cleared again.
  bool overrun_ = false;
  // The counts are set as their part starts and bound the numbers by which later parts refer back.
  uint32_t books_ = 0;
  uint32_t floors_ = 0;
  uint32_t residues_ = 0;
  uint32_t mappings_ = 0;
  std::vector<uint32_t> dimensions_;
  std::vector<uint32_t> entries_;
  std::vector<bool> vectorBooks_;
};

}  // namespace

// Checks the headers in stream order and returns the first problem. The order is needed: the
// channel count from the first header decides how the setup header's mappings are read.
std::string OggVorbisHeaders::Check(const std::vector<std::vector<uint8_t>>& packets) {
  if (packets.size() < 3) return "the stream ends before its three Vorbis headers";
  int channels = 0;
  if (std::string problem = CheckIdentification(packets[0], channels); !problem.empty()) {
    return problem;
  }
  if (std::string problem = CheckComments(packets[1]); !problem.empty()) return problem;
  if (!HasCommon(packets[2], kSetup)) return "the third packet is not a Vorbis setup header";
  return SetupCheck(packets[2], channels).Run();
}

}  // namespace quadrille
