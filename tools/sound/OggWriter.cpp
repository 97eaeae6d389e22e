#include "OggWriter.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace quadrille::sound {

namespace {

constexpr int kChannels = 1;
// A fixed stream serial number keeps the output repeatable; every file holds a single stream, so
// no reader needs serials to tell streams apart.
constexpr int kStreamSerial = 0x51554144;
// Samples handed to the encoder at a time.
constexpr int kChunkFrames = 4096;

// The libvorbis encoder state, released in reverse order of creation whatever happens.
class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (streamStarted) ogg_stream_clear(&stream);
    if (blockStarted) vorbis_block_clear(&block);
    if (analysisStarted) vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  // False when the encoder has no mode for these settings.
  bool Start(float quality) {
    if (vorbis_encode_init_vbr(&info, kChannels, kSampleRate, quality) != 0) return false;
    vorbis_comment_add_tag(&comment, "ENCODER", "quadrille_sound");
    if (vorbis_analysis_init(&dsp, &info) != 0) return false;
    analysisStarted = true;
    if (vorbis_block_init(&dsp, &block) != 0) return false;
    blockStarted = true;
    if (ogg_stream_init(&stream, kStreamSerial) != 0) return false;
    streamStarted = true;

    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    if (vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks) != 0) {
      return false;
    }
    ogg_stream_packetin(&stream, &identification);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    // The audio starts on a page of its own, as the Ogg Vorbis mapping asks.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0)
      Append(page);
    return true;
  }

  // Encodes samples; an empty span marks the end of the clip.
  void Feed(const float* samples, int count) {
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, count);
      std::copy(samples, samples + count, buffer[0]);
    }
    vorbis_analysis_wrote(&dsp, count);
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream, &page) != 0)
          Append(page);
      }
    }
  }

  // Whatever the stream still holds, ending with the page marked as the stream's last.
  void Finish() {
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0)
      Append(page);
  }

  std::string bytes;

 private:
  void Append(const ogg_page& page) {
    bytes.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    bytes.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
  }

  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  bool analysisStarted = false;
  bool blockStarted = false;
  bool streamStarted = false;
};

}  // namespace

bool OggWriter::Write(const std::filesystem::path& file, const Clip& clip, float quality) {
  Encoder encoder;
  if (!encoder.Start(quality)) {
    std::cerr << "quadrille_sound: the Vorbis encoder refuses quality " << quality << " at "
              << kSampleRate << " Hz for " << file << "\n";
    return false;
  }
  const std::vector<float>& samples = clip.Samples();
  std::vector<float> chunk;
  for (size_t at = 0; at < samples.size(); at += kChunkFrames) {
    const size_t count = std::min<size_t>(kChunkFrames, samples.size() - at);
    chunk.assign(samples.begin() + static_cast<std::ptrdiff_t>(at),
                 samples.begin() + static_cast<std::ptrdiff_t>(at + count));
    // The encoder takes any float, but a clip is meant to stay within full scale.
    for (float& sample : chunk)
      sample = std::clamp(sample, -1.0f, 1.0f);
    encoder.Feed(chunk.data(), static_cast<int>(count));
  }
  encoder.Feed(nullptr, 0);
  encoder.Finish();

  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(encoder.bytes.data(), static_cast<std::streamsize>(encoder.bytes.size()));
  stream.close();
  if (!stream) {
    std::cerr << "quadrille_sound: cannot write " << file << "\n";
    return false;
  }
  return true;
}

}  // namespace quadrille::sound
