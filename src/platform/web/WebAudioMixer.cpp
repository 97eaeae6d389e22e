// The browser build's sound logic; what it implements and what not: WebAudioMixer.h.

#include "platform/web/WebAudioMixer.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/Log.h"

namespace quadrille {
namespace {

// The test is written so that NaN fails it and gives 0; 1.7 gives 1 and -0.2 gives 0.
float Clamp01(float value) {
  return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

}  // namespace

WebAudioMixer::WebAudioMixer(WebAudioDevice& device) : device_(device) {}

WebAudioMixer::~WebAudioMixer() {
  // Before the start no sound can have been started and no clip can be Ready, so the device holds
  // nothing to give back. Afterwards the sounds are stopped before the buffers they play are
  // released.
  if (!started_) return;
  for (const Sound& sound : sounds_)
    device_.StopSound(sound.id);
  for (size_t id = 0; id < clips_.size(); ++id) {
    if (clips_[id].state == ClipState::Ready) device_.ReleaseBuffer(static_cast<int>(id));
  }
}

AudioClipId WebAudioMixer::LoadClip(const std::string& path) {
  auto known = clipByPath_.find(path);
  // A known path gives the same id again, even if its clip has since failed to decode. A load that
  // is refused below is not remembered, so asking again reads the file again.
  if (known != clipByPath_.end()) return known->second;
  // What cannot be read or is not a whole Ogg Vorbis stream is refused now, with the reason
  // logged by the decoder; only the decoding of the sound itself waits for Pump.
  std::optional<std::vector<uint8_t>> bytes = OggClipDecoder::ReadFile(path);
  if (!bytes) return kNoClip;
  Clip clip;
  {
    // The block ends the checking decoder before its bytes are moved into the clip.
    const OggClipDecoder check(*bytes, path);
    if (!check.ok()) return kNoClip;
    // The length later tells when a one-shot has ended: 66150 frames at 44100 Hz make 1.5 s.
    clip.seconds = static_cast<double>(check.frames()) / check.sampleRate();
  }
  clip.name = path;
  clip.bytes = std::move(*bytes);
  // The id is the clip's index. Clips are never removed or reordered, so an id holds for the
  // mixer's whole life.
  const auto id = static_cast<AudioClipId>(clips_.size());
  clips_.push_back(std::move(clip));
  clipByPath_.emplace(path, id);
  return id;
}

// The pointer goes into clips_, so it must not be kept across a LoadClip, which may move the
// vector's elements.
WebAudioMixer::Clip* WebAudioMixer::Find(AudioClipId clip) {
  if (clip < 0 || static_cast<size_t>(clip) >= clips_.size()) return nullptr;
  return &clips_[static_cast<size_t>(clip)];
}

void WebAudioMixer::PlayOneShot(int voice, AudioClipId clip, float volume) {
  const Clip* found = Find(clip);
  if (voice < 0 || found == nullptr || found->state == ClipState::Failed) return;
  // This comes before the play is made, so on the first press the older waiting plays start first.
  // It can also turn this clip to Failed; the play then joins the queue and the next StartWaiting
  // drops it.
  CatchUp();
  const Play play{voice, clip, volume, false, device_.Now()};
  if (MakeReady(clip)) {
    Start(play);
    return;
  }
  waiting_.push_back(play);
  const auto oneShots = std::count_if(waiting_.begin(), waiting_.end(),
                                      [](const Play& waiting) { return !waiting.loop; });
  // Loops neither count nor get dropped. With 32 one-shots waiting, the 33rd is added first and
  // then the one at the front goes, leaving 32.
  if (static_cast<size_t>(oneShots) > kMaxQueuedOneShots) {
    waiting_.erase(std::find_if(waiting_.begin(), waiting_.end(),
                                [](const Play& waiting) { return !waiting.loop; }));
  }
}

void WebAudioMixer::PlayLoop(int voice, AudioClipId clip, float volume) {
  const Clip* found = Find(clip);
  if (voice < 0 || found == nullptr || found->state == ClipState::Failed) return;
  CatchUp();
  // The new loop takes the old one's place at once, even while it still waits for its clip.
  StopSounds(voice, true);
  // A voice therefore has at most one loop waiting, and a replaced one cannot start later over its
  // successor.
  std::erase_if(waiting_, [voice](const Play& play) { return play.loop && play.voice == voice; });
  const Play play{voice, clip, volume, true, device_.Now()};
  if (MakeReady(clip)) {
    Start(play);
  } else {
    waiting_.push_back(play);
  }
}

void WebAudioMixer::StopVoice(int voice) {
  if (voice < 0) return;
  StopSounds(voice, false);
  std::erase_if(waiting_, [voice](const Play& play) { return play.voice == voice; });
}

void WebAudioMixer::SetVoiceVolume(int voice, float volume) {
  if (voice < 0) return;
  CatchUp();
  // The volume is kept even before the start, when the device may not be told; CatchUp sends the
  // kept ones once the context exists.
  voiceVolume_[voice] = Clamp01(volume);
  if (started_) device_.SetVoiceGain(voice, voiceVolume_[voice]);
}

void WebAudioMixer::Pump() {
  const double begun = device_.Now();
  // At least one step runs in each pump while a clip is left, so decoding advances even on a slow
  // machine. The clock is read only between steps: with steps of 1.5 ms the third ends at 4.5 ms,
  // past the 4 ms budget, and the loop stops there.
  do {
    const AudioClipId next = NextToDecode();
    if (next < 0) break;
    DecodeStep(next);
  } while (device_.Now() - begun < kDecodeBudget);
  // Clips finished just above become Ready here, so their plays start in this same pump.
  CatchUp();
  StartWaiting();
}

WebAudioMixer::Work WebAudioMixer::Pending() const {
  for (const Clip& clip : clips_) {
    // Decoded is not counted as work: before the start such a clip can only wait, and after it the
    // pump that decoded it also hands it over.
    if (clip.state == ClipState::Encoded || clip.state == ClipState::Decoding) return Work::Busy;
  }
  if (!waiting_.empty()) return device_.Started() ? Work::Busy : Work::WaitingForStart;
  return Work::None;
}

void WebAudioMixer::CatchUp() {
  const bool starting = !started_;
  if (starting) {
    if (!device_.Started()) return;
    // This is set before the loop over the clips because MakeReady refuses to make buffers until
    // it is.
    started_ = true;
    for (const auto& [voice, volume] : voiceVolume_)
      device_.SetVoiceGain(voice, volume);
  }
  for (size_t id = 0; id < clips_.size(); ++id) {
    if (clips_[id].state == ClipState::Decoded) MakeReady(static_cast<AudioClipId>(id));
  }
  // What waited for the press starts with it, before whatever the press itself plays.
  if (starting) StartWaiting();
}

bool WebAudioMixer::MakeReady(AudioClipId id) {
  Clip& clip = *Find(id);
  if (clip.state == ClipState::Ready) return true;
  // False here may only mean "not yet", whereas a refusal by the browser below is final, as Failed
  // is never left.
  if (clip.state != ClipState::Decoded || !started_) return false;
  if (!device_.CreateBuffer(id, clip.decoded)) {
    Log::Error("could not play sound " + clip.name + ": the browser refuses its " +
               std::to_string(clip.decoded.sampleRate) + " Hz samples");
    clip.state = ClipState::Failed;
  } else {
    clip.state = ClipState::Ready;
  }
  // The samples are freed in both cases: the device has its own copy, or will never take one.
  clip.decoded = DecodedClip{};
  return clip.state == ClipState::Ready;
}

AudioClipId WebAudioMixer::NextToDecode() const {
  auto undecoded = [this](AudioClipId id) {
    const ClipState state = clips_[static_cast<size_t>(id)].state;
    return state == ClipState::Encoded || state == ClipState::Decoding;
  };
  // One-shots go first because they expire and loops do not. If a loop waits for clip 0 and a
  // one-shot for clip 2, the order is 2, 0, then 1. A half-decoded clip that is overtaken keeps
  // its decoder and samples and goes on later.
  for (const bool loops : {false, true}) {
    for (const Play& play : waiting_) {
      if (play.loop == loops && undecoded(play.clip)) return play.clip;
    }
  }
  for (size_t id = 0; id < clips_.size(); ++id) {
    if (undecoded(static_cast<AudioClipId>(id))) return static_cast<AudioClipId>(id);
  }
  return -1;
}

void WebAudioMixer::DecodeStep(AudioClipId id) {
  Clip& clip = *Find(id);
  if (clip.state == ClipState::Encoded) {
    clip.decoder = std::make_unique<OggClipDecoder>(clip.bytes, clip.name);
    clip.state = ClipState::Decoding;
    clip.decoded.sampleRate = clip.decoder->sampleRate();
    clip.decoded.channels = clip.decoder->channels();
    // The frame count is used only from a working decoder. Reserving the full size, 132300 samples
    // for 66150 stereo frames, spares the vector from growing and copying during the steps.
    if (clip.decoder->ok()) {
      clip.decoded.samples.reserve(clip.decoder->frames() *
                                   static_cast<size_t>(clip.decoder->channels()));
    }
  }
  clip.decoder->DecodeSome(kDecodeStepFrames, clip.decoded.samples);
  if (!clip.decoder->ok() || clip.decoder->finished()) {
    // A failure has been logged by the decoder; the plays waiting for the clip are dropped.
    clip.state = clip.decoder->ok() ? ClipState::Decoded : ClipState::Failed;
    // The decoder was made from clip.bytes, so it goes before they do.
    clip.decoder.reset();
    clip.bytes = std::vector<uint8_t>{};
    if (clip.state == ClipState::Failed) clip.decoded = DecodedClip{};
  }
}

void WebAudioMixer::StartWaiting() {
  const double now = device_.Now();
  std::vector<Play> starting;
  std::erase_if(waiting_, [&](const Play& play) {
    // Age is checked before readiness: a one-shot asked for at 10.0 is dropped at 10.6 even if its
    // clip is Ready, while at exactly 10.5 it may still start.
    if (!play.loop && now - play.askedAt > kOneShotMaxWait) return true;
    const ClipState state = Find(play.clip)->state;
    if (state == ClipState::Ready && started_) starting.push_back(play);
    return state == ClipState::Ready || state == ClipState::Failed;
  });
  for (const Play& play : starting)
    Start(play);
}

void WebAudioMixer::Start(const Play& play) {
  // Ended one-shots are forgotten first, or they would count towards the limit and cost a sound
  // that is still playing.
  DropEnded();
  if (play.loop) {
    StopSounds(play.voice, true);
  } else {
    const auto oneShots = std::count_if(sounds_.begin(), sounds_.end(),
                                        [](const Sound& sound) { return !sound.loop; });
    if (static_cast<size_t>(oneShots) >= kMaxOneShots) {
      // New sounds are added at the end and erasing keeps their order, so the first one-shot found
      // is the oldest.
      auto oldest = std::find_if(sounds_.begin(), sounds_.end(),
                                 [](const Sound& sound) { return !sound.loop; });
      device_.StopSound(oldest->id);
      sounds_.erase(oldest);
    }
  }
  const int id = nextSound_++;
  // A loop never ends by itself, and infinity keeps DropEnded from forgetting it while it plays.
  const double endsAt = play.loop ? std::numeric_limits<double>::infinity()
                                  : device_.Now() + Find(play.clip)->seconds;
  device_.StartSound(id, play.clip, play.voice, Clamp01(play.volume), play.loop);
  sounds_.push_back({id, play.voice, play.loop, endsAt});
}

void WebAudioMixer::StopSounds(int voice, bool loopsOnly) {
  // Each match is stopped on the device as it leaves the list, so the two stay in step.
  std::erase_if(sounds_, [&](const Sound& sound) {
    if (sound.voice != voice || (loopsOnly && !sound.loop)) return false;
    device_.StopSound(sound.id);
    return true;
  });
}

void WebAudioMixer::DropEnded() {
  const double now = device_.Now();
  std::erase_if(sounds_, [now](const Sound& sound) { return sound.endsAt <= now; });
}

}  // namespace quadrille
