// quadrille_art: draws every sprite of the game as a PNG into the given folder, with a
// manifest.json the game reads them by. Run by the build; the same input gives the same bytes.
//
//   quadrille_art <sprites folder> [--contact <png>]
//   quadrille_art --icon <png> [--size <pixels>]
//
// --contact also writes one picture of every sprite and mock screens, for looking at the set.
// --icon draws only the game's icon (256 pixels square unless --size says otherwise), which the
// installed game gives the desktop.
#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "ContactSheet.h"
#include "Drawings.h"
#include "SpriteSheetWriter.h"

// Fontconfig, which cairo asks for the lettering font, loads its configuration once and keeps it
// for the life of the process; only FcFini hands it back, and this tool does not link fontconfig
// itself. Its allocations are all made inside fontconfig, so the leak checker of sanitised builds
// is told to leave them alone; a leak of ours still shows.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

// Draws everything; every cairo object it makes is gone when it returns.
int Run(const std::filesystem::path& folder, const std::filesystem::path& contact) {
  using namespace quadrille::art;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "quadrille_art: cannot create " << folder << ": " << error.message() << "\n";
    return 1;
  }

  // A manifest left from an earlier run must not vouch for a folder this run fails to fill.
  std::filesystem::remove(folder / "manifest.json", error);

  SpriteSheetWriter writer(folder);
  bool ok = DrawBlocks(writer);
  ok &= DrawActionBlocks(writer);
  ok &= DrawCells(writer);
  ok &= DrawInterface(writer);
  ok &= DrawIcons(writer);
  ok &= DrawMenuArt(writer);
  ok &= DrawLettering(writer);
  ok &= DrawEffects(writer);
  ok &= DrawDecorations(writer);
  ok &= DrawFlags(writer);
  ok &= DrawListArt(writer);
  if (!contact.empty()) ok &= WriteContactSheet(writer.Sprites(), contact);
  // The manifest is written last, and only when every sprite is there: the build treats it as
  // the sign that the folder is complete.
  if (!ok || !writer.WriteManifest()) return 1;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder;
  std::filesystem::path contact;
  std::filesystem::path icon;
  int iconSize = 256;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--contact" && i + 1 < argc) {
      contact = argv[++i];
    } else if (arg == "--icon" && i + 1 < argc) {
      icon = argv[++i];
    } else if (arg == "--size" && i + 1 < argc) {
      iconSize = std::atoi(argv[++i]);
    } else if (!arg.empty() && arg[0] != '-' && folder.empty()) {
      folder = arg;
    } else {
      folder.clear();
      icon.clear();
      break;
    }
  }
  if (!icon.empty() && folder.empty()) {
    if (iconSize < 16 || iconSize > 1024) {
      std::cerr << "quadrille_art: --size must be 16 to 1024 pixels\n";
      return 2;
    }
    const int result = quadrille::art::WriteAppIcon(icon, iconSize) ? 0 : 1;
    cairo_debug_reset_static_data();
    return result;
  }
  if (folder.empty() || !icon.empty()) {
    std::cerr << "usage: quadrille_art <sprites folder> [--contact <png>]\n"
                 "       quadrille_art --icon <png> [--size <pixels>]\n";
    return 2;
  }
  const int result = Run(folder, contact);
  // Cairo keeps fonts and spare objects for the life of the process; handing them back lets
  // a leak checker see that nothing of ours is left.
  cairo_debug_reset_static_data();
  return result;
}
