// Sound through SDL_mixer; what it implements and what not: SdlAudioBackend.h.

#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace quadrille {
namespace {

float Clamp01(float value) {
  return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
  auto fail = [error](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio device");
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    auto none = fail("could not open the audio device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return none;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::SdlAudioBackend() : channels_(kChannels) {}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : clips_)
    Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipId SdlAudioBackend::LoadClip(const std::string& wavPath) {
  auto known = clipByPath_.find(wavPath);
  if (known != clipByPath_.end()) return known->second;
  Mix_Chunk* chunk = Mix_LoadWAV(wavPath.c_str());
  if (!chunk) {
    Log::Error("could not read sound " + wavPath + ": " + Mix_GetError());
    return kNoClip;
  }
  const auto id = static_cast<AudioClipId>(clips_.size());
  clips_.push_back(chunk);
  clipByPath_.emplace(wavPath, id);
  return id;
}

Mix_Chunk* SdlAudioBackend::Clip(AudioClipId clip) const {
  if (clip < 0 || static_cast<size_t>(clip) >= clips_.size()) return nullptr;
  return clips_[static_cast<size_t>(clip)];
}

float SdlAudioBackend::VoiceVolume(int voice) const {
  auto found = voiceVolume_.find(voice);
  return found == voiceVolume_.end() ? 1.0f : found->second;
}

void SdlAudioBackend::ApplyVolume(int channel) {
  const Channel& state = channels_[channel];
  const float volume = state.volume * VoiceVolume(state.voice);
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

int SdlAudioBackend::FreeChannel() {
  int oldest = -1;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channels_[channel].loopOfVoice) continue;
    if (!Mix_Playing(channel)) return channel;
    if (oldest < 0 || channels_[channel].startedAt < channels_[oldest].startedAt) oldest = channel;
  }
  if (oldest >= 0) Mix_HaltChannel(oldest);
  return oldest;
}

void SdlAudioBackend::Start(int channel, int voice, Mix_Chunk* chunk, float volume, bool loop) {
  Channel& state = channels_[channel];
  state.voice = voice;
  state.volume = Clamp01(volume);
  state.startedAt = ++plays_;
  Mix_GroupChannel(channel, voice);
  ApplyVolume(channel);
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Warning(std::string("could not play a sound: ") + Mix_GetError());
  }
}

void SdlAudioBackend::PlayOneShot(int voice, AudioClipId clip, float volume) {
  Mix_Chunk* chunk = Clip(clip);
  if (!chunk || voice < 0) return;  // a clip that failed to load was logged then
  const int channel = FreeChannel();
  if (channel >= 0) Start(channel, voice, chunk, volume, false);
}

void SdlAudioBackend::PlayLoop(int voice, AudioClipId clip, float volume) {
  Mix_Chunk* chunk = Clip(clip);
  if (!chunk || voice < 0) return;
  auto own = std::find_if(channels_.begin(), channels_.end(), [voice](const Channel& channel) {
    return channel.loopOfVoice && channel.voice == voice;
  });
  int channel = static_cast<int>(own - channels_.begin());
  if (own == channels_.end()) {
    channel = FreeChannel();
    if (channel < 0) {
      Log::Warning("no sound channel left for a loop");
      return;
    }
    channels_[channel].loopOfVoice = true;
  }
  Mix_HaltChannel(channel);
  Start(channel, voice, chunk, volume, true);
}

void SdlAudioBackend::StopVoice(int voice) {
  if (voice >= 0) Mix_HaltGroup(voice);  // -1 would be every channel
}

void SdlAudioBackend::SetVoiceVolume(int voice, float volume) {
  if (voice < 0) return;
  voiceVolume_[voice] = Clamp01(volume);
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channels_[channel].voice == voice) ApplyVolume(channel);
  }
}

}  // namespace quadrille
