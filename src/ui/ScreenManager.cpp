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
  Show(homeScreenId, false, true);
}

void ScreenManager::Update() {
  if (Input::GetBackKeyDown() && currentScreen != nullptr) currentScreen->Back();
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
  if (currentScreen != nullptr) {
    const std::string from = currentScreen->id;
    currentScreen->Hide(back, immediate);
    if (!back && std::find(backStack.begin(), backStack.end(), from) == backStack.end()) {
      backStack.push_back(from);
    }
    // Copied: a listener may add another.
    const std::vector<SwitchingScreens> listeners = OnSwitchingScreens;
    for (const SwitchingScreens& listener : listeners) {
      if (listener) listener(from, screenId);
    }
  }
  next->Show(back, immediate);
  currentScreen = next;
  const std::vector<ShowingScreen> listeners = OnShowingScreen;
  for (const ShowingScreen& listener : listeners) {
    if (listener) listener(screenId);
  }
}

void ScreenManager::Back(const std::string& scene) {
  if (backStack.empty()) {
    Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
    return;
  }
  if (scene.empty()) return;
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
