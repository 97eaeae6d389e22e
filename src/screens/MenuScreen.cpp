#include "screens/MenuScreen.h"

#include "engine/Application.h"
#include "gameflow/GameManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {

void MenuScreen::Start() {
  if (GameManager::Exists()) GameManager::Instance()->ReturnHome += [this] { ReturnHome(); };
}

void MenuScreen::ReturnHome() {
  // The gold, the settings and the gift bar, as on the menu.
  GameManager::Instance()->ShowHeader(
      {GameManager::kHeaderGold, GameManager::kHeaderSettings, GameManager::kHeaderGift});
}

void MenuScreen::Back() {
  if (PopupManager::IsPopupOpen()) {
    PopupManager::Instance()->Hide(false);
    return;
  }
  Application::Quit();
}

void MenuScreen::OnEventBack() {
  if (PopupManager::IsPopupOpen()) {
    PopupManager::Instance()->Hide(false);
    return;
  }
  if (ScreenManager* screens = ScreenManager::Instance()) screens->Show(ScreenIds::MENU);
}

}  // namespace quadrille
