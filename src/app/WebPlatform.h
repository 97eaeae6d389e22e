// The browser as the application's platform: the page's canvas drawn by the game's own
// rasterizer, the page's pointer and keys, progress in the browser's storage, web addresses in
// a new tab, text drawn with stb_truetype in the fonts the page carries, sound through Web Audio.
#pragma once

#include <memory>

#include "app/AppPlatform.h"

namespace quadrille {

class WebEventQueue;

class WebPlatform final : public AppPlatform {
 public:
  // Where the page's packed resources are (the game finds them there as "resources" beside
  // its program, /quadrille).
  static constexpr const char* kPackedResources = "/resources";

  WebPlatform();
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  // The browser's store; --data-dir has no meaning in a page and is not used.
  std::unique_ptr<IPreferencesStore> OpenStore(const CommandLineOptions& options,
                                               std::ostream& err) override;
  // The page's canvas (--window is its size only while the page shows none of it); headless,
  // an off-screen image when a screenshot is asked for.
  std::unique_ptr<IRenderBackend> OpenRenderer(const CommandLineOptions& options,
                                               std::string* error) override;
  std::unique_ptr<ITextRasterizer> MakeTextRasterizer() override;
  std::unique_ptr<IPlatformShell> MakeShell() override;
  std::unique_ptr<IAudioBackend> OpenAudio(std::string* error) override;
  PlatformEvents PollEvents() override;
  // The page's loop never blocks: it returns at once.
  void WaitForEvents(double seconds) override { (void)seconds; }

 private:
  std::unique_ptr<WebEventQueue> events_;  // the page's input; none when headless
};

}  // namespace quadrille
