#include "app/WebLoop.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/GameApp.h"
#include "platform/web/WebFrameLoop.h"
#include "platform/web/WebPage.h"

namespace quadrille {
namespace {

// Where the page's run stands across animation frames.
struct Run {
  bool initialized = false;
  bool complete = false;  // every resource in place; once it is, it stays
  double last = -1.0;
};

}  // namespace

void WebLoop::Start(GameApp& app, Ended ended) {
  // The page brings the level files and the sounds after what the start needs, while the game
  // sets itself up and draws its first frame; every later frame waits for them, so the game
  // never looks for one that is not there yet. A start that reads the levels at once waits for
  // them before Init.
  auto run = std::make_shared<Run>();
  WebFrameLoop::Start(
      [&app, run](double now) {
        auto complete = [&run] {
          if (!run->complete) run->complete = WebPage::ResourcesComplete();
          return run->complete;
        };
        if (!run->initialized) {
          if (app.FirstFrameReadsLevels() && !complete()) return true;
          if (!app.Init() || !app.Running()) return false;
          WebPage::Mark("initialized");
          run->initialized = true;
        }
        auto mayStep = [&] { return app.FramesStepped() == 0 || complete(); };
        if (!mayStep()) return true;
        if (app.Headless()) {
          // Nothing to show, so nothing to wait for but the page's own work.
          bool running = true;
          do {
            running = app.Step(GameApp::kFixedFrameTime, app.PollEvents());
          } while (running && mayStep() && WebFrameLoop::Now() - now < kHeadlessBudget);
          return running;
        }
        float dt = GameApp::kFixedFrameTime;
        if (!app.FixedFrameTime() && run->last >= 0.0) dt = static_cast<float>(now - run->last);
        run->last = now;
        return app.Step(dt, app.PollEvents());
      },
      [&app, ended = std::move(ended)] { ended(app.Finish()); });
}

}  // namespace quadrille
