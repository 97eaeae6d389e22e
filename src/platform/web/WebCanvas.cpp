// The page's canvas; what it implements and what not: WebCanvas.h.
#include "platform/web/WebCanvas.h"

#include "engine/Log.h"
#include "platform/soft/OptionalError.h"
#include "platform/soft/SoftwareRenderBackend.h"

extern "C" {
int quadrille_canvas_exists();
void quadrille_canvas_measure(int* width, int* height);
void quadrille_canvas_present(const uint8_t* pixels, int width, int height);
}

namespace quadrille {

WebCanvas::Size WebCanvas::MeasuredSize() {
  Size size;
  quadrille_canvas_measure(&size.width, &size.height);
  // Size starts at 0 x 0, which callers take as "not shown".
  return size;
}

std::unique_ptr<WebCanvas> WebCanvas::Create(Size fallback, std::string* error) {
  if (quadrille_canvas_exists() == 0) {
    SetError(error, "the page has no canvas to draw on");
    return nullptr;
  }
  Size size = MeasuredSize();
  // One missing dimension is enough to use the fallback for both, so the two never mix.
  if (size.width <= 0 || size.height <= 0) size = fallback;
  // The page has one thread: the rows of a frame are drawn one after another.
  std::unique_ptr<SoftwareRenderBackend> pixels =
      SoftwareRenderBackend::Create(size.width, size.height, error, 1);
  if (!pixels) return nullptr;
  // The constructor is private, which rules out std::make_unique here.
  return std::unique_ptr<WebCanvas>(new WebCanvas(std::move(pixels)));
}

WebCanvas::WebCanvas(std::unique_ptr<SoftwareRenderBackend> pixels) : pixels_(std::move(pixels)) {}

WebCanvas::~WebCanvas() = default;

TextureId WebCanvas::LoadTexture(const std::string& pngPath) {
  return pixels_->LoadTexture(pngPath);
}

TextureId WebCanvas::CreateTexture(int width, int height, const uint8_t* rgba) {
  return pixels_->CreateTexture(width, height, rgba);
}

void WebCanvas::DestroyTexture(TextureId texture) {
  pixels_->DestroyTexture(texture);
}

int WebCanvas::OutputWidth() const {
  return pixels_->OutputWidth();
}

int WebCanvas::OutputHeight() const {
  return pixels_->OutputHeight();
}

void WebCanvas::Render(const DrawList& list) {
  const Size size = MeasuredSize();
  // Returning before the resize leaves the buffer, and with it the output size, as last drawn.
  if (size.width <= 0 || size.height <= 0) return;  // hidden: nothing to show it on
  if (size.width != pixels_->OutputWidth() || size.height != pixels_->OutputHeight()) {
    if (!pixels_->Resize(size.width, size.height)) {
      // A failed resize is tried again on each frame while the sizes differ, but the flag is never
      // cleared, so it is logged once per canvas.
      if (!warnedResize_) {
        Log::Warning("cannot draw at " + std::to_string(size.width) + " x " +
                     std::to_string(size.height) + " pixels; the frame keeps its size");
        warnedResize_ = true;
      }
    }
  }
  pixels_->Render(list);
  // The size passed is the buffer's own, not the measured one. If a resize from 640 x 480 to 800 x
  // 600 failed, the pixels are still 640 x 480 and must be read as such.
  quadrille_canvas_present(pixels_->DrawnPixels(), pixels_->OutputWidth(), pixels_->OutputHeight());
}

bool WebCanvas::SaveScreenshot(const std::string& pngPath) {
  return pixels_->SaveScreenshot(pngPath);
}

}  // namespace quadrille
