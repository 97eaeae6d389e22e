// Plays the game's sounds in the browser through Web Audio. The clips are decoded by the game's
// own decoder in WebAssembly, as on the desktop, a slice per animation frame; the browser only
// plays the samples. The sound logic is WebAudioMixer; this is its tie to the page.
//
// Implements: IAudioBackend over WebAudioMixer (plays that wait for their clip or for the first
// press, voices, one-shots and loops, volumes); the audio context, made and resumed on the
// player's first press or key by listeners the constructor installs on the page (Unlock does
// the same for input code that handles the press itself), and resumed again on a later press
// if the browser has suspended it; decoding and waiting plays pumped on animation frames while
// there is work, and ten times a second while plays wait for the first press.
// Does not: decode with the browser's decodeAudioData (so every platform decodes alike), stream,
// pan, fade, or pick an audio output.
//
// Built by the web build only, with web_audio.js as its --js-library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/IAudioBackend.h"
#include "platform/web/WebAudioDevice.h"
#include "platform/web/WebAudioMixer.h"

namespace quadrille {

class WebAudioBackend final : public IAudioBackend, private WebAudioDevice {
 public:
  // Installs the page's first-press listeners; the audio context follows on the first press.
  WebAudioBackend();
  ~WebAudioBackend() override;
  WebAudioBackend(const WebAudioBackend&) = delete;
  WebAudioBackend& operator=(const WebAudioBackend&) = delete;

  // Reads the file from the page's file system (the preloaded resources) and checks it; the
  // sound is decoded on the following animation frames.
  AudioClipId LoadClip(const std::string& path) override;
  void PlayOneShot(int voice, AudioClipId clip, float volume) override;
  void PlayLoop(int voice, AudioClipId clip, float volume) override;
  void StopVoice(int voice) override;
  void SetVoiceVolume(int voice, float volume) override;

  // Makes the audio context, or resumes it. Browsers allow this only while handling a press
  // (pointer up for touch) or a key, so it is for input handlers; the installed listeners call
  // the same on their own.
  static void Unlock();

 private:
  // WebAudioDevice, through web_audio.js.
  double Now() const override;
  bool Started() const override;
  bool CreateBuffer(int clip, const DecodedClip& samples) override;
  void ReleaseBuffer(int clip) override;
  void StartSound(int sound, int clip, int voice, float volume, bool loop) override;
  void StopSound(int sound) override;
  void SetVoiceGain(int voice, float gain) override;

  // Asks for a pump when the mixer has work: on the next animation frame while it is busy, a
  // little later while plays only wait for the first press.
  void Schedule();
  static void OnPump(void* token);

  // Made after the device side it calls, and gone before the context is closed.
  std::optional<WebAudioMixer> mixer_;
  // Names this backend to the pending pump callbacks, which may outlive it.
  uintptr_t token_;
  bool frameAsked_ = false;
  bool waitAsked_ = false;
};

}  // namespace quadrille
