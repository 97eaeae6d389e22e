// Draws the engine's draw lists into an RGBA8 image in memory, on the processor, for headless
// runs and --screenshot: premultiplied textures, source-over blending tinted by the vertex
// colours, bilinear filtering for scaled pictures, and a fast path for the axis-aligned
// rectangles most of a frame is made of; pictures drawn at one size frame after frame are
// filtered once and kept at that size (within a memory budget). The rows of a frame can be shared
// among a few threads; the picture is the same byte for byte whatever their number. Needs no
// display.
//
// Implements: the whole IRenderBackend off screen: PNG textures (read by the build's PngFiles, read
// ahead on a thread of their own when asked to) and RGBA textures, clip rectangles, PNG screenshots
// of the last frame. Does not: open a window or present a frame, use the graphics card, blend other
// than source-over, or anti-alias triangle edges (the sprites carry their own smooth edges).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/IRenderBackend.h"
#include "platform/soft/Rasterizer.h"
#include "platform/soft/RenderWorkers.h"
#include "platform/soft/ScaledCopyCache.h"
#include "platform/soft/SoftwareTexture.h"
#include "platform/soft/TexturePrefetcher.h"

namespace quadrille {

class SoftwareRenderBackend final : public IRenderBackend {
 public:
  // Without a thread count, one per core up to this many.
  static constexpr int kDefaultMaxThreads = 4;

  // An image of width x height pixels drawn by `threads` threads (0: one per core, at most
  // kDefaultMaxThreads; never more than the machine's cores). Returns nullptr and sets *error
  // when the size is not positive or too large to hold.
  static std::unique_ptr<SoftwareRenderBackend> Create(int width, int height,
                                                       std::string* error = nullptr,
                                                       int threads = 0);

  ~SoftwareRenderBackend() override;
  SoftwareRenderBackend(const SoftwareRenderBackend&) = delete;
  SoftwareRenderBackend& operator=(const SoftwareRenderBackend&) = delete;

  TextureId LoadTexture(const std::string& pngPath) override;
  TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
  void DestroyTexture(TextureId texture) override;
  // Reads the files ahead on a thread of its own (see TexturePrefetcher).
  void PrefetchTextures(const std::vector<std::string>& pngPaths) override;

  int OutputWidth() const override { return width_; }
  int OutputHeight() const override { return height_; }

  void Render(const DrawList& list) override;
  bool SaveScreenshot(const std::string& pngPath) override;

  // The last frame as straight-alpha RGBA8, rows top to bottom (what a screenshot holds).
  std::vector<uint8_t> ReadPixels() const;
  // The last frame as drawn: premultiplied RGBA8, rows top to bottom, 4 * OutputWidth() bytes a
  // row. Over an opaque clear colour it is what a screen shows.
  const uint8_t* DrawnPixels() const { return pixels_.data(); }
  // Draws the next frames at width x height pixels (a window that was resized); textures are
  // kept. False, and the size unchanged, when the size is not positive or too large.
  bool Resize(int width, int height);
  int threadCount() const { return workers_.threadCount(); }

  // The copies of pictures kept at the size they are drawn at, and the memory they may take
  // besides room for one picture the size of the output (0: none are kept, and every scaled
  // picture is filtered as it is drawn).
  const ScaledCopyCache& scaledCopies() const { return copies_; }
  void SetScaledCopyBudget(size_t bytes);

 private:
  SoftwareRenderBackend(int width, int height, int threads);
  TextureId Adopt(std::unique_ptr<SoftwareTexture> texture);

  int width_;
  int height_;
  std::vector<uint8_t> pixels_;  // premultiplied RGBA8
  std::unordered_map<TextureId, std::unique_ptr<SoftwareTexture>> textures_;
  TextureId nextTexture_ = 1;
  Rasterizer rasterizer_;
  ScaledCopyCache copies_;
  size_t copyBudget_ = ScaledCopyCache::kDefaultBudgetBytes;
  Rasterizer::TextureFinder findTexture_;
  std::vector<Rasterizer::Scratch> scratch_;  // one per thread
  RenderWorkers workers_;
  TexturePrefetcher prefetcher_;
  bool rendered_ = false;
  bool warnedBadCommand_ = false;
};

}  // namespace quadrille
