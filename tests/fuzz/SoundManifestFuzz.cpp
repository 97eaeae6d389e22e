// The sound manifest the sound generator writes (Sounds/manifest.json): clip names, files and
// the music loop.
#include "FuzzTarget.h"
#include "ScratchResources.h"
#include "engine/AudioClip.h"
#include "engine/ResourceLibrary.h"

using quadrille::AudioClip;
using quadrille::ResourceLibrary;
using quadrille::fuzz::Check;
using quadrille::fuzz::ScratchResources;

QUADRILLE_FUZZ_TARGET(sound_manifest) {
  quadrille::fuzz::EnsureEngine();
  ScratchResources::Write("Sounds/manifest.json", text);
  ResourceLibrary library(ScratchResources::Folder().string(), nullptr, nullptr);
  for (const char* name : {"Button", "a"}) {
    const AudioClip* clip = library.GetClip(name);
    if (clip != nullptr) Check(clip->name == name, "a clip is found under its own name");
  }
  library.GetMusic();
}
