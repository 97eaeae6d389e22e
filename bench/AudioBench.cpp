// Decoding the shipped sounds as the game does on every platform: all clips of the sound
// manifest and the music from memory (the files are read once, before timing), and one step of
// the size the browser build decodes between looks at the clock.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/soft/OggClipDecoder.h"

namespace quadrille {
namespace {

const std::filesystem::path kSounds = std::filesystem::path(QUADRILLE_BENCH_RESOURCES) / "Sounds";

std::vector<uint8_t> Read(const std::filesystem::path& file) {
  return OggClipDecoder::ReadFile(file.string()).value_or(std::vector<uint8_t>{});
}

std::vector<std::vector<uint8_t>> ShippedClips() {
  std::ifstream in(kSounds / "manifest.json");
  const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::vector<uint8_t>> clips;
  if (manifest.is_discarded()) return clips;
  for (const nlohmann::json& sound : manifest["sounds"])
    clips.push_back(Read(kSounds / sound.value("file", "")));
  clips.push_back(Read(kSounds / manifest.value("music", "")));
  return clips;
}

void BM_DecodeAllShippedClips(benchmark::State& state) {
  const std::vector<std::vector<uint8_t>> clips = ShippedClips();
  double seconds = 0;
  for (auto _ : state) {
    seconds = 0;
    for (const std::vector<uint8_t>& bytes : clips) {
      const auto clip = OggClipDecoder::DecodeAll(bytes, "clip");
      if (!clip) {
        state.SkipWithError("a shipped clip does not decode");
        return;
      }
      seconds += static_cast<double>(clip->Frames()) / clip->sampleRate;
    }
  }
  state.counters["clips"] = static_cast<double>(clips.size());
  state.counters["soundSeconds"] = seconds;
  // Seconds of sound decoded per second of decoding.
  state.counters["realtime"] =
      benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DecodeAllShippedClips)->Unit(benchmark::kMillisecond);

// Opening a clip (page and header checks, stb_vorbis's tables), which every clip pays once.
void BM_OpenClip(benchmark::State& state) {
  const std::vector<uint8_t> bytes = Read(kSounds / "Button.ogg");
  for (auto _ : state) {
    OggClipDecoder decoder(bytes, "Button");
    benchmark::DoNotOptimize(decoder.frames());
  }
}
BENCHMARK(BM_OpenClip)->Unit(benchmark::kMicrosecond);

// One step of 4096 frames of the music, the browser build's unit of decoding.
void BM_DecodeStep(benchmark::State& state) {
  const std::vector<uint8_t> bytes = Read(kSounds / "music.ogg");
  auto decoder = std::make_unique<OggClipDecoder>(bytes, "music");
  std::vector<float> samples;
  for (auto _ : state) {
    samples.clear();
    if (decoder->DecodeSome(4096, samples) == 0) {
      state.PauseTiming();
      decoder = std::make_unique<OggClipDecoder>(bytes, "music");
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_DecodeStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quadrille

BENCHMARK_MAIN();
