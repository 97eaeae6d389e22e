/*
 * Hands the application the browser's versions of the services it asks for: store, renderer, text,
 * shell, sound and input. The calls stand alone except for one link: OpenRenderer, on opening the
 * canvas, also makes the event queue that PollEvents reads, so there is no input before the canvas
 * is open. What is made passes to the caller; only the event queue stays here.
 */
#include "app/WebPlatform.h"

#include "engine/IAudioBackend.h"
#include "engine/ITextRasterizer.h"
#include "platform/soft/SoftwareRenderBackend.h"
#include "platform/soft/StbTextRasterizer.h"
#include "platform/web/WebAudioBackend.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebEventQueue.h"
#include "platform/web/WebPlatformShell.h"
#include "platform/web/WebPreferencesStore.h"

namespace quadrille {

// Both are defined here, where WebEventQueue is a complete type: the header only forward-declares
// it, and destroying events_ needs the full definition.
WebPlatform::WebPlatform() = default;
WebPlatform::~WebPlatform() = default;

std::unique_ptr<IPreferencesStore> WebPlatform::OpenStore(const CommandLineOptions& options,
                                                          std::ostream& err) {
  (void)options;
  auto store = std::make_unique<WebPreferencesStore>();
  // Storage in memory only is no failure: the player is warned and gets the store all the same.
  if (store->storage() == WebPreferencesStore::Storage::Memory) {
    err << "quadrille: this browser lets the page keep nothing; playing on, but nothing will be "
           "saved\n";
  }
  return store;
}

std::unique_ptr<IRenderBackend> WebPlatform::OpenRenderer(const CommandLineOptions& options,
                                                          std::string* error) {
  std::string problem;
  if (options.headless) {
    // Null with *error left alone means that no drawing was asked for; the failures below fill it
    // in.
    if (options.screenshot.empty()) return nullptr;
    std::unique_ptr<IRenderBackend> image =
        SoftwareRenderBackend::Create(options.windowWidth, options.windowHeight, &problem, 1);
    if (!image) *error = "cannot draw off screen: " + problem;
    return image;
  }
  std::unique_ptr<WebCanvas> canvas =
      WebCanvas::Create({options.windowWidth, options.windowHeight}, &problem);
  if (!canvas) {
    *error = "cannot draw on the page: " + problem;
    return nullptr;
  }
  // The queue takes the size the canvas reports, not the window options, which need not match it.
  events_ = std::make_unique<WebEventQueue>(
      WebCanvas::Size{canvas->OutputWidth(), canvas->OutputHeight()});
  return canvas;
}

std::unique_ptr<ITextRasterizer> WebPlatform::MakeTextRasterizer() {
  // The page carries its own fonts, cut down to the game's letters, in the packed resources.
  return std::make_unique<StbTextRasterizer>(std::string(kPackedResources) + "/Fonts");
}

std::unique_ptr<IPlatformShell> WebPlatform::MakeShell() {
  return std::make_unique<WebPlatformShell>();
}

std::unique_ptr<IAudioBackend> WebPlatform::OpenAudio(std::string* error) {
  (void)error;  // the page always has one: it starts sounding on the player's first press
  return std::make_unique<WebAudioBackend>();
}

PlatformEvents WebPlatform::PollEvents() {
  return events_ ? events_->Poll() : PlatformEvents{};
}

}  // namespace quadrille
