/*
 * Every switch goes through the three-argument Show, which finds the target, records the screen
 * being left, moves currentScreen and defers ApplySwitch with the two screens it captured. Back
 * and Home call it with back set and then trim the stack. Awake makes the first switch, once the
 * screens are initialized and hidden.
 */
#include "ui/ScreenManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "ui/ScreenIds.h"

namespace quadrille {

void ScreenManager::Awake() {
  backStack.clear();
  for (ui::Screen* screen : screens) {
    if (screen == nullptr) continue;
    screen->GetCanvasGroup();
    screen->Initialize();
    screen->gameObject().SetActive(true);
    screen->Hide(false, true);
  }
  // With no current screen yet, nothing is put on the back stack and only OnShowingScreen is
  // raised.
  Show(homeScreenId, false, true);
}

void ScreenManager::Update() {
  if (Input::GetBackKeyDown() && currentScreen != nullptr) {
    ++backKeysHandled;
    currentScreen->Back();
  }
}

void ScreenManager::Show(const std::string& screenId) {
  if (screenId == CurrentScreenId()) return;
  Show(screenId, false, false);
}

void ScreenManager::Show(const std::string& screenId, bool back, bool immediate) {
  ui::Screen* next = GetScreenById(screenId);
  if (next == nullptr) {
    Log::Error("[ScreenController] Could not find screen with the given screenId: " + screenId);
    return;
  }
  ui::Screen* previous = currentScreen;
  // An id already on the stack is not added again: going forward menu, game, menu, game leaves
  // menu, game.
  if (previous != nullptr && !back &&
      std::find(backStack.begin(), backStack.end(), previous->id) == backStack.end()) {
    backStack.push_back(previous->id);
  }
  currentScreen = next;
  engine().Defer(
      [this, previous, next, back, immediate] { ApplySwitch(previous, *next, back, immediate); });
}

// By the time this runs, currentScreen may already be the target of a later request, so the hide,
// the show and both events use the captured screens instead.
void ScreenManager::ApplySwitch(ui::Screen* previous, ui::Screen& next, bool back, bool immediate) {
  if (previous != nullptr) {
    previous->Hide(back, immediate);
    // Copied: a listener may add another.
    const std::vector<SwitchingScreens> listeners = OnSwitchingScreens;
    for (const SwitchingScreens& listener : listeners) {
      if (listener) listener(previous->id, next.id);
    }
  }
  next.Show(back, immediate);
  const std::vector<ShowingScreen> listeners = OnShowingScreen;
  for (const ShowingScreen& listener : listeners) {
    if (listener) listener(next.id);
  }
}

void ScreenManager::Back(const std::string& scene) {
  if (backStack.empty()) {
    Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
    return;
  }
  if (scene.empty()) return;
  // With back true, Show adds no entry for the screen being left.
  Show(scene, true, false);
  backStack.pop_back();
}

void ScreenManager::Home() {
  if (CurrentScreenId() == homeScreenId) return;
  Show(homeScreenId, true, false);
  backStack.clear();
}

ui::Screen* ScreenManager::GetScreenById(const std::string& id) const {
  for (ui::Screen* screen : screens) {
    if (screen != nullptr && screen->id == id) return screen;
  }
  Log::Error("[ScreenTransitionController] No Screen exists with the id " + id);
  return nullptr;
}

bool ScreenManager::MainScreen() const {
  return CurrentScreenId() == ScreenIds::MENU;
}

}  // namespace quadrille
