/*
 * Turns files under one resources folder into texts, sprites and audio clips. Text calls go to the
 * disk each time and keep nothing. Sprites and clips come from two JSON manifests, each read once
 * on first lookup or by LoadManifests, into deques that the name maps point into. Field readers
 * throw ManifestFault for a bad value; the manifest loaders catch it per entry, report it and
 * carry on. Textures and audio data load later still, when TextureOf or ClipIdOf first asks for
 * them.
 */
#include "engine/ResourceLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_set>

#include "engine/IAudioBackend.h"
#include "engine/IRenderBackend.h"
#include "engine/Log.h"

namespace quadrille {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadFile(const fs::path& path) {
  // Through C's streams in large blocks: a C++ stream copied into a string goes a character at a
  // time, which made reading the few hundred level files a large part of start-up in the browser.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string text;
  char block[16384];
  size_t read = 0;
  // fread returns 0 both at the end of the file and on an error, so the loop alone cannot tell
  // them apart; ferror decides afterwards. It has to be asked before fclose, which ends the life
  // of the stream.
  while ((read = std::fread(block, 1, sizeof block, file)) > 0)
    text.append(block, read);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return text;
}

// The comparison is exact, so "a.JSON" does not count as a text file.
bool IsTextFile(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".json" || ext == ".txt";
}

// Why a manifest entry cannot be used: "<field path>: <problem>".
struct ManifestFault {
  std::string message;
};

// The sizes a generated picture can have, in pixels, and the pixels per world unit it is drawn
// at; a pivot lies within a few sprite sizes of the picture.
constexpr int kMostPixels = 16384;
constexpr double kMostPixelsPerUnit = 100000.0;
constexpr double kFarthestPivot = 10.0;

// Returns a reference into entry, so entry must outlive the result. A key that is present with a
// null value counts as found and is left to the caller's type check.
const nlohmann::json& Field(const nlohmann::json& entry, const std::string& key,
                            const std::string& path) {
  const auto found = entry.find(key);
  if (found == entry.end()) throw ManifestFault{path + "." + key + ": missing"};
  return *found;
}

std::string NameField(const nlohmann::json& entry, const std::string& key,
                      const std::string& path) {
  const nlohmann::json& value = Field(entry, key, path);
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
    throw ManifestFault{path + "." + key + ": expected a text that is not empty"};
  }
  return value.get<std::string>();
}

int PixelsField(const nlohmann::json& entry, const std::string& key, const std::string& path) {
  const nlohmann::json& value = Field(entry, key, path);
  // The parser stores whole numbers without a minus sign as unsigned, so -1, 64.0 and "64" are all
  // refused by the first test. The range is checked on the 64-bit value, before the cast to int
  // could cut off a large one: 16384 passes, 16385 does not.
  if (!value.is_number_unsigned() || value.get<std::uint64_t>() < 1 ||
      value.get<std::uint64_t>() > static_cast<std::uint64_t>(kMostPixels)) {
    throw ManifestFault{path + "." + key + ": expected a whole number from 1 to " +
                        std::to_string(kMostPixels)};
  }
  return static_cast<int>(value.get<std::uint64_t>());
}

// value as a finite number from low (or above it, when low is not included) to high.
float NumberValue(const nlohmann::json& value, const std::string& path, double low, double high,
                  bool lowIncluded = true) {
  if (value.is_number()) {
    const double n = value.get<double>();
    // With lowIncluded false the lower bound itself is refused: pixelsPerUnit of 0 fails while
    // 100000 passes. A value that is no number falls through to the same message as one out of
    // range.
    if (std::isfinite(n) && (lowIncluded ? n >= low : n > low) && n <= high) {
      return static_cast<float>(n);
    }
  }
  std::ostringstream range;
  range << (lowIncluded ? "from " : "above ") << low << (lowIncluded ? " to " : " and at most ")
        << high;
  throw ManifestFault{path + ": expected a number " + range.str()};
}

// The same for a key of entry; fallback when the key is absent.
float NumberField(const nlohmann::json& entry, const std::string& key, const std::string& path,
                  double low, double high, float fallback, bool lowIncluded = true) {
  const auto found = entry.find(key);
  // Only an absent key gives the fallback; one that is present with a wrong value throws, so a
  // mistake is not hidden behind a default.
  if (found == entry.end()) return fallback;
  return NumberValue(*found, path + "." + key, low, high, lowIncluded);
}

