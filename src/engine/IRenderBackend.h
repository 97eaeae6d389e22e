// What the engine needs from whatever puts pixels on a screen or into an image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DrawList.h"

namespace quadrille {

class IRenderBackend {
 public:
  virtual ~IRenderBackend() = default;

  // A texture from a PNG file; kNoTexture (and a logged error) when it cannot be read.
  virtual TextureId LoadTexture(const std::string& pngPath) = 0;
  // A texture from straight-alpha RGBA8 pixels, rows top to bottom, 4 bytes per pixel.
  virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  // These PNG files will be asked for soon: a backend may start reading them in the background.
  // LoadTexture gives the same texture either way.
  virtual void PrefetchTextures(const std::vector<std::string>& pngPaths) { (void)pngPaths; }

  // The size in pixels of what is drawn into (the window's drawable area, or the image).
  virtual int OutputWidth() const = 0;
  virtual int OutputHeight() const = 0;

  // Clears to the list's clear colour, draws the list and shows the result.
  virtual void Render(const DrawList& list) = 0;
  // Writes the last rendered frame as a PNG file; false when it could not be written.
  virtual bool SaveScreenshot(const std::string& pngPath) = 0;
};

}  // namespace quadrille
