// Sound players against a recording audio device: mute reaches what is already playing, one-shots
// made while muted stay silent, and each player keeps to its own voice.
#include <gtest/gtest.h>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/FakeAudioBackend.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

using Op = testing::FakeAudioBackend::Op;

class AudioSourceTest : public ::testing::Test {
 protected:
  testing::FakeAudioBackend audio;
  testing::SceneFixture scene{EngineServices{.audio = &audio}};
  AudioClip music{"music", "/sounds/music.ogg"};
  AudioClip click{"Button", "/sounds/button.ogg"};
  AudioSource& musicSource = [this]() -> AudioSource& {
    auto& source = GameObject::Create("music").AddComponent<AudioSource>();
    source.clip = &music;
    source.loop = true;
    return source;
  }();
  AudioSource& soundSource = GameObject::Create("sound").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, MuteSilencesTheLoopAlreadyPlayingAndUnmuteBringsItBack) {
  musicSource.volume = 0.5f;
  musicSource.Play();
  const int voice = musicSource.voice();
  ASSERT_NE(audio.IdOf(music.file), kNoClip);
  EXPECT_EQ(audio.LoopOf(voice), audio.IdOf(music.file));
  EXPECT_EQ(audio.CallsOf(Op::Loop).at(0).volume, 0.5f);
  EXPECT_TRUE(musicSource.isPlaying());

  musicSource.SetMute(true);
  EXPECT_EQ(audio.VoiceVolume(voice), 0.0f);
  EXPECT_EQ(audio.LoopOf(voice), audio.IdOf(music.file));  // silenced, not stopped
  EXPECT_TRUE(musicSource.isPlaying());
  musicSource.SetMute(false);
  EXPECT_EQ(audio.VoiceVolume(voice), 1.0f);
  EXPECT_EQ(audio.CallsOf(Op::Loop).size(), 1u);  // the same loop goes on, not a restart

  musicSource.Stop();
  EXPECT_EQ(audio.LoopOf(voice), kNoClip);
  EXPECT_FALSE(musicSource.isPlaying());
}

TEST_F(AudioSourceTest, LoopStartedWhileMutedIsSilentUntilUnmuted) {
  musicSource.SetMute(true);
  musicSource.Play();
  EXPECT_EQ(audio.LoopOf(musicSource.voice()), audio.IdOf(music.file));
  EXPECT_EQ(audio.VoiceVolume(musicSource.voice()), 0.0f);
  musicSource.SetMute(false);
  EXPECT_EQ(audio.VoiceVolume(musicSource.voice()), 1.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndThoseMadeWhileMutedStaySilentAfterUnmuting) {
  soundSource.volume = 0.8f;
  soundSource.PlayOneShot(&click, 0.5f);
  soundSource.PlayOneShot(&click);
  auto shots = audio.CallsOf(Op::OneShot, soundSource.voice());
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_FLOAT_EQ(shots[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(shots[1].volume, 0.8f);
  EXPECT_TRUE(audio.CallsOf(Op::Stop).empty());  // the second did not cut the first

  soundSource.SetMute(true);
  soundSource.PlayOneShot(&click);
  soundSource.SetMute(false);
  EXPECT_EQ(audio.CallsOf(Op::OneShot).size(), 2u);  // the muted one never reached the device
  soundSource.PlayOneShot(&click);
  EXPECT_EQ(audio.CallsOf(Op::OneShot).size(), 3u);
}

TEST_F(AudioSourceTest, MutingTheMusicLeavesTheSoundsAudible) {
  ASSERT_NE(musicSource.voice(), soundSource.voice());
  musicSource.Play();
  musicSource.SetMute(true);
  soundSource.PlayOneShot(&click);
  EXPECT_EQ(audio.VoiceVolume(musicSource.voice()), 0.0f);
  EXPECT_EQ(audio.VoiceVolume(soundSource.voice()), 1.0f);
  EXPECT_EQ(audio.CallsOf(Op::OneShot, soundSource.voice()).size(), 1u);
}

TEST_F(AudioSourceTest, PlayOnAwakeFollowsTheObjectsActivation) {
  GameObject* object = nullptr;
  AudioSource* source = nullptr;
  {
    Engine::ConstructionScope built(scene.engine);
    object = &GameObject::Create("jukebox");
    source = &object->AddComponent<AudioSource>();
    source->clip = &music;
    source->loop = true;
    source->playOnAwake = true;
  }
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(audio.LoopOf(source->voice()), audio.IdOf(music.file));
  object->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio.LoopOf(source->voice()), kNoClip);
  object->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
}

TEST(AudioSourceWithoutDeviceTest, KeepsItsStateAndPlaysNothing) {
  testing::SceneFixture scene;
  AudioClip music{"music", "/sounds/music.ogg"};
  auto& source = GameObject::Create("music").AddComponent<AudioSource>();
  source.clip = &music;
  source.loop = true;
  source.Play();
  source.PlayOneShot(&music);
  source.SetMute(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(source.mute());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

// The window shows its first frame before the audio device opens: what the players were asked
// to do meanwhile is taken up by the device when it comes. The music loop plays (silently when
// muted), a stopped loop stays stopped, and one-shots of the wait are not replayed.
TEST(AudioSourceWithoutDeviceTest, DeviceOpenedLaterTakesUpTheMusicAndTheMutes) {
  testing::SceneFixture scene;
  AudioClip music{"music", "/sounds/music.ogg"};
  AudioClip jingle{"jingle", "/sounds/jingle.ogg"};
  auto looping = [&](const char* name, bool muted) -> AudioSource& {
    auto& source = GameObject::Create(name).AddComponent<AudioSource>();
    source.clip = &music;
    source.loop = true;
    source.Play();
    source.SetMute(muted);
    return source;
  };
  AudioSource& heard = looping("heard", false);
  AudioSource& muted = looping("muted", true);
  AudioSource& stopped = looping("stopped", false);
  stopped.Stop();
  auto& sounds = GameObject::Create("sounds").AddComponent<AudioSource>();
  sounds.PlayOneShot(&jingle);
  scene.StepFrames(1);

  testing::FakeAudioBackend audio;
  scene.engine.AttachAudio(&audio);
  const AudioClipId id = audio.IdOf("/sounds/music.ogg");
  ASSERT_NE(id, kNoClip);
  EXPECT_EQ(audio.LoopOf(heard.voice()), id);
  EXPECT_FLOAT_EQ(audio.VoiceVolume(heard.voice()), 1.0f);
  EXPECT_EQ(audio.LoopOf(muted.voice()), id);
  EXPECT_FLOAT_EQ(audio.VoiceVolume(muted.voice()), 0.0f);
  EXPECT_EQ(audio.LoopOf(stopped.voice()), kNoClip);
  EXPECT_EQ(audio.IdOf("/sounds/jingle.ogg"), kNoClip);
  // From now on the players use the device as usual.
  sounds.PlayOneShot(&jingle);
  EXPECT_NE(audio.IdOf("/sounds/jingle.ogg"), kNoClip);
  scene.engine.AttachAudio(nullptr);  // the device goes before the scene does
}

}  // namespace
}  // namespace quadrille
