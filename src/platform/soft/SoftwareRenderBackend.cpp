// Drawing on the processor; what it implements and what not: SoftwareRenderBackend.h.

#include "platform/soft/SoftwareRenderBackend.h"

#include <algorithm>
#include <thread>

#include "engine/Log.h"
#include "platform/soft/OptionalError.h"
#include "platform/soft/PngFiles.h"

namespace quadrille {
namespace {

// Large enough for any screen; small enough that the image's size in bytes fits an int.
constexpr int kMaxSide = 16384;

// A request of zero or less takes the default of 4, and the result is then held between 1 and the
// core count. On 8 cores, 0 gives 4 and 16 gives 8; on 2 cores, 0 gives 2. The inner max is needed
// because hardware_concurrency() may return 0 when the count is unknown.
int ThreadsFor(int requested) {
  const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const int wanted = requested > 0 ? requested : SoftwareRenderBackend::kDefaultMaxThreads;
  return std::clamp(wanted, 1, cores);
}

// Reads a PNG file as a texture; safe on any thread (the pictures read ahead are read here too).
TexturePrefetcher::Decoded DecodePng(const std::string& pngPath) {
  // Errors travel back in the result instead of being logged here, so LoadTexture reports them
  // whichever thread did the reading.
  TexturePrefetcher::Decoded out;
  out.texture = PngFiles::Read(pngPath, kMaxSide, &out.error);
  return out;
}

}  // namespace

std::unique_ptr<SoftwareRenderBackend> SoftwareRenderBackend::Create(int width, int height,
                                                                     std::string* error,
                                                                     int threads) {
  if (width <= 0 || height <= 0) {
    SetError(error, "off-screen image size must be positive");
    return nullptr;
  }
  if (width > kMaxSide || height > kMaxSide) {
    SetError(error, "off-screen image size must be at most " + std::to_string(kMaxSide) +
                        " pixels a side");
    return nullptr;
  }
  return std::unique_ptr<SoftwareRenderBackend>(
      new SoftwareRenderBackend(width, height, ThreadsFor(threads)));
}

// There is one scratch per worker thread, since Render picks them by worker number. The texture
// finder captures this, so it is valid only while the object stays where it was built.
SoftwareRenderBackend::SoftwareRenderBackend(int width, int height, int threads)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4),
      scratch_(static_cast<size_t>(threads), Rasterizer::Scratch(width)),
      workers_(threads),
      prefetcher_(DecodePng, PngFiles::ThreadEnd) {
  SetScaledCopyBudget(copyBudget_);
  findTexture_ = [this](TextureId id) -> SoftwareTexture* {
    auto found = textures_.find(id);
    return found == textures_.end() ? nullptr : found->second.get();
  };
}

// Members go in reverse order of declaration, so the prefetcher and the workers are destroyed
// before the scratches, textures and pixels.
SoftwareRenderBackend::~SoftwareRenderBackend() = default;

// Ids count up and a destroyed one is not put back, so a stale id finds nothing rather than a
// newer picture.
TextureId SoftwareRenderBackend::Adopt(std::unique_ptr<SoftwareTexture> texture) {
  const TextureId id = nextTexture_++;
  textures_[id] = std::move(texture);
  return id;
}

TextureId SoftwareRenderBackend::LoadTexture(const std::string& pngPath) {
  // A picture read ahead is used even if its reading failed: the stored error is logged below and
  // the file is not tried again here. Only a path with no result from Take is decoded on the
  // calling thread.
  std::optional<TexturePrefetcher::Decoded> ahead = prefetcher_.Take(pngPath);
  TexturePrefetcher::Decoded decoded = ahead ? std::move(*ahead) : DecodePng(pngPath);
  if (!decoded.texture) {
    if (!decoded.error.empty()) Log::Error(decoded.error);
    return kNoTexture;
  }
  return Adopt(std::move(decoded.texture));
}

void SoftwareRenderBackend::PrefetchTextures(const std::vector<std::string>& pngPaths) {
  prefetcher_.Start(pngPaths);
}

