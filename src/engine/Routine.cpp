#include "engine/Routine.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace quadrille {

void Routine::promise_type::unhandled_exception() noexcept {
  // Game code does not throw; a routine that does is ended and the game goes on.
  Log::Error("A routine ended with an exception");
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const noexcept {
  Engine& engine = Engine::Current();
  auto& p = handle.promise();
  p.wait = RoutineWait::Seconds;
  p.resumeAt = engine.time() + static_cast<double>(seconds);
  p.suspendedFrame = engine.frameCount();
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
  auto& p = handle.promise();
  p.wait = RoutineWait::NextFrame;
  p.suspendedFrame = Engine::Current().frameCount();
}

void WaitForFixedUpdate::await_suspend(Routine::Handle handle) const noexcept {
  auto& p = handle.promise();
  p.wait = RoutineWait::FixedUpdate;
  // Counted in fixed steps: the wait ends at the next fixed step, in this frame or a later one.
  p.suspendedFrame = Engine::Current().fixedStepCount();
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const noexcept {
  auto& p = handle.promise();
  p.wait = RoutineWait::EndOfFrame;
  p.suspendedFrame = Engine::Current().frameCount();
}

}  // namespace quadrille
