// The application as the command line asks for it: Init finds the resources, opens the store,
// the window (or none) and builds the scene; each Step runs one frame; Finish writes what the run
// was asked to leave behind (screenshot, summary, state dump) and closes everything. A loop
// outside drives Step — the desktop loop in main, or a browser's frame callback — so Step never
// waits, and everything a run keeps lives in this object.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "app/CommandLineOptions.h"
#include "engine/PlatformEvent.h"

namespace quadrille {

class AppPlatform;
class AutoPlayer;
class Engine;
class IAudioBackend;
class IPlatformShell;
class IPreferencesStore;
class IRenderBackend;
class ITextRasterizer;

class GameApp {
 public:
  // How long a frame lasts with --fixed-dt (and always when headless).
  static constexpr float kFixedFrameTime = 1.0f / 60.0f;

  // The platform makes the backends (DesktopPlatform or WebPlatform); argv0 helps find the
  // resources beside the binary; out takes the summary, err the problems.
  GameApp(std::unique_ptr<AppPlatform> platform, CommandLineOptions options, std::string argv0,
          std::ostream& out, std::ostream& err);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Called once, before any Step. True when the game is ready to step; false when it cannot run
  // (the reason is written to err, and Finish returns the exit status).
  bool Init();
  // Called once per frame with the frame's length in seconds and the events the platform
  // gathered since the last one. Runs exactly one frame and returns whether the run goes on;
  // once it has returned false, further calls do nothing and return false.
  bool Step(float deltaSeconds, const PlatformEvents& events);
  // Called once, after the last Step (or after a failed Init). Writes the screenshot, the
  // summary and the state dump that were asked for, closes the game and returns the process
  // exit status.
  int Finish();

  // The window's events since the last call; none when headless.
  PlatformEvents PollEvents();
  // Whether every frame lasts kFixedFrameTime rather than the time that really passed.
  bool FixedFrameTime() const { return options_.fixedDt; }
  // Whether the run has no window or page to show: frames are simulated, not shown.
  bool Headless() const { return options_.headless; }
  // Whether Init or the first frame may read a level file. A start on the menu or in the
  // challenge reads none until the player goes on; a start that names a level, a day or the
  // calendar reads the level lists in Init, and the built-in player may press on in the first
  // frame. (No sound plays before the second frame: the audio device opens as it begins.)
  bool FirstFrameReadsLevels() const;
  // The frames per second a window should be held to (vsync aside); 0 when frames are not
  // paced, as in a headless run that goes as fast as it can.
  int PacedFrameRate() const;
  // A window at rest: nothing new has been drawn for kStillBeforeRest seconds of real time (a
  // still screen, or only what changes now and then, such as a clock's seconds). Its loop then
  // steps kRestingFrameRate frames a second, and wakes at once for any event; what starts to
  // move by itself (a delayed task, the next second of a clock) shows within one resting frame,
  // and from the first frame it draws the window runs at the full rate again. Never while the
  // frames have a fixed length: there game time would fall behind the clock.
  static constexpr int kRestingFrameRate = 20;
  // A window's log (--log) tells every kFrameReportSeconds how many frames it stepped and drew.
  static constexpr double kFrameReportSeconds = 10.0;
  static constexpr double kStillBeforeRest = 0.25;
  bool Resting() const;
  // Waits until an event arrives or seconds pass (the window's events; a plain wait without one).
  void WaitForEvents(double seconds);
  // Frames drawn so far: the ones whose picture differed from the one before, or that a resize
  // or an uncovered window asked for.
  int64_t FramesDrawn() const;
  // Whether the next Step runs a frame: Init succeeded and the run has not ended.
  bool Running() const { return running_; }
  // Frames stepped so far.
  int64_t FramesStepped() const { return frame_; }
  // Whether the run ended because the player quit (the back key on the menu, a quit request).
  bool Quit() const { return quit_; }
  // The game state as --dump-state writes it: of the live game, or after Finish, of the game as
  // it ended; empty before Init has built a game.
  std::string StateDump() const;

  // The resources folder to use: the given one, else "resources" beside the binary (a build
  // tree), else the installed one (share/quadrille/resources beside the binary's bin folder).
  // When none is there, the one beside the binary, for the message that names it.
  static std::string FindResources(const std::string& given, const std::string& argv0);
  // The same for a binary in executableFolder.
  static std::string FindResourcesFrom(const std::string& given,
                                       const std::string& executableFolder);
  // Empty when the folder can serve as the game's resources, else what is wrong with it.
  static std::string CheckResources(const std::string& folder);

 private:
  struct TestHooks;
  struct WatchedState;

  // Decides, before a frame, whether the run takes it: the frame count, a quit, a decided
  // autoplay game given its settling frames.
  bool TakesNextFrame();
  // Opens the audio device for the engine; without one the game plays on silently, logged.
  void OpenAudio();
  void ReportFrames(std::chrono::steady_clock::time_point now);

  // Declared first, so what it made goes before it.
  std::unique_ptr<AppPlatform> platform_;
  CommandLineOptions options_;
  std::string argv0_;
  std::ostream& out_;
  std::ostream& err_;
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point lastDrawn_;  // when a frame was last drawn
  // The frame report's period: when it began and the frame counts at its start.
  std::chrono::steady_clock::time_point reportStart_;
  int64_t reportFrames_ = 0;
  int64_t reportDrawn_ = 0;

  // Declared before the engine, so the engine, which uses them, goes first.
  std::unique_ptr<IPreferencesStore> store_;
  std::unique_ptr<IRenderBackend> renderer_;
  std::unique_ptr<IAudioBackend> audio_;
  std::unique_ptr<ITextRasterizer> text_;
  std::unique_ptr<IPlatformShell> shell_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<AutoPlayer> player_;
  std::unique_ptr<TestHooks> hooks_;
  std::unique_ptr<WatchedState> watched_;
  std::string finalState_;  // the state dump as the game ended, taken by Finish

  int status_ = 0;            // the exit status so far
  bool initialized_ = false;  // Init succeeded
  bool running_ = false;      // another Step runs a frame
  bool finished_ = false;
  bool quit_ = false;  // the player asked the game to close
  int64_t frame_ = 0;
  // Frames left for a decided game to show its end before the run stops; -1 while undecided.
  int settleFrames_ = -1;
};

}  // namespace quadrille