TextureId SoftwareRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
  if (width <= 0 || height <= 0 || !rgba) {
    Log::Error("texture needs a positive size and pixels");
    return kNoTexture;
  }
  if (width > kMaxSide || height > kMaxSide) {
    Log::Error("texture is too large to draw");
    return kNoTexture;
  }
  // The rows must be tightly packed, width * 4 bytes each. The texture keeps its own premultiplied
  // copy, so the caller may free rgba afterwards.
  return Adopt(std::make_unique<SoftwareTexture>(width, height, rgba, width * 4));
}

bool SoftwareRenderBackend::Resize(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
  // An unchanged size keeps the drawn frame, so a screenshot can still be taken.
  if (width == width_ && height == height_) return true;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  scratch_.assign(scratch_.size(), Rasterizer::Scratch(width));
  // The old frame is gone, so SaveScreenshot refuses until the next Render.
  rendered_ = false;
  SetScaledCopyBudget(copyBudget_);
  return true;
}

void SoftwareRenderBackend::SetScaledCopyBudget(size_t bytes) {
  copyBudget_ = bytes;
  const size_t screen = ScaledCopyCache::BytesFor({kNoTexture, width_, height_});
  // Zero must stay zero: adding the screen's share would leave room for copies when none are
  // wanted.
  copies_.SetBudget(bytes == 0 ? 0 : bytes + screen);
}

void SoftwareRenderBackend::DestroyTexture(TextureId texture) {
  copies_.Forget(texture);
  textures_.erase(texture);
}

void SoftwareRenderBackend::Render(const DrawList& list) {
  // The texture finder and the copy cache are used here, before the workers start; the bands are
  // handed only the image and a scratch.
  const Rasterizer::Problems problems =
      rasterizer_.Prepare(list, width_, height_, findTexture_, &copies_);
  if (!warnedBadCommand_ &&
      (problems.badIndexCommands > 0 || problems.missingTextureCommands > 0)) {
    // One line is enough: the same bad command comes back every frame.
    Log::Warning(problems.badIndexCommands > 0
                     ? "draw command runs past the index or vertex list; skipped"
                     : "draw command names a texture that does not exist; skipped");
    warnedBadCommand_ = true;
  }
  const RasterImage image{pixels_.data(), width_, height_};
  workers_.Run(rasterizer_.bandCount(), [&](int band, int worker) {
    // Scratches are chosen by worker, not by band, so two threads never share one.
    rasterizer_.DrawBand(band, image, scratch_[static_cast<size_t>(worker)]);
  });
  rendered_ = true;
}

std::vector<uint8_t> SoftwareRenderBackend::ReadPixels() const {
  std::vector<uint8_t> out(pixels_.size());
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    const uint32_t a = pixels_[i + 3];
    // With alpha 128, a stored 64 gives (64 * 255 + 64) / 128 = 128. The cap matters when a colour
    // exceeds its alpha: 130 would give 259, which does not fit a byte.
    for (size_t c = 0; c < 3; ++c) {
      // Back to straight alpha, rounded; a transparent pixel has no colour to recover.
      out[i + c] =
          a == 0
              ? 0
              : static_cast<uint8_t>(std::min<uint32_t>(255u, (pixels_[i + c] * 255u + a / 2) / a));
    }
    out[i + 3] = static_cast<uint8_t>(a);
  }
  return out;
}

bool SoftwareRenderBackend::SaveScreenshot(const std::string& pngPath) {
  if (!rendered_) {
    Log::Error("no frame has been drawn yet, so there is no screenshot to write");
    return false;
  }
  // PNG holds straight alpha, so the premultiplied pixels are converted before writing.
  const std::vector<uint8_t> straight = ReadPixels();
  std::string error;
  if (PngFiles::Write(pngPath, straight.data(), width_, height_, &error)) return true;
  Log::Error(error);
  return false;
}

}  // namespace quadrille
