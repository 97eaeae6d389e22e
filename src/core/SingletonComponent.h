// The base of the one-instance managers (GameManager, SoundManager, ...). The registry belongs to
// the running scene, so every scene (and every test) starts without instances.
#pragma once

#include <typeindex>

#include "core/MonoHandler.h"
#include "core/TypeName.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace quadrille {

template <class T>
class SingletonComponent : public MonoHandler {
 public:
  // The registered instance; on first use the scene is searched for one. Null (with a warning)
  // when there is none.
  static T* Instance() {
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr) return nullptr;
    if (Component* registered = engine->FindSingleton(typeid(T))) {
      return static_cast<T*>(registered);
    }
    if (T* found = engine->FindObjectOfType<T>(true)) {
      engine->RegisterSingleton(typeid(T), found);
      return found;
    }
    Log::Warning("[SingletonComponent] Returning null instance for component of type " +
                 TypeName<T>() + ".");
    return nullptr;
  }

  static bool Exists() {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr && engine->FindSingleton(typeid(T)) != nullptr;
  }

  // The registered instance, or null without a search or a warning: for callers that do without
  // the manager when the scene has none.
  static T* InstanceIfExists() { return Exists() ? Instance() : nullptr; }

 protected:
  // An instance registers itself when it is made; a second one stays unregistered.
  SingletonComponent() {
    Engine& engine = Engine::Current();
    if (engine.FindSingleton(typeid(T)) != nullptr) {
      Log::Warning("[SingletonComponent] Instance already set for type " + TypeName<T>());
      return;
    }
    engine.RegisterSingleton(typeid(T), this);
  }
};

}  // namespace quadrille
