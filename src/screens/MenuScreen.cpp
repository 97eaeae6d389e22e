#include "screens/MenuScreen.h"

#include "engine/Application.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {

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
