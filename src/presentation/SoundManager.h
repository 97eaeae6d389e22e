// Plays the game's short sounds by name and applies the player's mute switches to the music and
// to the sounds.
#pragma once

#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "presentation/SoundClipInfor.h"
#include "ui/IButtonSound.h"

namespace quadrille {

class AudioSource;
class ISoundSettings;

class SoundManager : public SingletonComponent<SoundManager>, public IButtonSound {
 public:
  std::vector<SoundClipInfor> soundClipInfors;
  AudioSource* musicSource = nullptr;
  AudioSource* soundSource = nullptr;
  // Where the mute switches are read; none: nothing is muted.
  const ISoundSettings* settings = nullptr;

  // Plays, once and over anything already playing, the clip of the first entry named nameSound.
  // A name that is not in the list plays nothing (and is logged).
  void SoundPlayOneShot(const std::string& nameSound);
  // The press-down sound of buttons that carry the sound marker.
  void ButtonClickedSound() override { SoundPlayOneShot("Button"); }
  // sound true: the sounds follow the muteSound switch; false: the music follows muteMusic.
  void MuteSource(bool sound);

 protected:
  // The player's state is loaded by the time this runs: apply both switches.
  void Start() override;
};

// Plays the named clip once through the scene's sound manager; nothing when the scene has none.
void PlaySound(const std::string& nameSound);

}  // namespace quadrille
