// A window drawn by the game's own rasterizer; what it implements and what not:
// SdlSoftwareWindow.h.

#include "platform/sdl/SdlSoftwareWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"
#include "platform/soft/SoftwareRenderBackend.h"

namespace quadrille {
namespace {

void WindowPixels(SDL_Window* window, int* width, int* height) {
  SDL_GetWindowSizeInPixels(window, width, height);
  if (*width <= 0) *width = 1;
  if (*height <= 0) *height = 1;
}

}  // namespace

std::unique_ptr<SdlSoftwareWindow> SdlSoftwareWindow::ForWindow(SDL_Window* window,
                                                                std::string* error) {
  // SDL would otherwise put the window's surface on an OpenGL texture when it can, which is the
  // very start-up cost this backend exists to avoid.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  int width = 0, height = 0;
  WindowPixels(window, &width, &height);
  std::string problem;
  std::unique_ptr<SoftwareRenderBackend> pixels =
      SoftwareRenderBackend::Create(width, height, &problem);
  if (!pixels || SDL_GetWindowSurface(window) == nullptr) {
    if (error) {
      *error = pixels ? std::string("could not draw into the window: ") + SDL_GetError() : problem;
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<SdlSoftwareWindow>(new SdlSoftwareWindow(window, std::move(pixels)));
}

SdlSoftwareWindow::SdlSoftwareWindow(SDL_Window* window,
                                     std::unique_ptr<SoftwareRenderBackend> pixels)
    : window_(window), pixels_(std::move(pixels)) {}

SdlSoftwareWindow::~SdlSoftwareWindow() {
  pixels_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TextureId SdlSoftwareWindow::LoadTexture(const std::string& pngPath) {
  return pixels_->LoadTexture(pngPath);
}

TextureId SdlSoftwareWindow::CreateTexture(int width, int height, const uint8_t* rgba) {
  return pixels_->CreateTexture(width, height, rgba);
}

void SdlSoftwareWindow::DestroyTexture(TextureId texture) {
  pixels_->DestroyTexture(texture);
}

void SdlSoftwareWindow::PrefetchTextures(const std::vector<std::string>& pngPaths) {
  pixels_->PrefetchTextures(pngPaths);
}

int SdlSoftwareWindow::OutputWidth() const {
  int width = 0, height = 0;
  WindowPixels(window_, &width, &height);
  return width;
}

int SdlSoftwareWindow::OutputHeight() const {
  int width = 0, height = 0;
  WindowPixels(window_, &width, &height);
  return height;
}

void SdlSoftwareWindow::FollowWindowSize() {
  int width = 0, height = 0;
  WindowPixels(window_, &width, &height);
  if (width != pixels_->OutputWidth() || height != pixels_->OutputHeight()) {
    // A size too large to draw keeps the old one; SDL then shows the frame scaled.
    pixels_->Resize(width, height);
  }
}

void SdlSoftwareWindow::Render(const DrawList& list) {
  FollowWindowSize();
  pixels_->Render(list);
  // The surface is asked for every frame: SDL makes a new one when the window was resized.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  const int width = pixels_->OutputWidth();
  const int height = pixels_->OutputHeight();
  const bool shown =
      surface != nullptr &&
      SDL_ConvertPixels(std::min(width, surface->w), std::min(height, surface->h),
                        SDL_PIXELFORMAT_RGBA32, pixels_->DrawnPixels(), width * 4,
                        surface->format->format, surface->pixels, surface->pitch) == 0 &&
      SDL_UpdateWindowSurface(window_) == 0;
  if (!shown && !warnedPresent_) {
    // One line is enough: the same failure comes back every frame.
    Log::Warning(std::string("could not show the frame in the window: ") + SDL_GetError());
    warnedPresent_ = true;
  }
}

bool SdlSoftwareWindow::SaveScreenshot(const std::string& pngPath) {
  return pixels_->SaveScreenshot(pngPath);
}

}  // namespace quadrille
