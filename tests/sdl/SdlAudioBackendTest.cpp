// Voices behave as the engine's sound players expect: stopping or muting one leaves the others,
// a loop replaces the voice's loop before it, and busy channels never cost a voice its loop.
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace quadrille {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of a tone, long enough to outlast any test.
void WriteTone(const fs::path& path, float seconds) {
  const uint32_t rate = 44100;
  const auto samples = static_cast<uint32_t>(seconds * static_cast<float>(rate));
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i) {
    u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.05))));
  }
}

class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // tests never make a sound
    dir_ = fs::temp_directory_path() / ("quadrille_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    WriteTone(dir_ / "tone.wav", 3.0f);
    std::string error;
    audio_ = SdlAudioBackend::Open(&error);
    ASSERT_NE(audio_, nullptr) << error;
    tone_ = audio_->LoadClip(dir_ / "tone.wav");
    ASSERT_NE(tone_, kNoClip);
  }
  void TearDown() override {
    audio_.reset();
    fs::remove_all(dir_);
  }

  static constexpr int kMusic = 0;
  static constexpr int kSound = 1;
  fs::path dir_;
  std::unique_ptr<SdlAudioBackend> audio_;
  AudioClipId tone_ = kNoClip;
};

TEST_F(SdlAudioBackendTest, ClipsAreCachedByPathAndMissingOnesRefused) {
  EXPECT_EQ(audio_->LoadClip(dir_ / "tone.wav"), tone_);
  WriteTone(dir_ / "other.wav", 0.1f);
  EXPECT_NE(audio_->LoadClip(dir_ / "other.wav"), tone_);
  EXPECT_EQ(audio_->LoadClip(dir_ / "missing.wav"), kNoClip);
  audio_->PlayOneShot(kSound, kNoClip, 1.0f);  // harmless
  audio_->PlayOneShot(kSound, 99, 1.0f);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioBackendTest, StoppingAVoiceLeavesTheOthersPlaying) {
  audio_->PlayLoop(kMusic, tone_, 1.0f);
  audio_->PlayLoop(kMusic, tone_, 1.0f);  // replaces the first
  audio_->PlayOneShot(kSound, tone_, 1.0f);
  audio_->PlayOneShot(kSound, tone_, 1.0f);  // overlaps
  EXPECT_EQ(Mix_Playing(-1), 3);
  audio_->StopVoice(kSound);
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio_->StopVoice(kMusic);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioBackendTest, VoiceVolumeScalesWhatPlaysAndWhatWillPlay) {
  audio_->PlayLoop(kMusic, tone_, 1.0f);
  audio_->PlayOneShot(kSound, tone_, 0.5f);
  audio_->SetVoiceVolume(kSound, 0.5f);
  EXPECT_EQ(Mix_Volume(Mix_GroupNewer(kSound), -1), MIX_MAX_VOLUME / 4);
  EXPECT_EQ(Mix_Volume(Mix_GroupNewer(kMusic), -1), MIX_MAX_VOLUME);

  audio_->PlayOneShot(kSound, tone_, 1.0f);
  EXPECT_EQ(Mix_Volume(Mix_GroupNewer(kSound), -1), MIX_MAX_VOLUME / 2);
  audio_->SetVoiceVolume(kSound, 0.0f);
  EXPECT_EQ(Mix_Volume(Mix_GroupNewer(kSound), -1), 0);
}

TEST_F(SdlAudioBackendTest, OneShotsTakeOverEachOtherButNeverTheLoop) {
  audio_->PlayLoop(kMusic, tone_, 1.0f);
  for (int i = 0; i < 2 * SdlAudioBackend::kChannels; ++i) {
    audio_->PlayOneShot(kSound, tone_, 1.0f);
  }
  EXPECT_EQ(Mix_Playing(-1), SdlAudioBackend::kChannels);
  audio_->StopVoice(kSound);
  EXPECT_EQ(Mix_Playing(-1), 1) << "the loop is still playing";
}

TEST(SdlAudioBackendOpen, NoDeviceGivesAMessage) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  EXPECT_EQ(SdlAudioBackend::Open(&error), nullptr);
  EXPECT_FALSE(error.empty());
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace quadrille
