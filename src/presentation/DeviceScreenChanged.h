// Watches the size of what the game draws into and tells the interested objects when it changes:
// OnScreenChangedStart once per change (the camera, the interface scalers, the boards and the
// layouts fit themselves again), then OnScreenChangedUpdate on every frame of the few seconds
// after it, for whatever settles over time. A size with a zero side (a hidden browser tab) is no
// screen to fit: it is not taken up, and the last real size stays in force.
#pragma once

#include "core/GameEvent.h"
#include "core/MonoHandler.h"

namespace quadrille {

class DeviceScreenChanged : public MonoHandler {
 public:
  // Becomes its scene's instance and remembers the screen's size as it is now.
  DeviceScreenChanged();

  // The scene's watcher: the one made last, or null. Kept in the scene's registry, so every
  // engine (and every test) has its own.
  static DeviceScreenChanged* instance();

  int currentWidth = 0;  // pixels
  int currentHeight = 0;
  // The time (seconds) up to which OnScreenChangedUpdate is raised.
  float beginUpdate = 0.0f;
  // How long OnScreenChangedUpdate goes on after a change.
  float durationUpdate = 3.0f;

  GameEvent OnScreenChangedStart;
  GameEvent OnScreenChangedUpdate;

 protected:
  // Every frame: compares the size with the remembered one.
  void Update() override;
};

}  // namespace quadrille
