// The page's frame loop; what it implements and what not: WebFrameLoop.h.
#include "platform/web/WebFrameLoop.h"

#include <emscripten.h>

#include <memory>
#include <utility>

namespace quadrille {
namespace {

struct Loop {
  WebFrameLoop::Frame frame;
  WebFrameLoop::Done done;
};

// The running loop; emscripten runs one main loop at a time.
std::unique_ptr<Loop> running;

void RunFrame() {
  if (!running) return;
  if (running->frame(WebFrameLoop::Now())) return;
  emscripten_cancel_main_loop();
  std::unique_ptr<Loop> ended = std::move(running);
  if (ended->done) ended->done();
}

}  // namespace

double WebFrameLoop::Now() {
  return emscripten_get_now() / 1000.0;
}

void WebFrameLoop::Start(Frame frame, Done done) {
  running = std::make_unique<Loop>(Loop{std::move(frame), std::move(done)});
  // 0 frames a second: the browser's animation frames. Without simulating an endless loop, so
  // that main returns and the page goes on.
  emscripten_set_main_loop(RunFrame, 0, 0);
  // The first frame now, not at the next animation frame: until it is drawn the page shows
  // nothing, and the wait would add up to a frame's time to the start.
  RunFrame();
}

}  // namespace quadrille
