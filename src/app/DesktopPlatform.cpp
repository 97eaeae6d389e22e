/*
 * Supplies GameApp with the desktop's store, renderer, text, shell, sound and events. OpenRenderer
 * decides the most: it picks the drawing path and, when it opens a window, creates the event pump
 * that PollEvents and WaitForEvents use. Until then, and throughout a headless run, those two work
 * without a pump.
 */
#include "app/DesktopPlatform.h"

#include <chrono>
#include <thread>

#include "engine/MemoryPreferencesStore.h"
#include "platform/os/DataFolder.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlPlatformShell.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlSoftwareWindow.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/sdl/SdlWindowOpener.h"
#include "platform/soft/SoftwareRenderBackend.h"
#include "platform/store/SqlitePreferencesStore.h"

namespace quadrille {

// Constructor and destructor are defined here because the header only declares SdlEventPump, and
// unique_ptr needs the complete type to delete it.
DesktopPlatform::DesktopPlatform() = default;
DesktopPlatform::~DesktopPlatform() = default;

std::unique_ptr<IPreferencesStore> DesktopPlatform::OpenStore(const CommandLineOptions& options,
                                                              std::ostream& err) {
  const std::string dataDir = options.dataDir.empty() ? DefaultDataFolder() : options.dataDir;
  if (std::unique_ptr<IPreferencesStore> store = SqlitePreferencesStore::Open(dataDir)) {
    return store;
  }
  // Without a store the game still plays, but the player must know nothing is kept.
  err << "quadrille: cannot keep progress in " << dataDir
      << "; playing on, but nothing will be saved\n";
  // The result is never null, and GameApp::Finish relies on that when it asks the store for its
  // save problem.
  return std::make_unique<MemoryPreferencesStore>("the data folder cannot be used");
}

std::unique_ptr<IRenderBackend> DesktopPlatform::OpenRenderer(const CommandLineOptions& options,
                                                              std::string* error) {
  std::string problem;
  if (options.headless) {
    // Null with error left untouched means a run without pictures. GameApp::Init treats null as a
    // failure only when error has text.
    if (options.screenshot.empty()) return nullptr;
    // Our own software renderer: several times faster than SDL's, and needs no display.
    std::unique_ptr<IRenderBackend> image =
        SoftwareRenderBackend::Create(options.windowWidth, options.windowHeight, &problem);
    if (!image) *error = "cannot draw off screen: " + problem;
    return image;
  }
  SDL_Window* window =
      SdlWindowOpener::Open("Quadrille", options.windowWidth, options.windowHeight, &problem);
  std::unique_ptr<IRenderBackend> renderer;
  // The graphics card draws where the display offers it; elsewhere the game's own rasterizer,
  // which starts at once and draws a frame faster than OpenGL emulated on the processor.
  if (window && SdlWindowOpener::DrawsOnGraphicsCard(window)) {
    renderer = SdlRenderBackend::ForWindow(window, &problem);
  } else if (window) {
    renderer = SdlSoftwareWindow::ForWindow(window, &problem);
  }
  // Catches both a window that did not open and a renderer that could not be made for it; problem
  // carries the reason from whichever step failed.
  if (!renderer) {
    *error = "cannot open a window (" + problem + "); use --headless to run without a display";
    return nullptr;
  }
  // Created last, so a failed open leaves no pump behind.
  pump_ = std::make_unique<SdlEventPump>(window);
  return renderer;
}

std::unique_ptr<ITextRasterizer> DesktopPlatform::MakeTextRasterizer() {
  return std::make_unique<SdlTextRasterizer>();
}

std::unique_ptr<IPlatformShell> DesktopPlatform::MakeShell() {
  return std::make_unique<SdlPlatformShell>();
}

std::unique_ptr<IAudioBackend> DesktopPlatform::OpenAudio(std::string* error) {
  return SdlAudioBackend::Open(error);
}

PlatformEvents DesktopPlatform::PollEvents() {
  return pump_ ? pump_->Poll() : PlatformEvents{};
}

void DesktopPlatform::WaitForEvents(double seconds) {
  if (pump_) {
    // The pump's wait can end early on an event, which a plain sleep cannot.
    pump_->Wait(seconds);
  } else if (seconds > 0) {
    // DesktopLoop passes the time left until the next frame, which is negative when a frame ran
    // late; then there is no sleep.
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
}

}  // namespace quadrille
