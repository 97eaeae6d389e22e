/*
 * Recycles a few page objects over all the pages of the level list. The paging view holds a
 * position for each page; PageSlots picks the positions that get an object, and ResetPage moves
 * the objects there and fills them. Initialize must come first, since it makes the objects and
 * subscribes to page changes; the first Show that finds a game manager then creates the positions.
 */
#include "screens/LevelScreen.h"

#include <cmath>

#include "core/ConstValue.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "gameflow/GameManager.h"
#include "screens/LevelPage.h"
#include "ui/PagingScrollView.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {

// With five pages, page 2 gives [2, 1, 3]. At either end the spare object goes two pages away:
// page 0 gives [0, 2, 1], page 4 gives [4, 3, 2].
std::array<int, 3> LevelScreen::PageSlots(int current, int pageCount) {
  const int prev = current - 1 < 0 ? 2 : current - 1;
  const int next = current + 1 < pageCount ? current + 1 : current - 2;
  std::array<int, 3> slots{current, prev, next};
  // A short list has no third (or second) place to fill: those objects rest.
  for (size_t i = 1; i < slots.size(); ++i) {
    // Two objects must not share a position, so a later slot gives way to an earlier one. With two
    // pages, page 0 first yields [0, 2, 1], and the 2 is out of range, leaving [0, -1, 1].
    bool taken = slots[i] < 0 || slots[i] >= pageCount;
    for (size_t j = 0; j < i && !taken; ++j)
      taken = slots[j] == slots[i];
    if (taken) slots[i] = -1;
  }
  return slots;
}

void LevelScreen::Initialize() {
  GameManager* game = GameManager::Instance();
  if (scrollSnapRect == nullptr || game == nullptr) return;
  levelPageContainers = {};
  if (levelPageTemplate) {
    for (int i = 0; i < ConstValue::TOTAL_PAGE; ++i) {
      LevelPage& page = levelPageTemplate(transform());
      page.Initialized();
      levelPageContainers.pages.push_back(&page);
    }
  }
  scrollSnapRect->OnPageChanged.AddListener([this] { ResetPage(); });
}

void LevelScreen::Show(bool back, bool immediate) {
  if (GameManager* game = GameManager::InstanceIfExists()) {
    game->ShowHeader({GameManager::kHeaderSettings, GameManager::kHeaderBack});
    if (scrollSnapRect != nullptr && !pagesMade_) {
      pagesMade_ = true;
      scrollSnapRect->Initialize(game->GetTotalPage());
    }
  }
  ShowCurrentLevelPage();
  ui::Screen::Show(back, immediate);
}

void LevelScreen::Back() {
  if (ScreenManager* screens = ScreenManager::Instance()) screens->Show(ScreenIds::MENU);
}

void LevelScreen::ShowCurrentLevelPage() {
  GameManager* game = GameManager::InstanceIfExists();
  if (scrollSnapRect == nullptr || game == nullptr) return;
  // Held as a double so that the division below keeps its fraction for ceil: 12 gives page 0, 13
  // gives page 1, and 0 gives -1.
  const double lastLevel = game->GetPlayerRecord().Data().lastLevel;
  const int page =
      static_cast<int>(std::ceil(lastLevel / static_cast<double>(ConstValue::LEVELS_ONE_PAGE))) - 1;
  scrollSnapRect->SetPage(page);  // clamped by the view: lastLevel 0 shows the first page
  // Called directly, so the pages are refilled with the latest progress even when the page number
  // stays the same.
  ResetPage();
}

void LevelScreen::ResetPage() {
  GameManager* game = GameManager::InstanceIfExists();
  if (scrollSnapRect == nullptr || game == nullptr) return;
  const std::array<int, 3> slots =
      PageSlots(scrollSnapRect->CurrentPage(), scrollSnapRect->PageCount());
  for (size_t i = 0; i < levelPageContainers.pages.size() && i < slots.size(); ++i) {
    LevelPage& page = *levelPageContainers.pages[i];
    RectTransform* position = scrollSnapRect->GetPage(slots[i]);
    // An object without a position is hidden, or it would stay visible on the page it last filled.
    if (position == nullptr) {
      page.gameObject().SetActive(false);
      continue;
    }
    page.gameObject().SetActive(true);
    page.transform().SetParent(&position->transform(), false);
    if (RectTransform* rect = page.GetComponent<RectTransform>()) {
      // Corner anchors with zero offsets make the page cover its new parent exactly, whatever
      // layout it had before the move.
      rect->SetAnchors({0, 0}, {1, 1});
      rect->SetOffsetMin({0, 0});
      rect->SetOffsetMax({0, 0});
    }
    page.Show(game->GetListLevelPage(slots[i]));
  }
}

}  // namespace quadrille
