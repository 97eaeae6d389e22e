// Sounds by name and the two mute switches.
#include "presentation/SoundManager.h"

#include <gtest/gtest.h>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "presentation/ISoundSettings.h"
#include "support/FakeAudioBackend.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

struct Switches : ISoundSettings {
  bool music = false;
  bool sound = false;
  bool IsMusicMuted() const override { return music; }
  bool IsSoundMuted() const override { return sound; }
};

class SoundManagerTest : public ::testing::Test {
 protected:
  // Declared before the scene, which is given its address: members are built in order and
  // destroyed in reverse, so the backend outlives the scene.
  testing::FakeAudioBackend audio;
  testing::SceneFixture scene{EngineServices{nullptr, nullptr, &audio, nullptr, nullptr}};
  AudioClip place{"block_place", "/sounds/block_place.ogg"};
  AudioClip button{"Button", "/sounds/Button.ogg"};
  AudioClip tune{"music", "/sounds/music.ogg"};
  Switches switches;
  SoundManager* manager = nullptr;

  void SetUp() override {
    Engine::ConstructionScope build(scene.engine);
    GameObject& object = GameObject::Create("SoundManager");
    manager = &object.AddComponent<SoundManager>();
    manager->musicSource = &object.AddComponent<AudioSource>();
    manager->soundSource = &object.AddComponent<AudioSource>();
    manager->musicSource->clip = &tune;
    manager->musicSource->loop = true;
    // The second block_place entry points at the other clip on purpose: a lookup that took the
    // last match would show up as Button plays.
    manager->soundClipInfors = {
        {"block_place", &place}, {"Button", &button}, {"block_place", &button}};
    manager->settings = &switches;
  }

  // Counts the one-shot calls that reached the backend for this file, over the whole test so far,
  // so expectations add up.
  int OneShotsOf(const std::string& path) const {
    int n = 0;
    for (const auto& call : audio.calls) {
      if (call.op == testing::FakeAudioBackend::Op::OneShot && call.clip == audio.IdOf(path)) ++n;
    }
    return n;
  }
};

TEST_F(SoundManagerTest, PlaysTheFirstEntryOfTheNameAndOverlaps) {
  manager->SoundPlayOneShot("block_place");
  manager->SoundPlayOneShot("block_place");
  manager->ButtonClickedSound();
  EXPECT_EQ(OneShotsOf(place.file), 2);
  EXPECT_EQ(OneShotsOf(button.file), 1);
  manager->SoundPlayOneShot("no_such_sound");  // nothing to play, nothing breaks
  EXPECT_EQ(OneShotsOf(place.file), 2);
}

TEST_F(SoundManagerTest, MutedMusicAndAudibleSoundsAfterTheFirstFrame) {
  switches.music = true;
  // Played before the first frame, so a voice already exists when the switch is applied. Muting
  // leaves that voice in place at volume 0.
  manager->musicSource->Play();
  scene.StepFrames(1);  // Start applies both switches
  EXPECT_TRUE(manager->musicSource->mute());
  EXPECT_FALSE(manager->soundSource->mute());
  EXPECT_EQ(audio.VoiceVolume(manager->musicSource->voice()), 0.0f);
  manager->SoundPlayOneShot("block_place");
  EXPECT_EQ(OneShotsOf(place.file), 1);
}

TEST_F(SoundManagerTest, SwitchesTakeEffectWhenTheSettingsAskAgain) {
  scene.StepFrames(1);
  switches.sound = true;
  // The argument picks the source, not the state: true means the sounds, and whether they are
  // muted is read from the settings. The same call below therefore unmutes them.
  manager->MuteSource(true);
  manager->SoundPlayOneShot("block_place");
  // A muted one-shot never reaches the backend.
  EXPECT_EQ(OneShotsOf(place.file), 0);
  EXPECT_FALSE(manager->musicSource->mute());  // only the sounds follow MuteSource(true)
  switches.sound = false;
  manager->MuteSource(true);
  manager->SoundPlayOneShot("block_place");
  // One, not two: the play asked for while muted is not made up for later.
  EXPECT_EQ(OneShotsOf(place.file), 1);
}

}  // namespace
}  // namespace quadrille
