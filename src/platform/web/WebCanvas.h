// Draws the engine's draw lists on the page's <canvas> with the game's own rasterizer: each
// frame is drawn into one RGBA buffer in the module's memory and put on the canvas with
// putImageData, at the canvas's size on the page times the device pixel ratio (at most 2).
//
// Implements: the whole IRenderBackend for the page's canvas (Module.canvas) through
// SoftwareRenderBackend on the page's one thread, following the canvas's size from frame to
// frame; a canvas the page does not show (0 x 0, as in a hidden tab) draws nothing and keeps its
// last size as the output size; PNG textures from the packed resources, read with stb_image.
// Does not: use WebGL or the graphics card, draw in workers, keep more than the frame it shows,
// or write screenshots (the browser build has no PNG writer).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/IRenderBackend.h"

namespace quadrille {

class SoftwareRenderBackend;

class WebCanvas final : public IRenderBackend {
 public:
  // A drawing size in pixels.
  struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
  };

  // The canvas's drawing size as the page lays it out now: its size in CSS pixels times the
  // device pixel ratio, at most 2; 0 x 0 when the page shows none of it or has no canvas.
  static Size MeasuredSize();

  // Draws on the page's canvas at its size now, or at fallback while the page shows none of it.
  // nullptr, with *error set, when the page has no canvas or the size cannot be drawn.
  static std::unique_ptr<WebCanvas> Create(Size fallback, std::string* error);

  ~WebCanvas() override;
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  TextureId LoadTexture(const std::string& pngPath) override;
  TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
  void DestroyTexture(TextureId texture) override;

  // The size the next frame is drawn at: the canvas's, or the last one it had while hidden.
  int OutputWidth() const override;
  int OutputHeight() const override;

  // Takes the canvas's size now, then draws the list and puts it on the canvas; does nothing
  // while the canvas has no size.
  void Render(const DrawList& list) override;
  bool SaveScreenshot(const std::string& pngPath) override;

 private:
  explicit WebCanvas(std::unique_ptr<SoftwareRenderBackend> pixels);

  std::unique_ptr<SoftwareRenderBackend> pixels_;
  bool warnedResize_ = false;
};

}  // namespace quadrille
