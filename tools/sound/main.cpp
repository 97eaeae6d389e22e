// quadrille_sound: synthesises every sound the game plays, and its music loop, as 16-bit mono
// 44.1 kHz WAV files in the given folder, with a manifest.json the game reads them by. Run by
// the build; noise is seeded, so every run writes the same bytes.
//
//   quadrille_sound <sounds folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "Music.h"
#include "SoundEffects.h"
#include "WavWriter.h"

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
  nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
  for (const SoundEffect& effect : SoundEffects()) {
    Clip clip = effect.make();
    clip.Normalise(kEffectPeakDbfs);
    const std::string file = std::string(effect.name) + ".wav";
    ok &= WavWriter::Write(folder / file, clip);
    sounds.push_back({{"name", effect.name}, {"file", file}});
  }
  const std::string musicFile = "music.wav";
  ok &= WavWriter::Write(folder / musicFile, MakeMusic());
  if (!ok) return 1;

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
