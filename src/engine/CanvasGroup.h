// Fades and gates a whole branch of the interface: alpha multiplies down through nested groups,
// interactable false turns off every control below, blocksRaycasts false lets the pointer pass
// through everything below to what lies underneath.
#pragma once

#include "engine/Component.h"

namespace quadrille {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Whether the enabled groups on the object and above it let it be used.
  static bool AllowsInteraction(const GameObject& object);
  // The product of the enabled groups' alpha on the object's parents (not the object itself).
  static float AlphaAbove(const GameObject& object);
  // Whether some enabled group on the parents (not the object itself) hides it from the pointer.
  static bool HiddenFromPointerAbove(const GameObject& object);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace quadrille
