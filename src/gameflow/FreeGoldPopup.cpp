/*
 * Passes a press of the watch button to the game manager and closes itself from the other button.
 */
#include "gameflow/FreeGoldPopup.h"

#include "engine/Button.h"
#include "engine/Text.h"
#include "gameflow/GameManager.h"

namespace quadrille {

void FreeGoldPopup::Awake() {
  if (watchButton != nullptr) {
    watchButton->onClick.AddListener([] {
      if (GameManager::Exists()) GameManager::Instance()->OnEventEarnFreeGold();
    });
  }
  if (closeButton != nullptr) closeButton->onClick.AddListener([this] { Hide(true); });
}

// The sentence is composed at each showing, so it follows the language chosen by then.
void FreeGoldPopup::OnShowing(const PopupData&) {
  if (goldText == nullptr || !GameManager::Exists()) return;
  GameManager* game = GameManager::Instance();
  goldText->SetText(game->CurrentLanguageData().FreeGold(game->GOLD_FREE_WATCH_VIDEO));
}

}  // namespace quadrille
