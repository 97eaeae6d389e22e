// The browser build's sound logic against a recording browser: plays wait for their clip and for
// the first press instead of being lost (stale one-shots excepted), a long clip is decoded over
// many pumps without holding up short ones, and voices behave as on the desktop.
#include "platform/web/WebAudioMixer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace quadrille {
namespace {

const std::string kSounds = std::string(QUADRILLE_TEST_RESOURCES) + "/Sounds/";

// The browser as the mixer sees it. Its clock moves a millisecond each time it is read, so that
// a pump's decoding budget runs out after a known amount of work.
class RecordingBrowser : public WebAudioDevice {
 public:
  struct Started {
    int sound;
    int clip;
    int voice;
    float volume;
    bool loop;
  };
  mutable double now = 100.0;
  bool started = false;
  bool refuseBuffers = false;
  std::map<int, size_t> bufferFrames;
  std::vector<Started> starts;
  std::vector<int> stops;
  std::vector<std::pair<int, float>> gains;

  double Now() const override { return now += 0.001; }
  bool Started() const override { return started; }
  bool CreateBuffer(int clip, const DecodedClip& samples) override {
    EXPECT_TRUE(started) << "no buffer before the context";
    if (refuseBuffers) return false;
    bufferFrames[clip] = samples.Frames();
    return true;
  }
  void ReleaseBuffer(int clip) override { bufferFrames.erase(clip); }
  void StartSound(int sound, int clip, int voice, float volume, bool loop) override {
    EXPECT_TRUE(bufferFrames.count(clip)) << "a sound needs its clip's buffer";
    starts.push_back({sound, clip, voice, volume, loop});
  }
  void StopSound(int sound) override { stops.push_back(sound); }
  void SetVoiceGain(int voice, float gain) override { gains.emplace_back(voice, gain); }

  bool Stopped(int sound) const { return std::count(stops.begin(), stops.end(), sound) > 0; }
};

class WebAudioMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    music_ = mixer_.LoadClip(kSounds + "music.ogg");
    click_ = mixer_.LoadClip(kSounds + "Button.ogg");
    ASSERT_NE(music_, kNoClip);
    ASSERT_NE(click_, kNoClip);
  }
  // Pumps as the page does while there is work (no cap: a hang fails by the test's timeout).
  void PumpWhileBusy() {
    while (mixer_.Pending() == WebAudioMixer::Work::Busy)
      mixer_.Pump();
  }
  // The context has started and both clips are in the browser.
  void StartAndDecode() {
    browser_.started = true;
    PumpWhileBusy();
    ASSERT_EQ(browser_.bufferFrames.size(), 2u);
  }

  static constexpr int kMusic = 0;
  static constexpr int kSound = 1;
  RecordingBrowser browser_;
  WebAudioMixer mixer_{browser_};
  AudioClipId music_ = kNoClip;
  AudioClipId click_ = kNoClip;
};

TEST_F(WebAudioMixerTest, PlaysWaitForTheFirstPressButStaleOneShotsAreDropped) {
  mixer_.PlayLoop(kMusic, music_, 0.8f);
  mixer_.PlayOneShot(kSound, click_, 1.0f);
  mixer_.SetVoiceVolume(kSound, 0.5f);
  PumpWhileBusy();  // both clips decode before the press
  EXPECT_EQ(mixer_.Pending(), WebAudioMixer::Work::WaitingForStart);
  EXPECT_TRUE(browser_.starts.empty());
  EXPECT_TRUE(browser_.gains.empty()) << "nothing reaches the page before its context";

  browser_.now += 2.0;  // the player presses two seconds later, and the press clicks
  browser_.started = true;
  mixer_.PlayOneShot(kSound, click_, 0.7f);

  ASSERT_EQ(browser_.gains.size(), 1u);
  EXPECT_EQ(browser_.gains[0], std::make_pair(kSound, 0.5f));
  ASSERT_EQ(browser_.starts.size(), 2u) << "the loop, then the press's click; not the stale one";
  EXPECT_EQ(browser_.starts[0].clip, music_);
  EXPECT_TRUE(browser_.starts[0].loop);
  EXPECT_FLOAT_EQ(browser_.starts[0].volume, 0.8f);
  EXPECT_EQ(browser_.starts[1].clip, click_);
  EXPECT_FLOAT_EQ(browser_.starts[1].volume, 0.7f);
  EXPECT_EQ(mixer_.Pending(), WebAudioMixer::Work::None);
}

TEST_F(WebAudioMixerTest, ALongClipDecodesOverManyPumpsWithoutHoldingUpAShortOne) {
  browser_.started = true;
  mixer_.PlayLoop(kMusic, music_, 1.0f);
  mixer_.Pump();
  mixer_.PlayOneShot(kSound, click_, 1.0f);  // asked for while the music is decoding
  mixer_.Pump();
  ASSERT_EQ(browser_.starts.size(), 1u);
  EXPECT_EQ(browser_.starts[0].clip, click_) << "the click did not wait for the music";

  int pumps = 0;
  while (browser_.starts.size() < 2) {
    ASSERT_EQ(mixer_.Pending(), WebAudioMixer::Work::Busy);
    mixer_.Pump();
    ++pumps;
  }
  EXPECT_GT(pumps, 10) << "the music's decoding is spread over frames";
  EXPECT_EQ(browser_.starts[1].clip, music_);
  EXPECT_TRUE(browser_.starts[1].loop);
  EXPECT_GT(browser_.bufferFrames[music_], 44100u * 16);
}

