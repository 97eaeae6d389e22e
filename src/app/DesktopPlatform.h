// The desktop as the application's platform: an SDL2 window drawn on the graphics card or by
// the game's own rasterizer, SDL's events, SDL_ttf text, SDL_mixer sound, and progress in the
// SQLite store of the data folder.
#pragma once

#include <memory>

#include "app/AppPlatform.h"

namespace quadrille {

class SdlEventPump;

class DesktopPlatform final : public AppPlatform {
 public:
  DesktopPlatform();
  ~DesktopPlatform() override;
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  std::unique_ptr<IPreferencesStore> OpenStore(const CommandLineOptions& options,
                                               std::ostream& err) override;
  std::unique_ptr<IRenderBackend> OpenRenderer(const CommandLineOptions& options,
                                               std::string* error) override;
  std::unique_ptr<ITextRasterizer> MakeTextRasterizer() override;
  std::unique_ptr<IPlatformShell> MakeShell() override;
  std::unique_ptr<IAudioBackend> OpenAudio(std::string* error) override;
  PlatformEvents PollEvents() override;
  void WaitForEvents(double seconds) override;

 private:
  std::unique_ptr<SdlEventPump> pump_;  // the window's events; none when headless
};

}  // namespace quadrille
