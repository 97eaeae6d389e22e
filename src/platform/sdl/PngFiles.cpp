// The software renderer's PNG files through SDL_image, on the desktop; see soft/PngFiles.h.
#include "platform/soft/PngFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/soft/OptionalError.h"

namespace quadrille {

std::unique_ptr<SoftwareTexture> PngFiles::Read(const std::string& path, int maxSide,
                                                std::string* error) {
  SDL_Surface* image = IMG_Load(path.c_str());
  if (!image) {
    SetError(error, "could not read image " + path + ": " + IMG_GetError());
    return nullptr;
  }
  // RGBA32 puts the bytes in memory as R, G, B, A on any machine, whatever layout the PNG had. The
  // result is a new surface, so the loaded one can go at once.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(image);
  if (!rgba) {
    SetError(error, "could not convert image " + path + ": " + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SoftwareTexture> texture;
  // The limit itself is allowed: with maxSide 2048, a side of 2048 passes and 2049 is refused. A
  // refusal leaves texture null and still reaches the shared free below.
  if (rgba->w <= 0 || rgba->h <= 0 || rgba->w > maxSide || rgba->h > maxSide) {
    SetError(error, "image " + path + " is empty or too large to draw");
  } else if (SDL_LockSurface(rgba) == 0) {
    // The pitch goes along because a surface's rows may be padded beyond width * 4 bytes.
    texture = std::make_unique<SoftwareTexture>(
        rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels), rgba->pitch);
    SDL_UnlockSurface(rgba);
  } else {
    SetError(error, "could not lock image " + path + ": " + SDL_GetError());
  }
  SDL_FreeSurface(rgba);
  return texture;
}

bool PngFiles::Write(const std::string& path, const uint8_t* rgba, int width, int height,
                     std::string* error) {
  // SDL only reads the pixels it wraps here, whatever the pointer's constness says.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height,
                                                         32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    SetError(error, std::string("could not wrap the screenshot: ") + SDL_GetError());
    return false;
  }
  const bool saved = IMG_SavePNG(shot, path.c_str()) == 0;
  if (!saved) SetError(error, "could not write screenshot " + path + ": " + IMG_GetError());
  // Frees only the wrapper; the pixels stay the caller's.
  SDL_FreeSurface(shot);
  return saved;
}

void PngFiles::ThreadEnd() {
  // Frees what SDL keeps for the calling thread, so it has to run on the thread that is ending.
  SDL_TLSCleanup();
}

}  // namespace quadrille
