// The Ogg page check; what it accepts: OggPages.h.

#include "platform/soft/OggPages.h"

#include <array>
#include <utility>

namespace quadrille {
namespace {

// The fixed part of a page header, before its table of segment sizes.
constexpr size_t kHeaderBytes = 27;
// Offset of the page's stored CRC; Check counts these four bytes as zeros when it works the sum
// out again.
constexpr size_t kChecksumAt = 22;
// Bits of the flags byte, at offset 5 of a page header.
constexpr uint8_t kFirstPage = 0x02;
constexpr uint8_t kLastPage = 0x04;

// Entry i is the CRC of the single byte i, so Crc can take a byte per step instead of a bit. For i
// = 1 the bit reaches the top after seven shifts, and the eighth turns it into 0x04C11DB7.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t crc = i << 24;
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    table[i] = crc;
  }
  return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// Puts the number together byte by byte, so neither the machine's byte order nor the alignment of
// `at` matters.
uint32_t Little32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
         static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

// Pages are counted from 0 in messages, and the offset is that of the page's first byte.
std::string Where(size_t page, size_t offset) {
  return "page " + std::to_string(page) + " (at byte " + std::to_string(offset) + ")";
}

}  // namespace

// Passing an earlier result as crc continues it: the CRC of a followed by b is Crc(b, Crc(a)).
// Check joins three pieces of a page this way.
uint32_t OggPages::Crc(std::span<const uint8_t> bytes, uint32_t crc) {
  for (uint8_t byte : bytes)
    crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ byte) & 0xFF];
  return crc;
}

std::string OggPages::Check(std::span<const uint8_t> bytes, bool verifyChecksums) {
  if (bytes.empty()) return "the file is empty";
  uint32_t serial = 0;
  uint32_t expectedSequence = 0;
  size_t page = 0;
  size_t at = 0;
  for (; at < bytes.size(); ++page) {
    const uint8_t* header = bytes.data() + at;
    const size_t left = bytes.size() - at;
    // The length is tested first, so the four letters are read only when they are there.
    if (left < 4 || header[0] != 'O' || header[1] != 'g' || header[2] != 'g' || header[3] != 'S') {
      return page == 0 ? std::string("not an Ogg file (no OggS page at its start)")
                       : "no Ogg page where " + Where(page, at) + " should begin";
    }
    // The order matters: header[26], the segment count, may be read only once the fixed 27 bytes
    // are known to be present.
    if (left < kHeaderBytes || left < kHeaderBytes + header[26]) {
      return "truncated: the header of " + Where(page, at) + " is cut off";
    }
    if (header[4] != 0) return Where(page, at) + " has an unknown Ogg version";
    const size_t segments = header[26];
    size_t bodyBytes = 0;
    for (size_t i = 0; i < segments; ++i)
      bodyBytes += header[kHeaderBytes + i];
    const size_t pageBytes = kHeaderBytes + segments + bodyBytes;
    // From here on the whole page lies within bytes, which the checksum's subspans below rely on.
    if (left < pageBytes) return "truncated: " + Where(page, at) + " is cut off";

    const uint8_t flags = header[5];
    const uint32_t pageSerial = Little32(header + 14);
    if (page == 0) {
      if (!(flags & kFirstPage)) return "the first page is not marked as a stream's start";
      serial = pageSerial;
    } else if ((flags & kFirstPage) || pageSerial != serial) {
      return "more than one stream: " + Where(page, at) + " starts or belongs to another";
    }
    // Sequence numbers must run 0, 1, 2 and so on from the first page.
    if (Little32(header + 18) != expectedSequence) {
      return Where(page, at) + " is out of sequence (a page is missing or repeated)";
    }
    ++expectedSequence;
    if (verifyChecksums) {
      // The checksum was made with its own field set to zero, so four zeros stand in for bytes 22
      // to 25 between the two real pieces.
      static constexpr std::array<uint8_t, 4> kZeros{};
      uint32_t crc = Crc(bytes.subspan(at, kChecksumAt));
      crc = Crc(kZeros, crc);
      crc = Crc(bytes.subspan(at + kChecksumAt + 4, pageBytes - kChecksumAt - 4), crc);
      if (crc != Little32(header + kChecksumAt)) {
        return Where(page, at) + " is damaged (its checksum does not match)";
      }
    }
    at += pageBytes;
    if (flags & kLastPage) {
      if (at != bytes.size()) {
        return "extra bytes (" + std::to_string(bytes.size() - at) +
               ") follow the stream's last page";
      }
      return {};
    }
  }
  return "truncated: the stream ends after " + std::to_string(page) +
         " pages without its last page";
}

std::vector<std::vector<uint8_t>> OggPages::FirstPackets(std::span<const uint8_t> bytes,
                                                         size_t count) {
  std::vector<std::vector<uint8_t>> packets;
  std::vector<uint8_t> packet;
  // Does not test segment sizes against the end of bytes; that is what Check has established
  // beforehand. A packet still open when the pages run out is dropped.
  for (size_t at = 0; at + kHeaderBytes <= bytes.size() && packets.size() < count;) {
    const size_t segments = bytes[at + 26];
    size_t body = at + kHeaderBytes + segments;
    for (size_t i = 0; i < segments && packets.size() < count; ++i) {
      const size_t size = bytes[at + kHeaderBytes + i];
      packet.insert(packet.end(), bytes.begin() + static_cast<std::ptrdiff_t>(body),
                    bytes.begin() + static_cast<std::ptrdiff_t>(body + size));
      body += size;
      // A segment shorter than 255 bytes ends its packet; a full one goes on in the next.
      if (size < 255) {
        // A 600-byte packet comes as segments of 255, 255 and 90; one of exactly 510 bytes needs a
        // closing segment of 0.
        packets.push_back(std::move(packet));
        packet.clear();
      }
    }
    at = body;
  }
  return packets;
}

}  // namespace quadrille
