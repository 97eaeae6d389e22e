// The software renderer's PNG files: its pictures read from them, its screenshots written to
// them. Each build links one implementation beside the renderer: SDL_image on the desktop
// (platform/sdl/PngFiles.cpp), stb_image in the browser (platform/web/PngFiles.cpp), where SDL
// is not there to be had.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/soft/SoftwareTexture.h"

namespace quadrille {

class PngFiles {
 public:
  // The picture in the file as a texture; nullptr, with *error set, when the file cannot be read
  // or the picture is empty or more than maxSide pixels a side. Safe on any thread.
  static std::unique_ptr<SoftwareTexture> Read(const std::string& path, int maxSide,
                                               std::string* error);
  // Writes straight-alpha RGBA8 pixels (rows top to bottom) as a PNG file; false, with *error
  // set, when it cannot.
  static bool Write(const std::string& path, const uint8_t* rgba, int width, int height,
                    std::string* error);
  // Called by a thread that has read PNG files, before it ends: frees what the reader keeps per
  // thread (SDL's error text on the desktop).
  static void ThreadEnd();
};

}  // namespace quadrille
