/*
 * Runs delayed tasks as routines on their owner, and counts time toward an alarm.
 */
#include "engine/Timer.h"

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace quadrille {

Component* Timer::behaviour = nullptr;

void Timer::Schedule(Component& owner, float delay, Task task) {
  behaviour = &owner;
  if (!owner.gameObject().activeInHierarchy()) return;
  owner.StartRoutine(RunLater(delay, std::move(task)));
}

void Timer::StopSchedule(Component& owner) {
  behaviour = &owner;
  if (!owner.gameObject().activeInHierarchy()) return;
  owner.StopAllRoutines();
}

Routine Timer::RunLater(float delay, Task task) {
  co_await WaitForSeconds{delay};
  if (task) task();
}

bool Timer::Tick(float time) {
  currentTime += time;
  // With an alarm time of 1, ticks of 0.5 ring on the third, at 1.5; the extra 0.5 is dropped, not
  // carried over.
  if (currentTime > alarmTime) {
    currentTime = 0;
    return true;
  }
  return false;
}

}  // namespace quadrille
