#include "ui/GameScreen.h"

#include "gameflow/GameManager.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"

namespace quadrille {

void GameScreen::Back() {
  // The tutorial leads the player by the hand; the back key must not take it away. (The
  // level-complete animation will be a second reason to wait, once levels can be won.)
  if (GameManager* game = GameManager::Instance(); game != nullptr && game->TutorialMode()) return;
  PopupManager* popups = PopupManager::instance;
  if (popups == nullptr) return;
  if (PopupManager::IsPopupOpen()) {
    popups->Hide(false);
  } else {
    popups->Show(PopupIds::SETTING);
  }
}

}  // namespace quadrille
