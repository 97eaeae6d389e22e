/*
 * Finds clips by walking the sound list and copies the player's mute switches to the two audio
 * sources. The switches are read only when MuteSource runs, so a changed switch takes effect at
 * the next call.
 */
#include "presentation/SoundManager.h"

#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "presentation/ISoundSettings.h"

namespace quadrille {

void SoundManager::SoundPlayOneShot(const std::string& nameSound) {
  for (const SoundClipInfor& info : soundClipInfors) {
    if (info.id != nameSound) continue;
    if (soundSource != nullptr) soundSource->PlayOneShot(info.audioClip);
    // Outside the null check, so a listed sound without a source is skipped silently, not logged
    // as unknown.
    return;
  }
  Log::Warning("Sound not in the sound list: " + nameSound);
}

void SoundManager::MuteSource(bool sound) {
  if (sound) {
    if (soundSource != nullptr)
      soundSource->SetMute(settings != nullptr && settings->IsSoundMuted());
  } else {
    if (musicSource != nullptr)
      musicSource->SetMute(settings != nullptr && settings->IsMusicMuted());
  }
}

void SoundManager::Start() {
  MuteSource(false);
  MuteSource(true);
}

void PlaySound(const std::string& nameSound) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundPlayOneShot(nameSound);
}

}  // namespace quadrille
