// What the browser's Web Audio does for the game's sound, as the sound logic (WebAudioMixer) asks
// for it: one audio context that the page may only start after the player's first press, sound
// buffers, and sounds playing a buffer through a gain of their own into their voice's gain. The
// browser build implements it in JavaScript (web_audio.js); tests implement it with a recorder.
//
// Implements: nothing itself; it is the mixer's view of the browser.
// Does not: decode (the game's own decoder does, in WebAssembly), stream, pan or schedule ahead.
#pragma once

namespace quadrille {

struct DecodedClip;

class WebAudioDevice {
 public:
  virtual ~WebAudioDevice() = default;

  // Seconds on a clock that only moves forward.
  virtual double Now() const = 0;
  // Whether the audio context exists: the browser lets a page make it only on a press or a key.
  // Before that nothing below is called but Now.
  virtual bool Started() const = 0;
  // Copies the clip's samples into a buffer known by the clip's id; false when the browser
  // refuses them (a sample rate it cannot play, no memory).
  virtual bool CreateBuffer(int clip, const DecodedClip& samples) = 0;
  virtual void ReleaseBuffer(int clip) = 0;
  // Starts the clip's buffer now, as the sound numbered `sound`, at `volume` into the voice.
  virtual void StartSound(int sound, int clip, int voice, float volume, bool loop) = 0;
  // Stops the sound; a sound that has already ended is no error.
  virtual void StopSound(int sound) = 0;
  // The gain of everything the voice plays; a voice not set yet plays at 1.
  virtual void SetVoiceGain(int voice, float gain) = 0;
};

}  // namespace quadrille
