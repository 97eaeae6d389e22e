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

void FreeGoldPopup::OnShowing(const PopupData&) {
  if (goldText == nullptr || !GameManager::Exists()) return;
  goldText->SetText(freeGoldInfor1 + " " +
                    std::to_string(GameManager::Instance()->GOLD_FREE_WATCH_VIDEO) + " " +
                    freeGoldInfor2);
}

}  // namespace quadrille
