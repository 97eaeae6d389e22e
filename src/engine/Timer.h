// Delayed tasks run on behalf of a scene component, and a simple alarm. A task belongs to its
// owner: stopping the owner's routines, or deactivating its object, cancels what is pending.
#pragma once

#include <functional>

#include "engine/Routine.h"

namespace quadrille {

class Component;

class Timer {
 public:
  using Task = std::function<void()>;

  // The owner named by the last Schedule or StopSchedule call.
  static Component* behaviour;

  // Runs task once, delay seconds of game time from now (a delay of 0: next frame). On an owner
  // whose object is not active the task is dropped.
  static void Schedule(Component& owner, float delay, Task task);
  // Cancels every pending task of the owner (and stops its other routines too).
  static void StopSchedule(Component& owner);

  // The alarm: Tick adds time and rings (returns true, starting again from 0) once the sum is
  // strictly greater than the alarm time.
  Timer() = default;
  explicit Timer(float time) : alarmTime(time) {}
  bool Tick(float time);
  void Clear() { currentTime = 0; }

  float alarmTime = 0;
  float currentTime = 0;

 private:
  static Routine RunLater(float delay, Task task);
};

}  // namespace quadrille
