// The browser's sound backend; what it implements and what not: WebAudioBackend.h.

#include "platform/web/WebAudioBackend.h"

#include <emscripten.h>

#include <unordered_map>

#include "platform/soft/OggClipDecoder.h"

// The page side, in web_audio.js.
extern "C" {
void quadrille_audio_install();
void quadrille_audio_unlock();
int quadrille_audio_started();
int quadrille_audio_create_buffer(int clip, int channels, int rate, const float* samples,
                                  int frames);
void quadrille_audio_release_buffer(int clip);
void quadrille_audio_start(int sound, int clip, int voice, float volume, int loop);
void quadrille_audio_stop(int sound);
void quadrille_audio_voice_gain(int voice, float gain);
void quadrille_audio_shutdown();
}

namespace quadrille {
namespace {

// While plays wait for the first press, the queue is looked at this often (ms), so the music
// starts soon after the press without pumping every frame until then.
constexpr int kWaitPollMs = 100;

// The living backends by token: a pump asked for by a backend since destroyed finds none.
std::unordered_map<uintptr_t, WebAudioBackend*>& Living() {
  static std::unordered_map<uintptr_t, WebAudioBackend*> living;
  return living;
}
uintptr_t nextToken = 1;

}  // namespace

WebAudioBackend::WebAudioBackend() : token_(nextToken++) {
  mixer_.emplace(static_cast<WebAudioDevice&>(*this));
  Living()[token_] = this;
  quadrille_audio_install();
}

WebAudioBackend::~WebAudioBackend() {
  Living().erase(token_);
  // The mixer stops its sounds and frees its buffers; then the context and listeners go.
  mixer_.reset();
  quadrille_audio_shutdown();
}

void WebAudioBackend::Unlock() {
  quadrille_audio_unlock();
}

AudioClipId WebAudioBackend::LoadClip(const std::string& path) {
  const AudioClipId clip = mixer_->LoadClip(path);
  Schedule();
  return clip;
}

void WebAudioBackend::PlayOneShot(int voice, AudioClipId clip, float volume) {
  mixer_->PlayOneShot(voice, clip, volume);
  Schedule();
}

void WebAudioBackend::PlayLoop(int voice, AudioClipId clip, float volume) {
  mixer_->PlayLoop(voice, clip, volume);
  Schedule();
}

void WebAudioBackend::StopVoice(int voice) {
  mixer_->StopVoice(voice);
}

void WebAudioBackend::SetVoiceVolume(int voice, float volume) {
  mixer_->SetVoiceVolume(voice, volume);
}

void WebAudioBackend::Schedule() {
  switch (mixer_->Pending()) {
    case WebAudioMixer::Work::None:
      return;
    case WebAudioMixer::Work::Busy:
      if (frameAsked_) return;
      frameAsked_ = true;
      // A negative delay asks for the next animation frame.
      emscripten_async_call(&WebAudioBackend::OnPump, reinterpret_cast<void*>(token_), -1);
      return;
    case WebAudioMixer::Work::WaitingForStart:
      if (waitAsked_ || frameAsked_) return;
      waitAsked_ = true;
      emscripten_async_call(&WebAudioBackend::OnPump, reinterpret_cast<void*>(token_), kWaitPollMs);
      return;
  }
}

void WebAudioBackend::OnPump(void* token) {
  auto found = Living().find(reinterpret_cast<uintptr_t>(token));
  if (found == Living().end()) return;
  WebAudioBackend& backend = *found->second;
  // Either kind of call may come; each pumps, and the next one is asked for afresh.
  backend.frameAsked_ = false;
  backend.waitAsked_ = false;
  backend.mixer_->Pump();
  backend.Schedule();
}

double WebAudioBackend::Now() const {
  return emscripten_get_now() / 1000.0;
}

bool WebAudioBackend::Started() const {
  return quadrille_audio_started() != 0;
}

bool WebAudioBackend::CreateBuffer(int clip, const DecodedClip& samples) {
  return quadrille_audio_create_buffer(clip, samples.channels, samples.sampleRate,
                                       samples.samples.data(),
                                       static_cast<int>(samples.Frames())) != 0;
}

void WebAudioBackend::ReleaseBuffer(int clip) {
  quadrille_audio_release_buffer(clip);
}

void WebAudioBackend::StartSound(int sound, int clip, int voice, float volume, bool loop) {
  quadrille_audio_start(sound, clip, voice, volume, loop ? 1 : 0);
}

void WebAudioBackend::StopSound(int sound) {
  quadrille_audio_stop(sound);
}

void WebAudioBackend::SetVoiceGain(int voice, float gain) {
  quadrille_audio_voice_gain(voice, gain);
}

}  // namespace quadrille
