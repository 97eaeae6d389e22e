// Plays the game's sounds through SDL_mixer. Each voice is a channel group: its one-shots take
// free channels of the shared pool, and its loop keeps a channel of its own.
//
// Implements: opening the default audio device (none: play goes on silent), clips decoded whole
// from Ogg Vorbis files by the game's own decoder (OggClipDecoder, as in the browser) and
// converted once to the device's format, one-shots and one loop per voice, stopping a voice,
// per-sound and per-voice volume; with all 24 channels busy a new sound takes over the oldest
// one-shot.
// Does not: stream music from disk, decode in the background (a clip is decoded when first
// played), read other sound formats, pan, change pitch, fade, or pick an audio device.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/IAudioBackend.h"

struct Mix_Chunk;

namespace quadrille {

struct DecodedClip;

class SdlAudioBackend final : public IAudioBackend {
 public:
  static constexpr int kChannels = 24;

  // The machine's audio device; nullptr and *error set when there is none (play goes on silent).
  static std::unique_ptr<SdlAudioBackend> Open(std::string* error);

  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  AudioClipId LoadClip(const std::string& path) override;
  void PlayOneShot(int voice, AudioClipId clip, float volume) override;
  void PlayLoop(int voice, AudioClipId clip, float volume) override;
  void StopVoice(int voice) override;
  void SetVoiceVolume(int voice, float volume) override;

 private:
  struct Channel {
    int voice = -1;            // the group it is tagged with; -1 before its first sound
    float volume = 1.0f;       // the sound's own volume, before the voice's
    bool loopOfVoice = false;  // kept for that voice's loop, never lent to one-shots
    uint64_t startedAt = 0;    // for taking over the oldest one-shot when all are busy
  };

  // A clip in the device's format; SDL_mixer plays from the samples without owning them.
  struct LoadedClip {
    std::vector<uint8_t> samples;
    Mix_Chunk* chunk = nullptr;
  };

  SdlAudioBackend(int rate, uint16_t format, int channels);
  // The decoded clip converted to the device's rate, sample format and channels; empty, with the
  // reason logged, when SDL cannot convert it.
  std::vector<uint8_t> ToDeviceFormat(const DecodedClip& clip, const std::string& path) const;
  Mix_Chunk* Clip(AudioClipId clip) const;
  // A channel for a new one-shot or loop: a silent pool channel, else the oldest one-shot.
  int FreeChannel();
  void Start(int channel, int voice, Mix_Chunk* chunk, float volume, bool loop);
  float VoiceVolume(int voice) const;
  // The channel's volume: its sound's own times its voice's.
  void ApplyVolume(int channel);

  // What the device was opened with, which may differ from what was asked for.
  int deviceRate_;
  uint16_t deviceFormat_;
  int deviceChannels_;
  std::vector<LoadedClip> clips_;
  std::unordered_map<std::string, AudioClipId> clipByPath_;
  std::vector<Channel> channels_;
  std::map<int, float> voiceVolume_;
  uint64_t plays_ = 0;
};

}  // namespace quadrille
