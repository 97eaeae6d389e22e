#include "screens/GameScreen.h"

#include "gameflow/GameManager.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"

namespace quadrille {

void GameScreen::Hide(bool back, bool immediate) {
  // The screen manager hides every screen when it starts, before any game: GoHome then has
  // nothing to end and does no harm.
  if (GameManager::Exists()) GameManager::Instance()->GoHome();
  ui::Screen::Hide(back, immediate);
}

void GameScreen::Back() {
  // The tutorial leads the player by the hand, and a won level plays its celebration: the back
  // key waits for both.
  if (GameManager* game = GameManager::Instance();
      game != nullptr && (game->TutorialMode() || game->IsWinGameAnimation())) {
    return;
  }
  if (!PopupManager::Exists()) return;
  PopupManager* popups = PopupManager::Instance();
  if (PopupManager::IsPopupOpen()) {
    popups->Hide(false);
  } else {
    popups->Show(PopupIds::SETTING);
  }
}

}  // namespace quadrille
