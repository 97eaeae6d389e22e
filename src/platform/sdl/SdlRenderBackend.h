// Draws the engine's draw lists with SDL_Renderer, either into a window (play) or into an
// in-memory image through the software renderer (headless runs and screenshots).
//
// Implements: a resizable high-DPI window (accelerated with vsync, else SDL's software
// renderer) or an off-screen image, PNG and RGBA textures with linear filtering, textured
// triangles tinted by vertex colour through SDL_RenderGeometry, clip rectangles, alpha blending,
// PNG screenshots (a window's last frame is drawn again for them).
// Does not: other blend modes, shaders, drawing into textures, or anti-aliased triangle edges.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/IRenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace quadrille {

class SdlRenderBackend final : public IRenderBackend {
 public:
  // A resizable, high-DPI-aware window of the given size in window units. Returns nullptr and
  // sets *error when there is no display to open it on.
  static std::unique_ptr<SdlRenderBackend> CreateWindowed(const std::string& title, int width,
                                                          int height, std::string* error);
  // Draws into a window made by SdlWindowOpener, which it then owns (also when it fails).
  static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window, std::string* error);
  // An image of the given size in pixels; needs no display and no video subsystem.
  static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height,
                                                           std::string* error);

  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  TextureId LoadTexture(const std::string& pngPath) override;
  TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
  void DestroyTexture(TextureId texture) override;

  int OutputWidth() const override;
  int OutputHeight() const override;

  void Render(const DrawList& list) override;
  bool SaveScreenshot(const std::string& pngPath) override;

  // The window, for the event pump; nullptr off screen.
  SDL_Window* Window() const { return window_; }

 private:
  SdlRenderBackend() = default;
  TextureId Adopt(SDL_Texture* texture);
  void Draw(const DrawList& list);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the image drawn into off screen
  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<TextureId, SDL_Texture*> textures_;
  TextureId nextTexture_ = 1;
  bool rendered_ = false;
  // A window's back buffer is gone after it is shown, so a screenshot draws this copy again.
  DrawList lastFrame_;
  bool warnedBadCommand_ = false;
};

}  // namespace quadrille
