#include "screens/PlaceholderScreen.h"

#include "engine/Timer.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace quadrille {

void PlaceholderScreen::Back() {
  if (PopupManager::IsPopupOpen()) {
    PopupManager::Instance()->Hide(false);
  } else if (ScreenManager* screens = ScreenManager::Instance()) {
    screens->Show(backScreenId);
  }
  // What the screen had scheduled belongs to the visit that ends here.
  Timer::StopSchedule(*this);
}

}  // namespace quadrille
