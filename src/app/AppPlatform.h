// What the application asks of the machine it runs on: the store of progress, what draws the
// frames, text, sound, the shell, and the events between frames. One factory per kind of
// machine makes it, DesktopPlatform (SDL2 and SQLite) and WebPlatform (the browser), and the
// build links the one it is for, so the application names no backend of its own.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "app/CommandLineOptions.h"
#include "engine/PlatformEvent.h"

namespace quadrille {

class IAudioBackend;
class IPlatformShell;
class IPreferencesStore;
class IRenderBackend;
class ITextRasterizer;

class AppPlatform {
 public:
  virtual ~AppPlatform() = default;

  // The store of player progress for this run. Never nullptr: when the real store cannot be
  // had, one that keeps nothing stands in and gives the reason as its save problem (which the
  // game shows); what a script should see is also written to err.
  virtual std::unique_ptr<IPreferencesStore> OpenStore(const CommandLineOptions& options,
                                                       std::ostream& err) = 0;
  // What the frames are drawn into: the window or the page, or an off-screen image when a
  // headless run asks for a screenshot. nullptr with *error left empty when nothing is to be
  // drawn (headless without a screenshot); nullptr with *error set to a sentence that says why
  // when drawing was asked for and cannot be had.
  virtual std::unique_ptr<IRenderBackend> OpenRenderer(const CommandLineOptions& options,
                                                       std::string* error) = 0;
  // Made once there is a renderer for its pictures.
  virtual std::unique_ptr<ITextRasterizer> MakeTextRasterizer() = 0;
  virtual std::unique_ptr<IPlatformShell> MakeShell() = 0;
  // The sound device, asked for once the first frame is shown; nullptr with *error set when
  // there is none (play goes on silent).
  virtual std::unique_ptr<IAudioBackend> OpenAudio(std::string* error) = 0;
  // What happened since the last call, in order; nothing when there is no window or page.
  virtual PlatformEvents PollEvents() = 0;
  // Returns once an event waits for PollEvents or after seconds, whichever comes first. Only a
  // loop that may block calls it (the desktop's); without a window it just waits.
  virtual void WaitForEvents(double seconds) = 0;
};

}  // namespace quadrille
