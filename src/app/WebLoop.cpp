#include "app/WebLoop.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/GameApp.h"
#include "platform/web/WebFrameLoop.h"
#include "platform/web/WebPage.h"

namespace quadrille {

void WebLoop::Start(GameApp& app, Ended ended) {
  if (!app.Init() || !app.Running()) {
    ended(app.Finish());
    return;
  }
  WebPage::Mark("initialized");
  auto last = std::make_shared<double>(-1.0);
  WebFrameLoop::Start(
      [&app, last](double now) {
        if (app.Headless()) {
          // Nothing to show, so nothing to wait for but the page's own work.
          bool running = true;
          do {
            running = app.Step(GameApp::kFixedFrameTime, app.PollEvents());
          } while (running && WebFrameLoop::Now() - now < kHeadlessBudget);
          return running;
        }
        float dt = GameApp::kFixedFrameTime;
        if (!app.FixedFrameTime() && *last >= 0.0) dt = static_cast<float>(now - *last);
        *last = now;
        return app.Step(dt, app.PollEvents());
      },
      [&app, ended = std::move(ended)] { ended(app.Finish()); });
}

}  // namespace quadrille
