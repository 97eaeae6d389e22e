// What the engine needs from the machine's audio device. Sounds are grouped into voices (one per
// engine AudioSource) so that muting a source silences what it is already playing.
#pragma once

#include <cstdint>
#include <string>

namespace quadrille {

using AudioClipId = int32_t;
inline constexpr AudioClipId kNoClip = -1;

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;

  // A clip from a sound file (Ogg Vorbis, as the sound generator writes them); kNoClip (and a
  // logged error) when it cannot be read. The same path gives the same clip.
  virtual AudioClipId LoadClip(const std::string& path) = 0;
  // Plays the clip once on the voice; overlapping calls overlap.
  virtual void PlayOneShot(int voice, AudioClipId clip, float volume) = 0;
  // Plays the clip on the voice, looping, in place of what that voice looped before.
  virtual void PlayLoop(int voice, AudioClipId clip, float volume) = 0;
  virtual void StopVoice(int voice) = 0;
  // The volume of everything the voice is playing and will play; 0 silences it.
  virtual void SetVoiceVolume(int voice, float volume) = 0;
};

}  // namespace quadrille
