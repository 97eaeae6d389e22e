/*
 * Setup works out a button's state from the saved record and the level's own completion, and
 * stores it only as which of the face objects are active. IsLocked and IsCurrent read those active
 * flags back, and OnEventClicked relies on IsLocked to refuse a tap, so Setup has to run again
 * when progress changes.
 */
#include "screens/LevelItem.h"

#include <string>

#include "core/GameMode.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "gameflow/GameManager.h"
#include "levels/LevelData.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {

void LevelItem::Setup(LevelData& dataObject) {
  GameManager* game = GameManager::InstanceIfExists();
  // Ids count from 0 while the label counts from 1: with lastLevel 4, the button with id 4 is
  // current and reads 5.
  const bool current = game != nullptr && game->GetPlayerRecord().Data().lastLevel == dataObject.id;
  const bool completed = dataObject.IsLevelCompleted();
  const bool locked = !completed && !current;
  if (currentObj != nullptr) currentObj->SetActive(current);
  if (lockedObj != nullptr) lockedObj->SetActive(locked);
  if (completedObj != nullptr) completedObj->SetActive(completed && !current);
  if (levelText != nullptr) {
    levelText->gameObject().SetActive(!locked);
    levelText->SetText(std::to_string(dataObject.id + 1));
  }
  levelData = &dataObject;
}

// With no lock object set, no level counts as locked.
bool LevelItem::IsLocked() const {
  return lockedObj != nullptr && lockedObj->activeSelf();
}

bool LevelItem::IsCurrent() const {
  return currentObj != nullptr && currentObj->activeSelf();
}

void LevelItem::OnEventClicked() {
  if (IsLocked() || levelData == nullptr) return;
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  game->SetGameMode(GameMode::LEVEL);
  game->SetupGame(levelData->id);
  if (ScreenManager* screens = ScreenManager::Instance()) screens->Show(ScreenIds::GAME);
}

}  // namespace quadrille