// Fields are read in order and the first bad one throws, so an entry yields at most one problem
// line even when several fields are wrong.
Sprite ReadSprite(const nlohmann::json& entry, const std::string& path, const fs::path& dir) {
  if (!entry.is_object()) throw ManifestFault{path + ": expected an object"};
  Sprite s;
  s.name = NameField(entry, "name", path);
  // The stored path already includes the manifest's folder, and TextureOf hands it to the renderer
  // as it is.
  s.file = (dir / NameField(entry, "file", path)).string();
  s.width = PixelsField(entry, "width", path);
  s.height = PixelsField(entry, "height", path);
  s.pixelsPerUnit =
      NumberField(entry, "pixelsPerUnit", path, 0.0, kMostPixelsPerUnit, 100.0f, false);
  s.pivot = {NumberField(entry, "pivotX", path, -kFarthestPivot, kFarthestPivot, 0.5f),
             NumberField(entry, "pivotY", path, -kFarthestPivot, kFarthestPivot, 0.5f)};
  if (const auto border = entry.find("border"); border != entry.end()) {
    const std::string at = path + ".border";
    if (!border->is_array() || border->size() != 4) {
      throw ManifestFault{at + ": expected four numbers [left, bottom, right, top]"};
    }
    float sides[4] = {};
    for (size_t i = 0; i < 4; ++i) {
      // The index goes into the path, so a bad third side of the fourth sprite is reported as
      // "sprites[3].border[2]".
      sides[i] = NumberValue((*border)[i], at + "[" + std::to_string(i) + "]", 0.0, kMostPixels);
    }
    s.borderLeft = sides[0];
    s.borderBottom = sides[1];
    s.borderRight = sides[2];
    s.borderTop = sides[3];
  }
  return s;
}

AudioClip ReadClip(const nlohmann::json& entry, const std::string& path, const fs::path& dir) {
  if (!entry.is_object()) throw ManifestFault{path + ": expected an object"};
  AudioClip clip;
  clip.name = NameField(entry, "name", path);
  clip.file = (dir / NameField(entry, "file", path)).string();
  return clip;
}

// The manifest's JSON object, which holds a non-empty list under listKey; absent, logged and
// added to problems, otherwise.
std::optional<nlohmann::json> ReadManifest(const fs::path& path, const char* listKey,
                                           std::vector<std::string>& problems) {
  // Returns nullopt, which converts to the function's result, so each check below can log, record
  // and leave in one statement.
  auto problem = [&](const std::string& message) {
    const std::string line = path.string() + ": " + message;
    Log::Error("Resource manifest is not valid: " + line);
    problems.push_back(line);
    return std::nullopt;
  };
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return problem("missing or cannot be read");
  // The last argument turns parse exceptions off; malformed text comes back as a discarded value
  // instead, which has to be tested before anything else is asked of it.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) return problem("not valid JSON");
  if (!json.is_object()) return problem("expected a JSON object");
  const auto list = json.find(listKey);
  if (list == json.end() || !list->is_array() || list->empty()) {
    return problem(std::string(listKey) + ": expected a list of at least one entry");
  }
  return json;
}

}  // namespace

// Nothing is read here. An empty folder means there are no resources: every loader then returns
// empty without logging. The backends are kept as plain pointers and used on later calls, so they
// must still exist then.
ResourceLibrary::ResourceLibrary(std::string folder, IRenderBackend* renderer, IAudioBackend* audio)
    : folder_(std::move(folder)), renderer_(renderer), audio_(audio) {}

std::optional<std::string> ResourceLibrary::LoadText(const std::string& path) const {
  return LoadText(path, true);
}

std::optional<std::string> ResourceLibrary::LoadTextIfPresent(const std::string& path) const {
  return LoadText(path, false);
}

std::optional<std::string> ResourceLibrary::LoadText(const std::string& path,
                                                     bool missingIsWarned) const {
  if (folder_.empty()) return std::nullopt;
  const fs::path base = fs::path(folder_) / path;
  // The path is tried as written first, then with each extension: "Levels/a" tries "a", "a.json",
  // "a.txt". A directory of that name is passed over. The first regular file decides the result,
  // so if it cannot be read the later candidates are not tried.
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
  if (missingIsWarned) Log::Warning("Resource not found: " + base.string());
  return std::nullopt;
}

std::vector<TextAsset> ResourceLibrary::LoadAllText(const std::string& folderPath,
                                                    std::vector<std::string>* unreadable) const {
  std::vector<TextAsset> out;
  if (folder_.empty()) return out;
  const fs::path dir = fs::path(folder_) / folderPath;
  std::error_code ec;
  std::vector<std::string> failed;
  // An error while stepping ends the loop, and the texts gathered up to then are still returned.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsTextFile(it->path())) continue;
    // A link that leads nowhere or round in a loop has no type to ask; it is a text file that
    // cannot be read, like one without permission.
    std::error_code typeError;
    const bool regular = it->is_regular_file(typeError);
    // A directory named like "x.json" is skipped silently. Anything else that is not a regular
    // file goes on with text unset and is reported as unreadable.
    if (!regular && !typeError && it->is_directory(typeError)) continue;
    std::optional<std::string> text;
    if (regular) text = ReadFile(it->path());
    if (!text) {
      Log::Error("Resource could not be read: " + it->path().string() +
                 (typeError ? " (" + typeError.message() + ")" : std::string()));
      failed.push_back(it->path().stem().string());
      continue;
    }
    out.push_back({it->path().stem().string(), std::move(*text)});
  }
  if (ec) Log::Warning("Resource folder could not be listed: " + dir.string());
  // Directory order is unspecified, so sorting makes the result repeatable. "a.json" and "a.txt"
  // both appear under the name "a", and their order between themselves is not fixed.
  std::sort(out.begin(), out.end(),
            [](const TextAsset& a, const TextAsset& b) { return a.name < b.name; });
  std::sort(failed.begin(), failed.end());
  // The caller's list is replaced, not appended to, and ends up empty when every text could be
  // read.
  if (unreadable != nullptr) *unreadable = std::move(failed);
  return out;
}

