// The browser build's sound logic, apart from the browser: clips decoded a slice at a time so
// that no frame waits on a long one, plays that wait for their clip or for the player's first
// press instead of being lost, and voices as the engine's sound players expect them. It talks to
// the browser through a WebAudioDevice and is driven by Pump, which WebAudioBackend calls on
// animation frames while there is work.
//
// Implements: clips from Ogg Vorbis files (checked when loaded, decoded later by OggClipDecoder
// within a time budget per pump, clips with plays waiting first), the queue of plays (a one-shot
// waits at most kOneShotMaxWait, a loop waits as long as it must, the queue holds at most
// kMaxQueuedOneShots one-shots), one-shots overlapping, one loop per voice replacing the one
// before, stopping a voice (its waiting plays too), per-sound and per-voice volume, at most
// kMaxOneShots one-shots at once with a new one taking over the oldest.
// Does not: stream, resample (the browser does), play a clip whose decoding failed, or keep the
// decoded samples once the browser holds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/IAudioBackend.h"
#include "platform/soft/OggClipDecoder.h"
#include "platform/web/WebAudioDevice.h"

namespace quadrille {

class WebAudioMixer {
 public:
  // A one-shot asked for this long before it can start is dropped: heard later, it would no
  // longer belong to what caused it. Loops (the music) always wait.
  static constexpr double kOneShotMaxWait = 0.5;
  // Waiting one-shots beyond this many drop the oldest, so a long wait cannot pile them up.
  static constexpr size_t kMaxQueuedOneShots = 32;
  // One-shots playing at once, as many as the desktop's mixer channels.
  static constexpr size_t kMaxOneShots = 24;
  // Decoding per pump, in seconds: a quarter of a 60 Hz frame, so the frame keeps its time.
  static constexpr double kDecodeBudget = 0.004;
  // Frames decoded between looks at the clock: about 0.1 s of sound, well under a millisecond.
  static constexpr size_t kDecodeStepFrames = 4096;

  // What the next Pump has to do.
  enum class Work { None, WaitingForStart, Busy };

  explicit WebAudioMixer(WebAudioDevice& device);
  ~WebAudioMixer();
  WebAudioMixer(const WebAudioMixer&) = delete;
  WebAudioMixer& operator=(const WebAudioMixer&) = delete;

  // As IAudioBackend: the file is read and its headers checked now, its sound decoded later.
  AudioClipId LoadClip(const std::string& path);
  void PlayOneShot(int voice, AudioClipId clip, float volume);
  void PlayLoop(int voice, AudioClipId clip, float volume);
  void StopVoice(int voice);
  void SetVoiceVolume(int voice, float volume);

  // Decodes within the budget, hands decoded clips to the browser once started, and starts the
  // plays whose clips are ready.
  void Pump();
  Work Pending() const;

 private:
  enum class ClipState { Encoded, Decoding, Decoded, Ready, Failed };
  struct Clip {
    std::string name;
    std::vector<uint8_t> bytes;               // until decoded
    std::unique_ptr<OggClipDecoder> decoder;  // while decoding
    DecodedClip decoded;                      // from decoding until the browser holds it
    ClipState state = ClipState::Encoded;
    double seconds = 0;
  };
  struct Play {
    int voice;
    AudioClipId clip;
    float volume;
    bool loop;
    double askedAt;
  };
  struct Sound {
    int id;
    int voice;
    bool loop;
    double endsAt;  // for one-shots: when the browser will have finished it
  };

  Clip* Find(AudioClipId clip);
  // Once the context has started: tells it the voices' volumes and hands it the decoded clips.
  void CatchUp();
  // Hands a decoded clip to the browser; false when it is not (or cannot be made) ready.
  bool MakeReady(AudioClipId clip);
  // The clip to decode next: one a waiting one-shot needs, then one a waiting loop needs, then
  // the first loaded; -1 when none is left.
  AudioClipId NextToDecode() const;
  void DecodeStep(AudioClipId clip);
  // Starts the waiting plays that can start and drops those that never will.
  void StartWaiting();
  void Start(const Play& play);
  void StopSounds(int voice, bool loopsOnly);
  // Forgets the one-shots that have played to their end.
  void DropEnded();

  WebAudioDevice& device_;
  std::vector<Clip> clips_;
  std::unordered_map<std::string, AudioClipId> clipByPath_;
  std::deque<Play> waiting_;
  std::vector<Sound> sounds_;
  std::map<int, float> voiceVolume_;
  bool started_ = false;
  int nextSound_ = 0;
};

}  // namespace quadrille
