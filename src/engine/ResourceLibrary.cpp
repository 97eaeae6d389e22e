#include "engine/ResourceLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/IAudioBackend.h"
#include "engine/IRenderBackend.h"
#include "engine/Log.h"

namespace quadrille {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return out.str();
}

bool IsTextFile(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".json" || ext == ".txt";
}

// Reads a manifest; absent (with the file named in the log) when it is missing or not JSON.
std::optional<nlohmann::json> ReadManifest(const fs::path& path) {
  auto text = ReadFile(path);
  if (!text) {
    Log::Error("Resource manifest missing: " + path.string());
    return std::nullopt;
  }
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Error("Resource manifest is not valid JSON: " + path.string());
    return std::nullopt;
  }
  return json;
}

// The whole number at key (fallback when absent). A fractional value is cut toward zero, as
// nlohmann converts it; one beyond int's range has no int to become and counts as a field of the
// wrong type.
int WholeField(const nlohmann::json& entry, const char* key, int fallback) {
  const auto found = entry.find(key);
  if (found == entry.end()) return fallback;
  if (found->is_number_float()) {
    const double number = found->get<double>();
    if (!(number > -2147483649.0 && number < 2147483648.0)) {
      throw nlohmann::json::type_error::create(
          302, std::string(key) + " is beyond the range of a whole number", &*found);
    }
  }
  return found->get<int>();
}

}  // namespace

ResourceLibrary::ResourceLibrary(std::string folder, IRenderBackend* renderer, IAudioBackend* audio)
    : folder_(std::move(folder)), renderer_(renderer), audio_(audio) {}

std::optional<std::string> ResourceLibrary::LoadText(const std::string& path) const {
  if (folder_.empty()) return std::nullopt;
  const fs::path base = fs::path(folder_) / path;
  for (const char* ext : {"", ".json", ".txt"}) {
    fs::path candidate = base;
    candidate += ext;
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) {
      auto text = ReadFile(candidate);
      if (!text) Log::Error("Resource could not be read: " + candidate.string());
      return text;
    }
  }
  Log::Warning("Resource not found: " + base.string());
  return std::nullopt;
}

std::vector<TextAsset> ResourceLibrary::LoadAllText(const std::string& folderPath) const {
  std::vector<TextAsset> out;
  if (folder_.empty()) return out;
  const fs::path dir = fs::path(folder_) / folderPath;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || !IsTextFile(it->path())) continue;
    auto text = ReadFile(it->path());
    if (!text) {
      Log::Error("Resource could not be read: " + it->path().string());
      continue;
    }
    out.push_back({it->path().stem().string(), std::move(*text)});
  }
  if (ec) Log::Warning("Resource folder could not be listed: " + dir.string());
  std::sort(out.begin(), out.end(),
            [](const TextAsset& a, const TextAsset& b) { return a.name < b.name; });
  return out;
}

void ResourceLibrary::LoadSpriteManifest() {
  spritesLoaded_ = true;
  if (folder_.empty()) return;
  const fs::path dir = fs::path(folder_) / "Sprites";
  auto json = ReadManifest(dir / "manifest.json");
  if (!json) return;
  try {
    ReadSprites(*json, dir);
  } catch (const nlohmann::json::exception& e) {
    // A field of the wrong type: what was read stands, the rest is reported.
    Log::Error("Sprite manifest has a field of the wrong type in " +
               (dir / "manifest.json").string() + ": " + e.what());
  }
}

void ResourceLibrary::ReadSprites(const nlohmann::json& json, const std::filesystem::path& dir) {
  for (const auto& entry : json.value("sprites", nlohmann::json::array())) {
    if (!entry.is_object()) continue;
    Sprite s;
    s.name = entry.value("name", "");
    s.file = (dir / entry.value("file", "")).string();
    s.width = WholeField(entry, "width", 0);
    s.height = WholeField(entry, "height", 0);
    s.pixelsPerUnit = entry.value("pixelsPerUnit", 100.0f);
    s.pivot = {entry.value("pivotX", 0.5f), entry.value("pivotY", 0.5f)};
    if (auto border = entry.find("border");
        border != entry.end() && border->is_array() && border->size() == 4) {
      s.borderLeft = (*border)[0].get<float>();
      s.borderBottom = (*border)[1].get<float>();
      s.borderRight = (*border)[2].get<float>();
      s.borderTop = (*border)[3].get<float>();
    }
    if (s.name.empty() || s.width <= 0 || s.height <= 0 || s.pixelsPerUnit <= 0) {
      Log::Error("Sprite manifest entry is incomplete in " + (dir / "manifest.json").string());
      continue;
    }
    sprites_.push_back(std::move(s));
    spritesByName_[sprites_.back().name] = &sprites_.back();
  }
}

const Sprite* ResourceLibrary::GetSprite(const std::string& name) {
  if (!spritesLoaded_) LoadSpriteManifest();
  auto it = spritesByName_.find(name);
  if (it != spritesByName_.end()) return it->second;
  if (!reportedMissing_[name]) {
    reportedMissing_[name] = true;
    Log::Warning("Sprite not found: " + name);
  }
  return nullptr;
}

TextureId ResourceLibrary::TextureOf(const Sprite& sprite) {
  if (renderer_ == nullptr) return kNoTexture;
  if (!sprite.textureRequested) {
    sprite.textureRequested = true;
    sprite.texture = renderer_->LoadTexture(sprite.file);
  }
  return sprite.texture;
}

void ResourceLibrary::LoadSoundManifest() {
  soundsLoaded_ = true;
  if (folder_.empty()) return;
  const fs::path dir = fs::path(folder_) / "Sounds";
  auto json = ReadManifest(dir / "manifest.json");
  if (!json) return;
  try {
    ReadSounds(*json, dir);
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Sound manifest has a field of the wrong type in " +
               (dir / "manifest.json").string() + ": " + e.what());
  }
}

void ResourceLibrary::ReadSounds(const nlohmann::json& json, const std::filesystem::path& dir) {
  for (const auto& entry : json.value("sounds", nlohmann::json::array())) {
    if (!entry.is_object()) continue;
    AudioClip clip{entry.value("name", ""), (dir / entry.value("file", "")).string()};
    if (clip.name.empty()) continue;
    clips_.push_back(std::move(clip));
    clipsByName_[clips_.back().name] = &clips_.back();
  }
  if (auto music = json.find("music"); music != json.end() && music->is_string()) {
    clips_.push_back({"music", (dir / music->get<std::string>()).string()});
    music_ = &clips_.back();
  }
}

const AudioClip* ResourceLibrary::GetClip(const std::string& name) {
  if (!soundsLoaded_) LoadSoundManifest();
  auto it = clipsByName_.find(name);
  return it == clipsByName_.end() ? nullptr : it->second;
}

const AudioClip* ResourceLibrary::GetMusic() {
  if (!soundsLoaded_) LoadSoundManifest();
  return music_;
}

AudioClipId ResourceLibrary::ClipIdOf(const AudioClip& clip) {
  if (audio_ == nullptr) return kNoClip;
  if (!clip.loadRequested) {
    clip.loadRequested = true;
    clip.id = audio_->LoadClip(clip.file);
  }
  return clip.id;
}

}  // namespace quadrille
