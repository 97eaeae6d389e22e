// Routines: C++20 coroutines that a component starts and that wait on the frame loop. A routine
// runs synchronously until its first co_await, then resumes at the point of the frame its wait
// names. Write them as member functions (or free functions taking their data by value); a
// coroutine lambda's captures do not outlive the lambda.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace quadrille {

// What a suspended routine waits for.
enum class RoutineWait { None, Seconds, NextFrame, FixedUpdate, EndOfFrame };

class Routine {
 public:
  struct promise_type {
    RoutineWait wait = RoutineWait::None;
    double resumeAt = 0.0;        // game time, for RoutineWait::Seconds
    int64_t suspendedFrame = -1;  // a wait never ends in the frame it began

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to the scheduler, which then owns it.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// The four waits.
struct WaitForSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// Names a started routine so that it can be stopped; 0 is "no routine".
using RoutineId = uint64_t;

}  // namespace quadrille
