// Switches the game's full-screen screens by id, with their show and hide transitions, keeps the
// back stack of the screens left by forward moves, and hands the device back key (Escape on a
// desktop) to the current screen every frame.
//
// A switch asked for while a frame runs (Show, Back or Home from a button, a delayed task, a
// routine or a tween's end) takes effect in two halves. currentScreen and the back stack change
// at once, so CurrentScreenId, MainScreen and a second request in the same frame see the screen
// the frame will settle on. The screens' own Hide and Show (their transitions) and the two
// events wait for the frame's settle point (Engine::Defer), where the switches run in the order
// they were asked for, with those that they ask for in turn. Outside a frame both halves happen
// at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "ui/Screen.h"

namespace quadrille {

class ScreenManager : public SingletonComponent<ScreenManager> {
 public:
  using SwitchingScreens =
      std::function<void(const std::string& fromScreenId, const std::string& toScreenId)>;
  using ShowingScreen = std::function<void(const std::string& screenId)>;

  std::string homeScreenId = "main";  // the scene sets the real home screen
  std::vector<ui::Screen*> screens;   // set with the scene
  std::vector<std::string> backStack;
  ui::Screen* currentScreen = nullptr;
  // Back keys handed to a screen so far (what a test of a platform's back key looks for).
  int backKeysHandled = 0;
  // Raised when a current screen is left for another, and when a screen has been shown; the
  // listeners run in the order they were added.
  std::vector<SwitchingScreens> OnSwitchingScreens;
  std::vector<ShowingScreen> OnShowingScreen;

  // Nothing when that screen is already current; else a forward switch.
  void Show(const std::string& screenId);
  // Hides the current screen (noting it on the back stack when going forward) and shows that
  // one. An id no screen has is logged and changes nothing.
  void Show(const std::string& screenId, bool back, bool immediate);
  // Returns to that screen and takes the last entry off the back stack.
  void Back(const std::string& scene);
  // Returns to the home screen and forgets the back stack.
  void Home();
  void ClearBackStack() { backStack.clear(); }
  ui::Screen* GetScreenById(const std::string& id) const;

  std::string CurrentScreenId() const { return currentScreen != nullptr ? currentScreen->id : ""; }
  std::string HomeScreenId() const { return homeScreenId; }
  // The menu is current (the settings popup picks its buttons by it).
  bool MainScreen() const;

 protected:
  // Prepares and hides every screen at once, then shows the home screen at once.
  void Awake() override;
  // Passes the back key to the current screen.
  void Update() override;

 private:
  // The screens' half of a switch: the old one hides, the new one shows, and both events go out.
  void ApplySwitch(ui::Screen* previous, ui::Screen& next, bool back, bool immediate);
};

}  // namespace quadrille
