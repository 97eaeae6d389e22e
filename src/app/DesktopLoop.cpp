#include "app/DesktopLoop.h"

#include <chrono>
#include <thread>

#include "app/GameApp.h"

namespace quadrille {

int DesktopLoop::Run(GameApp& app) {
  if (!app.Init()) return app.Finish();
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  bool running = app.Running();
  while (running) {
    PlatformEvents events = app.PollEvents();
    const auto now = Clock::now();
    float dt = GameApp::kFixedFrameTime;
    if (!app.FixedFrameTime()) dt = std::chrono::duration<float>(now - last).count();
    last = now;
    running = app.Step(dt, events);
    if (running && app.Resting()) {
      // Nothing new on screen: the next frame waits for an event, or a resting frame's time.
      const auto next = now + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(1.0 / GameApp::kRestingFrameRate));
      app.WaitForEvents(std::chrono::duration<double>(next - Clock::now()).count());
    } else if (const int rate = app.PacedFrameRate(); rate > 0) {
      // Vsync paces most windows; this keeps a software-rendered one from spinning.
      const auto next = now + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(1.0 / rate));
      std::this_thread::sleep_until(next);
    }
  }
  return app.Finish();
}

}  // namespace quadrille
