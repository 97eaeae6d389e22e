// Draws sprites one at a time onto cairo surfaces, saves each as a PNG in the sprites folder and
// records its manifest entry (size, pixels per unit, pivot, 9-slice border) for the game to read.
#pragma once

#include <cairo.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quadrille::art {

struct SpriteSpec {
  std::string name;
  int width = 0;
  int height = 0;
  int pixelsPerUnit = 100;
  double pivotX = 0.5;
  double pivotY = 0.5;
  // 9-slice border in pixels: left, bottom, right, top; all zero for a sprite drawn whole.
  std::array<int, 4> border{};
};

class SpriteSheetWriter {
 public:
  using Painter = std::function<void(cairo_t* cr)>;

  struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };
  using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

  struct Sprite {
    SpriteSpec spec;
    Surface surface;
  };

  explicit SpriteSheetWriter(std::filesystem::path outputFolder);

  // Paints the sprite onto a clear surface of its size and saves it; false (with a message on
  // standard error) when the description is unusable or the file cannot be written.
  bool Add(const SpriteSpec& spec, const Painter& paint);
  // Writes manifest.json listing every sprite added so far, in the order added.
  bool WriteManifest() const;

  const std::vector<Sprite>& Sprites() const { return sprites; }

 private:
  std::filesystem::path folder;
  std::vector<Sprite> sprites;
};

}  // namespace quadrille::art
