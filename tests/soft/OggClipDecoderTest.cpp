// The sound decoder gives back a generated clip whole, whether in one go or in steps, and refuses
// every kind of broken file with a reason of its own instead of playing it short or crashing.
#include "platform/soft/OggClipDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/soft/OggPages.h"

namespace quadrille {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Generated(const std::string& file) {
  const auto bytes = OggClipDecoder::ReadFile(
      (std::filesystem::path(QUADRILLE_TEST_RESOURCES) / "Sounds" / file).string());
  EXPECT_TRUE(bytes) << file;
  return bytes.value_or(Bytes{});
}

// Where each page of a well-formed file starts.
std::vector<size_t> PageStarts(const Bytes& bytes) {
  std::vector<size_t> starts;
  for (size_t at = 0; at + 27 <= bytes.size();) {
    starts.push_back(at);
    size_t size = 27 + bytes[at + 26];
    for (size_t i = 0; i < bytes[at + 26]; ++i)
      size += bytes[at + 27 + i];
    at += size;
  }
  return starts;
}

// Gives the page at `at` a correct checksum again after a change, so the change reaches the
// decoder behind the page check.
void Reseal(Bytes& bytes, size_t at) {
  size_t size = 27 + bytes[at + 26];
  for (size_t i = 0; i < bytes[at + 26]; ++i)
    size += bytes[at + 27 + i];
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at + 22), 4, 0);
  const uint32_t crc = OggPages::Crc(std::span<const uint8_t>(bytes).subspan(at, size));
  for (int i = 0; i < 4; ++i)
    bytes[at + 22 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
}

// Where the setup header starts: on the second page, after the comment header.
size_t SetupHeaderStart(const Bytes& bytes, size_t secondPage) {
  size_t at = secondPage + 27 + bytes[secondPage + 26];
  for (size_t i = 0; i < bytes[secondPage + 26]; ++i) {
    at += bytes[secondPage + 27 + i];
    if (bytes[secondPage + 27 + i] < 255) break;
  }
  return at;
}

class OggClipDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEnabled(true);
    Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors_.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::SetSink({});
    Log::SetEnabled(false);
  }
  std::vector<std::string> errors_;
};

TEST_F(OggClipDecoderTest, DecodesAGeneratedClipTheSameInStepsAsWhole) {
  const Bytes bytes = Generated("win.ogg");
  const auto whole = OggClipDecoder::DecodeAll(bytes, "win");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->channels, 1);
  EXPECT_EQ(whole->sampleRate, 44100);

  OggClipDecoder decoder(bytes, "win");
  ASSERT_TRUE(decoder.ok()) << decoder.error();
  EXPECT_EQ(decoder.frames(), whole->Frames());
  std::vector<float> stepped;
  size_t steps = 0;
  while (decoder.DecodeSome(1000, stepped) > 0)
    ++steps;
  EXPECT_TRUE(decoder.finished());
  EXPECT_EQ(steps, (whole->Frames() + 999) / 1000);
  EXPECT_EQ(stepped, whole->samples);
  EXPECT_EQ(decoder.DecodeSome(1000, stepped), 0u) << "nothing after the end";
  EXPECT_TRUE(errors_.empty());
}

TEST_F(OggClipDecoderTest, BrokenFilesAreRefusedWithTheirReason) {
  const Bytes good = Generated("win.ogg");
  const std::vector<size_t> pages = PageStarts(good);
  ASSERT_GE(pages.size(), 4u) << "the cases below need a clip of several audio pages";
  const size_t lastPage = pages.back();
  struct Case {
    const char* what;
    std::function<void(Bytes&)> breakIt;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }, "empty"},
      {"text",
       [](Bytes& b) {
         b.assign({'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'});
       },
       "not an Ogg file"},
      {"cut in the first header", [](Bytes& b) { b.resize(20); }, "truncated"},
      {"cut inside a page", [&](Bytes& b) { b.resize(lastPage - 100); }, "truncated"},
      {"last page missing", [&](Bytes& b) { b.resize(lastPage); }, "without its last page"},
      {"a changed byte", [&](Bytes& b) { b[pages[2] + 200] ^= 0x10; }, "checksum"},
      {"bytes after the end", [](Bytes& b) { b.push_back('x'); }, "follow the stream's last page"},
      {"a second stream after the first",
       [&](Bytes& b) { b.insert(b.end(), good.begin(), good.end()); },
       "follow the stream's last page"},
      {"a page of another stream",
       [&](Bytes& b) {
         b[pages[2] + 14] ^= 1;
         Reseal(b, pages[2]);
       },
       "more than one stream"},
      {"a page left out",
       [&](Bytes& b) {
         b.erase(b.begin() + static_cast<std::ptrdiff_t>(pages[2]),
                 b.begin() + static_cast<std::ptrdiff_t>(pages[3]));
       },
       "out of sequence"},
      {"not Vorbis",
       [](Bytes& b) {
         b[28 + 6] = 'z';  // "vorbis" of the identification header
         Reseal(b, 0);
       },
       "not a Vorbis stream"},
      {"a vendor string longer than its header",
       [&](Bytes& b) {
         const size_t comments = pages[1] + 27 + b[pages[1] + 26];  // the packet's first byte
         std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(comments + 7), 4, 0xFF);
         Reseal(b, pages[1]);
       },
       "vendor string runs past"},
      {"corrupt codebooks",
       [&](Bytes& b) {
         std::fill(b.begin() + static_cast<std::ptrdiff_t>(pages[2]) - 600,
                   b.begin() + static_cast<std::ptrdiff_t>(pages[2]) - 300, 0xFF);
         Reseal(b, pages[1]);
       },
       "Vorbis"},
      {"codeword lengths that make no tree",
       [&](Bytes& b) {
         // The first codebook's first codeword length, 74 bits into the setup fields (after the
         // book count, sync, size and flags): one bit longer leaves part of the tree unused.
         b[SetupHeaderStart(b, pages[1]) + 7 + 9] ^= 1 << 2;
         Reseal(b, pages[1]);
       },
       "do not make a Huffman tree"},
      {"a length of hours",
       [&](Bytes& b) {
         b[lastPage + 9] = 0x7F;  // the granule position: the stream's stated length
         Reseal(b, lastPage);
       },
       "more than a game sound may"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    errors_.clear();
    Bytes bytes = good;
    test.breakIt(bytes);
    OggClipDecoder decoder(bytes, "broken.ogg");
    std::vector<float> samples;
    while (decoder.DecodeSome(4096, samples) > 0) {
    }
    EXPECT_FALSE(decoder.ok());
    EXPECT_FALSE(decoder.finished());
    EXPECT_NE(decoder.error().find(test.reason), std::string::npos) << decoder.error();
    ASSERT_EQ(errors_.size(), 1u) << "one logged line per refusal";
    EXPECT_NE(errors_[0].find("could not read sound broken.ogg: "), std::string::npos);
    EXPECT_FALSE(OggClipDecoder::DecodeAll(bytes, "broken.ogg"));
  }
}

TEST_F(OggClipDecoderTest, AMissingFileIsNamedInTheLog) {
  EXPECT_FALSE(OggClipDecoder::ReadFile("/no/such/folder/sound.ogg"));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("/no/such/folder/sound.ogg"), std::string::npos);
}

}  // namespace
}  // namespace quadrille
