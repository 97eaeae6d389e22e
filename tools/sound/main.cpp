// quadrille_sound: synthesises every sound the game plays, and its music loop, as mono 44.1 kHz
// Ogg Vorbis files in the given folder, with a manifest.json the game reads them by. Run by the
// build; noise is seeded and the encoder repeatable, so every run writes the same bytes.
//
//   quadrille_sound <sounds folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "Music.h"
#include "OggWriter.h"
#include "SoundEffects.h"

int main(int argc, char** argv) {
  using namespace quadrille::sound;
  if (argc != 2 || argv[1][0] == '-') {
    std::cerr << "usage: quadrille_sound <sounds folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "quadrille_sound: cannot create " << folder << ": " << error.message() << "\n";
    return 1;
  }
  // A manifest left from an earlier run must not vouch for a folder this run fails to fill.
  const std::filesystem::path manifestFile = folder / "manifest.json";
  std::filesystem::remove(manifestFile, error);

  bool ok = true;
  std::set<std::filesystem::path> written;
  nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
  for (const SoundEffect& effect : SoundEffects()) {
    const std::string file = std::string(effect.name) + ".ogg";
    ok &= OggWriter::Write(folder / file, MakeEffect(effect));
    written.insert(file);
    sounds.push_back({{"name", effect.name}, {"file", file}});
  }
  const std::string musicFile = "music.ogg";
  ok &= OggWriter::Write(folder / musicFile, MakeMusic());
  written.insert(musicFile);
  if (!ok) return 1;
  // Sounds an earlier run left (an older format, a renamed clip) would ship without ever playing.
  std::vector<std::filesystem::path> stale;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path extension = entry.path().extension();
    if ((extension == ".ogg" || extension == ".wav") && !written.count(entry.path().filename())) {
      stale.push_back(entry.path());
    }
  }
  for (const std::filesystem::path& file : stale)
    std::filesystem::remove(file, error);

  // Written last: the build takes the manifest as the sign that the folder is complete.
  const nlohmann::ordered_json manifest = {{"sounds", sounds}, {"music", musicFile}};
  std::ofstream out(manifestFile, std::ios::binary | std::ios::trunc);
  out << manifest.dump(1) << "\n";
  out.close();
  if (!out) {
    std::cerr << "quadrille_sound: cannot write " << manifestFile << "\n";
    return 1;
  }
  return 0;
}
