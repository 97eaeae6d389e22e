// The base of everything attached to a scene object. The engine calls the lifecycle hooks below;
// a component overrides the ones it needs. The bodies of the per-frame hooks here tell the
// engine that the component does not use that hook, so it is not called again: an override
// does its own work and never calls these.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Routine.h"

namespace quadrille {

class Engine;
class GameObject;
class Transform;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  // True once the component has been removed from its object.
  bool isRemoved() const { return removed_; }
  // Its place in the order of creation, across the engine's components (from 1).
  uint64_t creationIndex() const { return creationIndex_; }

  template <class T>
  T* GetComponent() const;

  // Starts a routine owned by this component. It runs at once up to its first wait. Returns 0
  // (and drops the routine) when the object is not active: inactive objects run no routines.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  // Stops every routine this component started; their pending waits never end.
  void StopAllRoutines();

 protected:
  // Once, when the object is first active, after the whole scene or template it belongs to exists.
  virtual void Awake() {}
  // Each time the component becomes enabled on an active object (after Awake the first time).
  virtual void OnEnable() {}
  // Once, before the first Update.
  virtual void Start() {}
  // Every frame, in creation order, while active and enabled.
  virtual void Update() { unusedHooks_ |= kUpdateHook; }
  // Every fixed step (50 a second), after the frame's Update.
  virtual void FixedUpdate() { unusedHooks_ |= kFixedUpdateHook; }
  // Every frame, after routines, tweens and animations have advanced.
  virtual void LateUpdate() { unusedHooks_ |= kLateUpdateHook; }
  // Each time the component stops being active and enabled.
  virtual void OnDisable() {}
  // When the component is removed from its object.
  virtual void OnDestroy() {}

 private:
  friend class Engine;
  friend class GameObject;

  // The per-frame hooks a component has been seen not to override.
  static constexpr uint8_t kUpdateHook = 1;
  static constexpr uint8_t kFixedUpdateHook = 2;
  static constexpr uint8_t kLateUpdateHook = 4;

  GameObject* gameObject_ = nullptr;
  uint64_t creationIndex_ = 0;
  bool enabled_ = true;
  bool awakeCalled_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool startCalled_ = false;
  bool removed_ = false;
  uint8_t unusedHooks_ = 0;
};

}  // namespace quadrille

#include "engine/GameObject.h"

template <class T>
T* quadrille::Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