void ResourceLibrary::ReportEntry(const std::string& manifest, const std::string& message) {
  const std::string line = manifest + ": " + message;
  Log::Error("Resource manifest entry left out: " + line);
  manifestProblems_.push_back(line);
}

void ResourceLibrary::LoadSpriteManifest() {
  // Set before reading, so a missing or broken manifest is not read and reported again at every
  // lookup.
  spritesLoaded_ = true;
  if (folder_.empty()) return;
  const fs::path dir = fs::path(folder_) / "Sprites";
  const fs::path manifest = dir / "manifest.json";
  const std::optional<nlohmann::json> json = ReadManifest(manifest, "sprites", manifestProblems_);
  if (!json) return;
  // An entry that cannot be used is left out and reported; the others stand.
  const nlohmann::json& list = (*json)["sprites"];
  for (size_t i = 0; i < list.size(); ++i) {
    try {
      // ReadSprite throws before anything is stored, so a bad entry leaves sprites_ and the name
      // map untouched.
      Sprite s = ReadSprite(list[i], "sprites[" + std::to_string(i) + "]", dir);
      sprites_.push_back(std::move(s));
      // The map points into the deque, whose elements stay in place as more are added at the end.
      // When two entries share a name, the later one wins the lookup, though both stay in
      // sprites_.
      spritesByName_[sprites_.back().name] = &sprites_.back();
    } catch (const ManifestFault& fault) {
      ReportEntry(manifest.string(), fault.message);
    }
  }
  // Most of the pictures are drawn from the first frame on; the renderer may read them ahead
  // while the scene is being built.
  if (renderer_ != nullptr) {
    std::vector<std::string> files;
    // Several sprites may be listed with the same file; each file is passed once, in manifest
    // order.
    std::unordered_set<std::string> seen;
    for (const Sprite& sprite : sprites_) {
      if (seen.insert(sprite.file).second) files.push_back(sprite.file);
    }
    renderer_->PrefetchTextures(files);
  }
}

const Sprite* ResourceLibrary::GetSprite(const std::string& name) {
  if (!spritesLoaded_) LoadSpriteManifest();
  auto it = spritesByName_.find(name);
  if (it != spritesByName_.end()) return it->second;
  // Looking up with [] adds the name as false, so the first miss logs and later misses of the same
  // name stay quiet.
  if (!reportedMissing_[name]) {
    reportedMissing_[name] = true;
    Log::Warning("Sprite not found: " + name);
  }
  return nullptr;
}

TextureId ResourceLibrary::TextureOf(const Sprite& sprite) {
  if (renderer_ == nullptr) return kNoTexture;
  // The request is remembered in the sprite itself, apart from the texture id, so a load that gave
  // no texture is not tried again on every draw.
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
  const fs::path manifest = dir / "manifest.json";
  const std::optional<nlohmann::json> json = ReadManifest(manifest, "sounds", manifestProblems_);
  // A manifest without a usable "sounds" list stops here, so its "music" entry is not read either.
  if (!json) return;
  const nlohmann::json& list = (*json)["sounds"];
  for (size_t i = 0; i < list.size(); ++i) {
    try {
      AudioClip clip = ReadClip(list[i], "sounds[" + std::to_string(i) + "]", dir);
      clips_.push_back(std::move(clip));
      clipsByName_[clips_.back().name] = &clips_.back();
    } catch (const ManifestFault& fault) {
      ReportEntry(manifest.string(), fault.message);
    }
  }
  if (auto music = json->find("music"); music != json->end()) {
    if (music->is_string() && !music->get_ref<const std::string&>().empty()) {
      // The music joins the deque but not clipsByName_, so GetClip("music") finds only a listed
      // sound of that name. It is added after the list, and music_ stays null if the entry is
      // absent or bad.
      clips_.push_back({"music", (dir / music->get<std::string>()).string()});
      music_ = &clips_.back();
    } else {
      ReportEntry(manifest.string(), "music: expected a file name");
    }
  }
}

std::vector<std::string> ResourceLibrary::LoadManifests() {
  // The flags keep a manifest that a lookup has already read from being read twice, which would
  // double its entries and problem lines. The result holds the problems found by that earlier read
  // too.
  if (!spritesLoaded_) LoadSpriteManifest();
  if (!soundsLoaded_) LoadSoundManifest();
  return manifestProblems_;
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
  // Returns before marking the clip as requested, so a clip asked for while there is no audio
  // device is still loaded once SetAudio provides one.
  if (audio_ == nullptr) return kNoClip;
  if (!clip.loadRequested) {
    clip.loadRequested = true;
    clip.id = audio_->LoadClip(clip.file);
  }
  return clip.id;
}

}  // namespace quadrille
