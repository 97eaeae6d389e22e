/*
 * Forwards a component's requests to its object and the engine. Switching it on or off reaches the
 * engine only while the object is active; otherwise just the flag changes.
 */
#include "engine/Component.h"

#include "engine/Engine.h"

namespace quadrille {

Transform& Component::transform() const {
  return gameObject_->transform();
}
Engine& Component::engine() const {
  return gameObject_->engine();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (removed_ || !gameObject_->activeInHierarchy()) return;
  if (enabled) {
    engine().ActivateComponent(*this);
  } else {
    engine().DeactivateComponent(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !removed_ && gameObject_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
  return engine().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  // 0 is what StartRoutine returns when nothing started, so its result can be passed here
  // unchecked.
  if (id != 0) engine().StopRoutine(id);
}

void Component::StopAllRoutines() {
  engine().StopRoutines(*this);
}

}  // namespace quadrille
