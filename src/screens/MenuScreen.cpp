/*
 * Keeps the menu's header and next-level label in step with the game, and starts games from its
 * controls. Start subscribes to the game manager's events, while Show sets a short timer for
 * Refresh and lets the base class run the transition. Both play controls check IsCurrent, set the
 * game mode, switch to the game screen and only then start the game.
 */
#include "screens/MenuScreen.h"

#include "engine/Application.h"
#include "engine/Text.h"
#include "engine/Timer.h"
#include "gameflow/GameManager.h"
#include "levels/DataGameContainer.h"
#include "playfield/BoardContainer.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {
namespace {

void ShowMenuHeader(GameManager& game) {
  // The gold, the settings and the gift bar.
  game.ShowHeader(
      {GameManager::kHeaderGold, GameManager::kHeaderSettings, GameManager::kHeaderGift});
}

}  // namespace

void MenuScreen::Start() {
  // Without a game manager at this point nothing is subscribed, and the label then changes only
  // through Refresh.
  if (!GameManager::Exists()) return;
  GameManager& game = *GameManager::Instance();
  game.ReturnHome += [this] { ReturnHome(); };
  // The next level's name is composed from the current language's word, hidden or not.
  game.ChangeLanguage += [this] { ShowNextLevelName(); };
}

// Runs only as a handler of the game manager's own event, so the instance is used without a null
// check.
void MenuScreen::ReturnHome() {
  ShowMenuHeader(*GameManager::Instance());
}

void MenuScreen::Show(bool back, bool immediate) {
  Timer::Schedule(*this, kRefreshDelay, [this] {
    // A game started in the meantime (the command line's, in the very first frame) owns the
    // header now.
    if (IsCurrent()) Refresh();
  });
  ui::Screen::Show(back, immediate);
}

void MenuScreen::Refresh() {
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr) return;
  ShowMenuHeader(*game);
  // Cleared on each refresh, so the level-test setting does not outlast a return to the menu.
  game->SetLevelTest(false);
  ShowNextLevelName();
}

void MenuScreen::ShowNextLevelName() {
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr) return;
  const DataGameContainer* lists = DataGameContainer::InstanceIfExists();
  const int levels = lists != nullptr ? static_cast<int>(lists->GetLevelsNormalData().size()) : 0;
  // lastLevel counts from 0 and the number shown from 1, so lastLevel 4 gives 5. Once the player
  // is past the end, the count of levels is used instead: with 100 levels it stays at 100. Without
  // the level lists that count is 0.
  const int next = game->OutRangeLevel() ? levels : game->GetDataInGame().lastLevel + 1;
  if (lastLevelText != nullptr) lastLevelText->SetText(game->GetLevelName(next));
}

bool MenuScreen::IsCurrent() const {
  ScreenManager* screens = ScreenManager::InstanceIfExists();
  // With no screen manager to ask, the menu counts as current, so its refresh and play controls
  // still work.
  return screens == nullptr || screens->CurrentScreenId() == id;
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

void MenuScreen::OnEventPlayLevel() {
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr || !IsCurrent()) return;
  // The mode is set before the game starts, as a challenge played earlier may have left the other
  // one in place.
  game->SetGameMode(GameMode::LEVEL);
  if (ScreenManager* screens = ScreenManager::InstanceIfExists()) screens->Show(ScreenIds::GAME);
  game->PlayGameLastLevel();
}

void MenuScreen::OnEventPlayChallenge() {
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr || !IsCurrent()) return;
  game->SetGameMode(GameMode::CHALLENGE);
  game->SetBoardType(BoardType::Classic_10x10);
  const auto& boards = game->GetBoardPlaying();
  const auto type = static_cast<size_t>(BoardType::Classic_10x10);
  // The board type doubles as the index into the board list. If the list is too short or the entry
  // is null, only this activation is skipped; the screen switch and the game's start still follow.
  if (type < boards.size() && boards[type] != nullptr) boards[type]->gameObject().SetActive(true);
  if (ScreenManager* screens = ScreenManager::InstanceIfExists()) screens->Show(ScreenIds::GAME);
  game->SetupGame(0);
}

}  // namespace quadrille
