// Voices behave as the engine's sound players expect: stopping or muting one leaves the others,
// a loop replaces the voice's loop before it, and busy channels never cost a voice its loop.
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/soft/OggClipDecoder.h"

namespace quadrille {
namespace {

namespace fs = std::filesystem;

// The generated sounds: the music loop outlasts any test.
const fs::path kSounds = fs::path(QUADRILLE_TEST_RESOURCES) / "Sounds";

class SdlAudioBackendTest : public ::testing::Test {
 protected:
  // The driver must be named before Open, because SDL reads the variable when its audio starts.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // tests never make a sound
    // The process id keeps test processes running side by side out of each other's files.
    dir_ = fs::temp_directory_path() / ("quadrille_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::string error;
    audio_ = SdlAudioBackend::Open(&error);
    ASSERT_NE(audio_, nullptr) << error;
    tone_ = audio_->LoadClip(kSounds / "music.ogg");
    ASSERT_NE(tone_, kNoClip);
  }
  void TearDown() override {
    audio_.reset();
    fs::remove_all(dir_);
  }

  // A voice's number is also the tag of its SDL_mixer channel group, which is how the tests find
  // its channels with Mix_GroupNewer.
  static constexpr int kMusic = 0;
  static constexpr int kSound = 1;
  fs::path dir_;
  std::unique_ptr<SdlAudioBackend> audio_;
  AudioClipId tone_ = kNoClip;
};

TEST_F(SdlAudioBackendTest, ClipsAreCachedByPathAndUnreadableOnesRefused) {
  EXPECT_EQ(audio_->LoadClip(kSounds / "music.ogg"), tone_);
  EXPECT_NE(audio_->LoadClip(kSounds / "Button.ogg"), tone_);
  EXPECT_EQ(audio_->LoadClip(dir_ / "missing.ogg"), kNoClip);
  // The file holds only the four bytes that open an Ogg page, so it begins correctly but has
  // nothing to decode. The unnamed stream closes it at the end of the statement, before LoadClip
  // reads it.
  std::ofstream(dir_ / "cut.ogg", std::ios::binary) << "OggS";
  EXPECT_EQ(audio_->LoadClip(dir_ / "cut.ogg"), kNoClip);
  audio_->PlayOneShot(kSound, kNoClip, 1.0f);  // harmless
  audio_->PlayOneShot(kSound, 99, 1.0f);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// The clip is converted once to what the device plays, so it lasts as long as it was made.
TEST_F(SdlAudioBackendTest, ClipsAreConvertedToTheDeviceFormat) {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  audio_->PlayOneShot(kSound, tone_, 1.0f);
  const Mix_Chunk* chunk = Mix_GetChunk(Mix_GroupNewer(kSound));
  ASSERT_NE(chunk, nullptr);
  // Bytes in one second of device output: 44100 Hz, 2 channels and 16 bits would give 44100 * 2 *
  // 2 = 176400. Dividing the chunk's length by this gives seconds, to compare with the decoded
  // file's.
  const double bytesPerSecond = rate * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  const auto bytes = OggClipDecoder::ReadFile(kSounds / "music.ogg");
  ASSERT_TRUE(bytes);
  const auto music = OggClipDecoder::DecodeAll(*bytes, "music");
  ASSERT_TRUE(music);
  EXPECT_NEAR(chunk->alen / bytesPerSecond,
              static_cast<double>(music->Frames()) / music->sampleRate, 0.01);
}

TEST_F(SdlAudioBackendTest, StoppingAVoiceLeavesTheOthersPlaying) {
  audio_->PlayLoop(kMusic, tone_, 1.0f);
  audio_->PlayLoop(kMusic, tone_, 1.0f);  // replaces the first
  audio_->PlayOneShot(kSound, tone_, 1.0f);
  audio_->PlayOneShot(kSound, tone_, 1.0f);  // overlaps
  // One loop, since the second replaced the first, and two one-shots; -1 counts over all channels.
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
  // The clip's volume and the voice's multiply: 0.5 * 0.5 is a quarter, 32 of SDL_mixer's 128.
  // Passing -1 reads the volume without changing it.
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
  // The loop keeps its one channel and the one-shots share the remaining kChannels - 1, though
  // twice kChannels were started.
  EXPECT_EQ(Mix_Playing(-1), SdlAudioBackend::kChannels);
  audio_->StopVoice(kSound);
  EXPECT_EQ(Mix_Playing(-1), 1) << "the loop is still playing";
}

// Runs without the fixture, whose SetUp needs a device that opens. The dummy driver is set back at
// the end for later tests in the process.
TEST(SdlAudioBackendOpen, NoDeviceGivesAMessage) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  EXPECT_EQ(SdlAudioBackend::Open(&error), nullptr);
  EXPECT_FALSE(error.empty());
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace quadrille
