// A sound player on a scene object: the music player loops its clip, the sound player fires
// overlapping one-shots. Each source has a voice of its own in the audio device, so muting it
// silences what it is already playing. Without an audio device it only keeps its state.
#pragma once

#include "engine/Component.h"

namespace quadrille {

struct AudioClip;

class AudioSource : public Component {
 public:
  AudioSource();

  const AudioClip* clip = nullptr;
  // Taken by each Play and one-shot when it starts; what is already playing keeps its volume.
  float volume = 1.0f;
  bool loop = false;
  // Plays the clip each time the source becomes enabled on an active object.
  bool playOnAwake = false;

  // Plays the clip: looping (the music) when loop is set, in place of the loop before; else once.
  // While muted it still plays, silently, and is heard once unmuted.
  void Play();
  // Stops the loop and the one-shots of this source; disabling the source does too.
  void Stop();
  // Plays a clip once at volume x volumeScale, over whatever else is playing. A one-shot made
  // while muted is dropped: unmuting does not bring it back.
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
  // True from Play with loop set until Stop or the source is disabled.
  bool isPlaying() const { return playingLoop_; }

  // Mutes or unmutes at once, what is playing included.
  void SetMute(bool mute);
  bool mute() const { return mute_; }

  // This source's voice in the audio device.
  int voice() const { return voice_; }

  // The engine has a new audio device: the loop this source should be playing starts on it, and
  // a muted source is silenced there.
  void AudioDeviceChanged();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyMute() const;

  int voice_;
  bool mute_ = false;
  bool playingLoop_ = false;
};

}  // namespace quadrille
