// Sound through SDL_mixer; what it implements and what not: SdlAudioBackend.h.

#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "platform/soft/OggClipDecoder.h"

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
  // A buffer of 1024 sample frames at 44100 Hz lasts about 23 ms.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // The message is taken before the shutdown, because later SDL calls may replace it.
    auto none = fail("could not open the audio device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return none;
  }
  // SDL_mixer's channel count must match channels_, since the same number indexes both.
  Mix_AllocateChannels(kChannels);
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
    auto none = fail("the audio device did not say its format");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return none;
  }
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(rate, format, channels));
}

SdlAudioBackend::SdlAudioBackend(int rate, uint16_t format, int channels)
    : deviceRate_(rate), deviceFormat_(format), deviceChannels_(channels), channels_(kChannels) {}

SdlAudioBackend::~SdlAudioBackend() {
  // The mixer reads the clips' samples while it plays, so everything is halted before the chunks
  // are freed, and the sample buffers go last, with the members.
  Mix_HaltChannel(-1);
  for (LoadedClip& clip : clips_)
    Mix_FreeChunk(clip.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Each path is decoded once and its id remembered. Failures are not remembered, so asking again
// for a bad file tries it again.
AudioClipId SdlAudioBackend::LoadClip(const std::string& path) {
  auto known = clipByPath_.find(path);
  if (known != clipByPath_.end()) return known->second;
  // A file that cannot be read or decoded has been logged with its reason by the decoder.
  const std::optional<std::vector<uint8_t>> bytes = OggClipDecoder::ReadFile(path);
  if (!bytes) return kNoClip;
  const std::optional<DecodedClip> decoded = OggClipDecoder::DecodeAll(*bytes, path);
  if (!decoded) return kNoClip;
  LoadedClip clip;
  clip.samples = ToDeviceFormat(*decoded, path);
  if (clip.samples.empty()) return kNoClip;
  // Nothing is converted or copied here: the bytes must already be in the device's format, and
  // samples must not be resized while the chunk lives.
  clip.chunk = Mix_QuickLoad_RAW(clip.samples.data(), static_cast<Uint32>(clip.samples.size()));
  if (clip.chunk == nullptr) {
    Log::Error("could not read sound " + path + ": " + Mix_GetError());
    return kNoClip;
  }
  const auto id = static_cast<AudioClipId>(clips_.size());
  // The chunk points into the samples' heap block, which moving the vector keeps in place.
  clips_.push_back(std::move(clip));
  clipByPath_.emplace(path, id);
  return id;
}

// Passes the whole clip through one stream: put, flush, then take everything that is ready.
std::vector<uint8_t> SdlAudioBackend::ToDeviceFormat(const DecodedClip& clip,
                                                     const std::string& path) const {
  std::vector<uint8_t> out;
  SDL_AudioStream* stream =
      SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.channels), clip.sampleRate,
                         deviceFormat_, static_cast<Uint8>(deviceChannels_), deviceRate_);
  // The size is in bytes over all channels: 10 stereo frames are 20 floats, so 80 bytes.
  const auto bytes = static_cast<int>(clip.samples.size() * sizeof(float));
  // The flush brings out the tail that the stream holds back for resampling; without it the end of
  // the clip could be missing.
  if (stream == nullptr || SDL_AudioStreamPut(stream, clip.samples.data(), bytes) != 0 ||
      SDL_AudioStreamFlush(stream) != 0) {
    Log::Error("could not convert sound " + path + " for the audio device: " + SDL_GetError());
  } else {
    out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
    // A failed get returns a negative number, which becomes an empty result, the sign of failure
    // for LoadClip.
    out.resize(got > 0 ? static_cast<size_t>(got) : 0);
    if (out.empty()) Log::Error("could not convert sound " + path + " for the audio device");
  }
  if (stream != nullptr) SDL_FreeAudioStream(stream);
  return out;
}

Mix_Chunk* SdlAudioBackend::Clip(AudioClipId clip) const {
  // Ids are indices into clips_: with three clips, 0 to 2 are valid and anything else gives null,
  // which the play methods take as nothing to play.
  if (clip < 0 || static_cast<size_t>(clip) >= clips_.size()) return nullptr;
  return clips_[static_cast<size_t>(clip)].chunk;
}

float SdlAudioBackend::VoiceVolume(int voice) const {
  auto found = voiceVolume_.find(voice);
  return found == voiceVolume_.end() ? 1.0f : found->second;
}

void SdlAudioBackend::ApplyVolume(int channel) {
  const Channel& state = channels_[channel];
  const float volume = state.volume * VoiceVolume(state.voice);
  // A sound at 0.5 on a voice at 0.5 gives 0.25, which is 32 of SDL_mixer's 128 steps.
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

// Takes the first silent channel, else halts the one with the lowest startedAt. Loop channels are
// passed over even when silent, so -1 means that loops hold all of them.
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
  // A running count rather than a clock, so no two sounds tie for oldest.
  state.startedAt = ++plays_;
  // Group and volume are set before playing, or the sound could begin with those of the channel's
  // previous one.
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
  // With every channel held by a loop, the one-shot is dropped without a message.
  if (channel >= 0) Start(channel, voice, chunk, volume, false);
}

void SdlAudioBackend::PlayLoop(int voice, AudioClipId clip, float volume) {
  Mix_Chunk* chunk = Clip(clip);
  if (!chunk || voice < 0) return;
  // Once a voice has a loop channel it keeps it, even after StopVoice, so a later loop of that
  // voice lands on the same channel.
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
  // A new loop replaces the voice's running one instead of sounding over it.
  Mix_HaltChannel(channel);
  Start(channel, voice, chunk, volume, true);
}

void SdlAudioBackend::StopVoice(int voice) {
  if (voice >= 0) Mix_HaltGroup(voice);  // -1 would be every channel
}

void SdlAudioBackend::SetVoiceVolume(int voice, float volume) {
  if (voice < 0) return;
  // Stored even when the voice has nothing playing, so that its later sounds start at this volume;
  // the loop below changes those already playing.
  voiceVolume_[voice] = Clamp01(volume);
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channels_[channel].voice == voice) ApplyVolume(channel);
  }
}

}  // namespace quadrille