TEST_F(WebAudioMixerTest, OneShotsOverlapLoopsReplaceAndStoppingTouchesOneVoice) {
  StartAndDecode();
  mixer_.PlayOneShot(kSound, click_, 1.0f);
  mixer_.PlayOneShot(kSound, click_, 1.0f);
  mixer_.PlayLoop(kMusic, music_, 1.0f);
  mixer_.PlayLoop(kMusic, click_, 1.0f);
  mixer_.PlayLoop(2, music_, 1.0f);
  ASSERT_EQ(browser_.starts.size(), 5u);
  EXPECT_EQ(browser_.stops, std::vector<int>{browser_.starts[2].sound}) << "the first loop only";

  mixer_.StopVoice(kSound);
  EXPECT_TRUE(browser_.Stopped(browser_.starts[0].sound));
  EXPECT_TRUE(browser_.Stopped(browser_.starts[1].sound));
  EXPECT_FALSE(browser_.Stopped(browser_.starts[3].sound));
  mixer_.StopVoice(kMusic);
  EXPECT_TRUE(browser_.Stopped(browser_.starts[3].sound));
  EXPECT_FALSE(browser_.Stopped(browser_.starts[4].sound)) << "another voice's loop";

  mixer_.SetVoiceVolume(2, 1.5f);
  mixer_.SetVoiceVolume(kSound, -1.0f);
  EXPECT_EQ(browser_.gains.back(), std::make_pair(kSound, 0.0f));
  EXPECT_EQ(browser_.gains[browser_.gains.size() - 2], std::make_pair(2, 1.0f));
}

TEST_F(WebAudioMixerTest, WaitingPlaysFollowStopsAndLaterLoops) {
  mixer_.PlayLoop(kMusic, music_, 1.0f);
  mixer_.PlayLoop(kMusic, click_, 1.0f);  // replaces the waiting loop
  mixer_.PlayOneShot(kSound, click_, 1.0f);
  mixer_.StopVoice(kSound);  // drops the waiting one-shot
  browser_.started = true;
  PumpWhileBusy();
  ASSERT_EQ(browser_.starts.size(), 1u);
  EXPECT_EQ(browser_.starts[0].clip, click_);
  EXPECT_TRUE(browser_.starts[0].loop);
}

TEST_F(WebAudioMixerTest, TooManyOneShotsMakeRoomButNeverTakeTheLoop) {
  StartAndDecode();
  mixer_.PlayLoop(kMusic, music_, 1.0f);
  for (size_t i = 0; i < WebAudioMixer::kMaxOneShots; ++i)
    mixer_.PlayOneShot(kSound, music_, 1.0f);
  EXPECT_TRUE(browser_.stops.empty());
  mixer_.PlayOneShot(kSound, music_, 1.0f);
  EXPECT_EQ(browser_.stops, std::vector<int>{browser_.starts[1].sound}) << "the oldest one-shot";

  // One-shots that have played out leave room of their own.
  mixer_.StopVoice(kSound);
  browser_.stops.clear();
  for (size_t i = 0; i < WebAudioMixer::kMaxOneShots; ++i)
    mixer_.PlayOneShot(kSound, click_, 1.0f);
  browser_.now += 1.0;
  mixer_.PlayOneShot(kSound, click_, 1.0f);
  EXPECT_TRUE(browser_.stops.empty());

  // Waiting one-shots are capped too.
  RecordingBrowser later;
  WebAudioMixer waiting(later);
  const AudioClipId click = waiting.LoadClip(kSounds + "Button.ogg");
  for (size_t i = 0; i < WebAudioMixer::kMaxQueuedOneShots + 8; ++i)
    waiting.PlayOneShot(kSound, click, 1.0f);
  later.started = true;
  while (waiting.Pending() == WebAudioMixer::Work::Busy)
    waiting.Pump();
  EXPECT_EQ(later.starts.size(), WebAudioMixer::kMaxQueuedOneShots);
}

TEST_F(WebAudioMixerTest, ClipsThatCannotPlayAreRefusedAndTheirPlaysDropped) {
  const auto folder = std::filesystem::temp_directory_path();
  const std::string broken = (folder / "quadrille_web_broken.ogg").string();
  std::ofstream(broken, std::ios::binary) << "OggS and nothing more";
  EXPECT_EQ(mixer_.LoadClip(broken), kNoClip);
  EXPECT_EQ(mixer_.LoadClip(kSounds + "no_such_sound.ogg"), kNoClip);
  std::filesystem::remove(broken);
  mixer_.PlayOneShot(kSound, kNoClip, 1.0f);
  mixer_.PlayLoop(kSound, 99, 1.0f);

  std::vector<std::string> errors;
  Log::SetEnabled(true);
  Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  browser_.refuseBuffers = true;
  mixer_.PlayLoop(kMusic, music_, 1.0f);
  browser_.started = true;
  PumpWhileBusy();
  mixer_.PlayLoop(kMusic, music_, 1.0f);
  Log::SetSink({});
  Log::SetEnabled(false);
  EXPECT_TRUE(browser_.starts.empty());
  EXPECT_EQ(mixer_.Pending(), WebAudioMixer::Work::None);
  ASSERT_EQ(errors.size(), 2u) << "one line for each clip the browser refused";
  EXPECT_NE(errors[0].find("music.ogg"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace quadrille
