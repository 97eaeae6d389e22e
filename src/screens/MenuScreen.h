// The menu screen ("menu"), the home of the game: the next level's name on its play control,
// the challenge, the calendar, the level list and the ranking. The back key closes the top
// popup, and with none open it quits the game. When a game ends (ReturnHome) the header goes
// back to the menu's elements, so nothing of the game's header stays over the screen shown next.
#pragma once

#include "ui/Screen.h"

namespace quadrille {

class Text;

class MenuScreen : public ui::Screen {
 public:
  // How long after the show begins the menu refreshes its header and the next level's name.
  static constexpr float kRefreshDelay = 0.02f;

  Text* lastLevelText = nullptr;  // the next level's name

  // Schedules the refresh, then shows the screen.
  void Show(bool back, bool immediate) override;
  void Back() override;
  // The menu's own back control: closes the top popup, else shows the menu.
  void OnEventBack();
  // Plays the next numbered level (the last one once every level has been won).
  void OnEventPlayLevel();
  // Starts the endless challenge on the 10 x 10 board.
  void OnEventPlayChallenge();
  // The menu's header, and the next level's name.
  void Refresh();
  // Whether the menu is the current screen. Its controls act only then: while it fades out after
  // a press, a second press must not start another game or open another screen.
  bool IsCurrent() const;

 protected:
  // Subscribes to the game manager's ReturnHome.
  void Start() override;

 private:
  void ReturnHome();
  void ShowNextLevelName();
};

}  // namespace quadrille
