// Finds the running scene's implementation of an interface that a lower folder declares and a
// higher one implements (the play field's host, the tutorial's placement guide, the boosters in
// use ...), so the lower folder can ask or report without knowing who answers. The first
// component of the scene that implements it is remembered once found; without one the answer is
// null, quietly, and what needs it is skipped.
#pragma once

#include <typeindex>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace quadrille {

template <class I>
class SceneInterface {
 public:
  static I* Find() {
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr) return nullptr;
    if (Component* known = engine->FindSingleton(typeid(I))) return dynamic_cast<I*>(known);
    for (Component* component : engine->allComponents()) {
      if (I* found = dynamic_cast<I*>(component)) {
        engine->RegisterSingleton(typeid(I), component);
        return found;
      }
    }
    return nullptr;
  }
};

}  // namespace quadrille
