// An audio device for tests: it plays nothing and records every call, and keeps what the device
// would be doing (each voice's volume and loop) so that tests can ask about the outcome.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/IAudioBackend.h"

namespace quadrille::testing {

class FakeAudioBackend : public IAudioBackend {
 public:
  enum class Op { Load, OneShot, Loop, Stop, Volume };
  struct Call {
    Op op;
    int voice = -1;
    AudioClipId clip = kNoClip;
    float volume = 0.0f;
    std::string path;  // for Load
  };

  // Paths that LoadClip fails on, as an unreadable sound file would.
  std::set<std::string> unreadable;
  std::vector<Call> calls;

  // Each readable path gets one id, from 0, in the order first loaded.
  AudioClipId LoadClip(const std::string& path) override {
    calls.push_back({Op::Load, -1, kNoClip, 0.0f, path});
    if (unreadable.count(path) != 0) return kNoClip;
    auto [it, added] = ids_.try_emplace(path, static_cast<AudioClipId>(ids_.size()));
    return it->second;
  }
  void PlayOneShot(int voice, AudioClipId clip, float volume) override {
    calls.push_back({Op::OneShot, voice, clip, volume, {}});
  }
  void PlayLoop(int voice, AudioClipId clip, float volume) override {
    calls.push_back({Op::Loop, voice, clip, volume, {}});
    loops_[voice] = clip;
  }
  void StopVoice(int voice) override {
    calls.push_back({Op::Stop, voice, kNoClip, 0.0f, {}});
    loops_.erase(voice);
  }
  void SetVoiceVolume(int voice, float volume) override {
    calls.push_back({Op::Volume, voice, kNoClip, volume, {}});
    volumes_[voice] = volume;
  }

  // The id LoadClip gave the path; kNoClip when it was never loaded or could not be.
  AudioClipId IdOf(const std::string& path) const {
    auto it = ids_.find(path);
    return it == ids_.end() ? kNoClip : it->second;
  }
  // The voice's volume now: 1 until it is set, as on a real device.
  float VoiceVolume(int voice) const {
    auto it = volumes_.find(voice);
    return it == volumes_.end() ? 1.0f : it->second;
  }
  // The clip the voice loops now; kNoClip when none.
  AudioClipId LoopOf(int voice) const {
    auto it = loops_.find(voice);
    return it == loops_.end() ? kNoClip : it->second;
  }
  // The recorded calls of one kind, optionally of one voice only.
  std::vector<Call> CallsOf(Op op, int voice = -1) const {
    std::vector<Call> out;
    for (const Call& call : calls) {
      if (call.op == op && (voice < 0 || call.voice == voice)) out.push_back(call);
    }
    return out;
  }

 private:
  std::map<std::string, AudioClipId> ids_;
  std::map<int, float> volumes_;
  std::map<int, AudioClipId> loops_;
};

}  // namespace quadrille::testing
