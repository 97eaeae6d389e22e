// The resources folder the game ships with: texts by path, every text of a folder, and the
// sprites and sounds listed in the generated manifests.
#pragma once

#include <deque>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Sprite.h"

namespace quadrille {

class IAudioBackend;
class IRenderBackend;

struct TextAsset {
  std::string name;  // file name without extension
  std::string text;
};

class ResourceLibrary {
 public:
  ResourceLibrary(std::string folder, IRenderBackend* renderer, IAudioBackend* audio);

  const std::string& folder() const { return folder_; }

  // The text at path below the folder; the path may leave out ".json" or ".txt". Absent (and
  // logged) when there is no such file or it cannot be read.
  std::optional<std::string> LoadText(const std::string& path) const;
  // The same for a text that may well be absent: absent without a word in the log (a file that
  // is there and cannot be read is still logged).
  std::optional<std::string> LoadTextIfPresent(const std::string& path) const;
  // Every .json and .txt file directly in the folder, ordered by name. A text file that cannot
  // be read (no permission, a dangling link or a link loop) is logged and, when unreadable is
  // given, its name without extension is added there.
  std::vector<TextAsset> LoadAllText(const std::string& folderPath,
                                     std::vector<std::string>* unreadable = nullptr) const;

  // A sprite by name from Sprites/manifest.json; nullptr (logged once per name) when unknown.
  const Sprite* GetSprite(const std::string& name);
  // The sprite's texture, loading it on first use; kNoTexture without a renderer.
  TextureId TextureOf(const Sprite& sprite);

  // A sound by name from Sounds/manifest.json; nullptr when unknown.
  const AudioClip* GetClip(const std::string& name);
  const AudioClip* GetMusic();
  AudioClipId ClipIdOf(const AudioClip& clip);
  // The audio device clips are loaded into from now on (nullptr: none).
  void SetAudio(IAudioBackend* audio) { audio_ = audio; }

  // Reads both manifests now (they are otherwise read on first use) and returns what is wrong
  // with them, one line each, "<manifest path>: <field>: <problem>"; empty when both are valid.
  // A manifest that is missing, not JSON or without entries gives no sprites (or sounds) at
  // all; an entry that cannot be used is left out and the others stand.
  std::vector<std::string> LoadManifests();

 private:
  std::optional<std::string> LoadText(const std::string& path, bool missingIsWarned) const;
  void LoadSpriteManifest();
  void LoadSoundManifest();
  void ReportEntry(const std::string& manifest, const std::string& message);

  std::string folder_;
  IRenderBackend* renderer_;
  IAudioBackend* audio_;
  bool spritesLoaded_ = false;
  bool soundsLoaded_ = false;
  std::deque<Sprite> sprites_;  // stable addresses
  std::unordered_map<std::string, const Sprite*> spritesByName_;
  std::deque<AudioClip> clips_;
  std::unordered_map<std::string, const AudioClip*> clipsByName_;
  const AudioClip* music_ = nullptr;
  std::unordered_map<std::string, bool> reportedMissing_;
  std::vector<std::string> manifestProblems_;
};

}  // namespace quadrille
