/*
 * Polls the screen size each frame and turns a difference into events, with the scene's registry
 * giving subscribers access to the watcher.
 */
#include "presentation/DeviceScreenChanged.h"

#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace quadrille {

DeviceScreenChanged::DeviceScreenChanged() {
  Engine& engine = Engine::Current();
  engine.RegisterSingleton(typeid(DeviceScreenChanged), this);
  currentWidth = engine.screenWidth();
  currentHeight = engine.screenHeight();
}

DeviceScreenChanged* DeviceScreenChanged::instance() {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) return nullptr;
  return static_cast<DeviceScreenChanged*>(engine->FindSingleton(typeid(DeviceScreenChanged)));
}

void DeviceScreenChanged::Update() {
  const int width = Screen::width();
  const int height = Screen::height();
  if (width > 0 && height > 0 && (width != currentWidth || height != currentHeight)) {
    // Stored before the event is raised, so listeners reading these fields see the new size.
    currentWidth = width;
    currentHeight = height;
    OnScreenChangedStart.Invoke();
    // A change at 10 s with a duration of 3 keeps the update event going until 13 s, starting in
    // this same frame; another change extends it.
    beginUpdate = Time::time() + durationUpdate;
  }
  if (Time::time() <= beginUpdate) OnScreenChangedUpdate.Invoke();
}

}  // namespace quadrille
