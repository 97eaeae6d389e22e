// The sprite manifest the art generator writes (Sprites/manifest.json): names, files, sizes,
// pivots and nine-slice borders.
#include "FuzzTarget.h"
#include "ScratchResources.h"
#include "engine/ResourceLibrary.h"
#include "engine/Sprite.h"

using quadrille::ResourceLibrary;
using quadrille::Sprite;
using quadrille::fuzz::Check;
using quadrille::fuzz::ScratchResources;

QUADRILLE_FUZZ_TARGET(sprite_manifest) {
  quadrille::fuzz::EnsureEngine();
  ScratchResources::Write("Sprites/manifest.json", text);
  ResourceLibrary library(ScratchResources::Folder().string(), nullptr, nullptr);
  // A name of the shipped manifest, and one of the fuzzer's shortest guesses.
  for (const char* name : {"block_red", "a"}) {
    const Sprite* sprite = library.GetSprite(name);
    if (sprite == nullptr) continue;
    Check(sprite->name == name, "a sprite is found under its own name");
    // Drawing divides by these and lays the picture out with them.
    Check(sprite->width > 0 && sprite->height > 0 && sprite->pixelsPerUnit > 0,
          "a sprite that loads has a size");
  }
}
