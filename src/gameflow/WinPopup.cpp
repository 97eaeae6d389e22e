#include "gameflow/WinPopup.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Timer.h"
#include "engine/Transform.h"
#include "gameflow/AdvertisingService.h"
#include "gameflow/GameManager.h"
#include "levels/DataGameContainer.h"
#include "levels/LevelData.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {
namespace {

int NormalLevelCount() {
  const DataGameContainer* lists = DataGameContainer::InstanceIfExists();
  return lists != nullptr ? static_cast<int>(lists->GetLevelsNormalData().size()) : 0;
}

}  // namespace

void WinPopup::Awake() {
  if (claimButton != nullptr) claimButton->onClick.AddListener([this] { OnEventClaim(); });
}

void WinPopup::OnShowing(const PopupData&) {
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr) return;
  IAdvertisingService& ads = AdvertisingService::Get();
  if (game->GetGameMode() == GameMode::LEVEL) {
    ads.ShowInterstitial(nullptr);
  } else {
    ads.ShowRewardedVideo([](bool) {});
  }
  // Only the gold counter stays, so the reward can be seen arriving.
  game->ShowHeader({GameManager::kHeaderGold});
  claim = false;
  if (goldRewardText != nullptr) {
    goldRewardText->SetText(std::to_string(game->GOLD_LEVEL_COMPLETE_EARN_REWARD));
  }
  // The number of the level just won. lastLevel counts first wins, so it names that level only
  // when the levels are won in order; a level started by its number (from the list, or
  // --start level:N) is named by its own number.
  const LevelData* won = game->GetCurrentLevelData();
  const int level = won != nullptr          ? won->id + 1
                    : game->OutRangeLevel() ? NormalLevelCount()
                                            : game->GetDataInGame().lastLevel;
  if (levelCompleteText != nullptr) levelCompleteText->SetText(game->GetLevelName(level));
}

void WinPopup::OnEventClaim() {
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr) return;
  game->SetWinGameAnimation(false);
  if (claim) return;
  const Vector3 from = goldPoint != nullptr ? goldPoint->position() : transform().position();
  game->EarnRewardGold(game->GOLD_LEVEL_COMPLETE_EARN_REWARD, from, 3);
  claim = true;
  Timer::Schedule(*this, kNextLevelDelay, [this] { MoveOn(); });
}

void WinPopup::MoveOn() {
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr) return;
  if (game->OutRangeLevel()) {
    // Every level is won: back to the menu (leaving the game screen ends play; without screens
    // play ends here).
    if (ScreenManager::Exists()) {
      ScreenManager::Instance()->Show(ScreenIds::MENU);
    } else {
      game->GoHome();
    }
    Hide(false);
    return;
  }
  Hide(false);
  game->SetGameMode(GameMode::LEVEL);
  game->PlayGameLastLevel();
}

}  // namespace quadrille
