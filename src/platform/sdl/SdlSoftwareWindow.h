// Draws the engine's draw lists into a window with the game's own software rasterizer, for
// displays without direct rendering, where SDL's accelerated renderer would itself be OpenGL on
// the processor: slower to start, and no faster per frame.
//
// Implements: the whole IRenderBackend for a window made by SdlWindowOpener: every frame drawn
// by SoftwareRenderBackend at the window's size in pixels (following resizes) and copied to the
// window's surface; PNG and RGBA textures, clips, PNG screenshots of the last frame.
// Does not: wait for the display's vertical blank (the frame loop paces itself), use the
// graphics card, or keep more than the one frame it shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/IRenderBackend.h"

struct SDL_Window;

namespace quadrille {

class SoftwareRenderBackend;

class SdlSoftwareWindow final : public IRenderBackend {
 public:
  // Draws into a window made by SdlWindowOpener, which it then owns (also when it fails).
  // Returns nullptr and sets *error when the window's surface cannot be had.
  static std::unique_ptr<SdlSoftwareWindow> ForWindow(SDL_Window* window, std::string* error);

  ~SdlSoftwareWindow() override;
  SdlSoftwareWindow(const SdlSoftwareWindow&) = delete;
  SdlSoftwareWindow& operator=(const SdlSoftwareWindow&) = delete;

  TextureId LoadTexture(const std::string& pngPath) override;
  TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
  void DestroyTexture(TextureId texture) override;
  void PrefetchTextures(const std::vector<std::string>& pngPaths) override;

  // The window's size in pixels, as the next frame will be drawn.
  int OutputWidth() const override;
  int OutputHeight() const override;

  void Render(const DrawList& list) override;
  bool SaveScreenshot(const std::string& pngPath) override;

  // The window, for the event pump.
  SDL_Window* Window() const { return window_; }

 private:
  SdlSoftwareWindow(SDL_Window* window, std::unique_ptr<SoftwareRenderBackend> pixels);
  // Takes the window's current size in pixels for the next frame.
  void FollowWindowSize();

  SDL_Window* window_;
  std::unique_ptr<SoftwareRenderBackend> pixels_;
  bool warnedPresent_ = false;
};

}  // namespace quadrille
