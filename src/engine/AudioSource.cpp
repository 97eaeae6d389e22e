#include "engine/AudioSource.h"

#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/IAudioBackend.h"
#include "engine/Log.h"
#include "engine/ResourceLibrary.h"

namespace quadrille {
namespace {

// Voices are numbered across the process, so sources of different engines never share one. A
// voice the device has not heard of plays at full volume, so only mute changes need sending.
int nextVoice = 0;

}  // namespace

AudioSource::AudioSource() : voice_(nextVoice++) {}

void AudioSource::Play() {
  if (clip == nullptr) {
    Log::Warning("The sound player on " + gameObject().name + " has no clip to play");
    return;
  }
  if (loop) playingLoop_ = true;
  IAudioBackend* audio = engine().services().audio;
  if (audio == nullptr) return;
  const AudioClipId id = engine().resources().ClipIdOf(*clip);
  if (id == kNoClip) return;  // a clip that cannot be read was logged when it was loaded
  if (loop) {
    audio->PlayLoop(voice_, id, volume);
  } else {
    audio->PlayOneShot(voice_, id, volume);
  }
}

void AudioSource::Stop() {
  playingLoop_ = false;
  if (IAudioBackend* audio = engine().services().audio) audio->StopVoice(voice_);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  if (oneShot == nullptr) {
    Log::Warning("The sound player on " + gameObject().name + " was given no clip");
    return;
  }
  if (mute_) return;
  IAudioBackend* audio = engine().services().audio;
  if (audio == nullptr) return;
  const AudioClipId id = engine().resources().ClipIdOf(*oneShot);
  if (id == kNoClip) return;
  audio->PlayOneShot(voice_, id, volume * volumeScale);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyMute();
}

void AudioSource::ApplyMute() const {
  if (IAudioBackend* audio = engine().services().audio) {
    audio->SetVoiceVolume(voice_, mute_ ? 0.0f : 1.0f);
  }
}

void AudioSource::AudioDeviceChanged() {
  if (mute_) ApplyMute();
  if (playingLoop_ && clip != nullptr && loop) Play();
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip != nullptr) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace quadrille
