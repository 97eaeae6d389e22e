// The level list: every numbered level on pages of twelve that the player swipes through. Only
// three page objects exist; after every settle they move to the current page and its two
// neighbours (ResetPage), so a swipe always lands on a page already filled.
#pragma once

#include <array>
#include <functional>

#include "screens/LevelPageContainer.h"
#include "ui/Screen.h"

namespace quadrille {

class LevelPage;
class Transform;

namespace ui {
class PagingScrollView;
}

class LevelScreen : public ui::Screen {
 public:
  // Set with the scene.
  ui::PagingScrollView* scrollSnapRect = nullptr;
  std::function<LevelPage&(Transform& parent)> levelPageTemplate;  // makes one page object

  LevelPageContainer levelPageContainers;

  // Once: the three page objects, and ResetPage on every settle.
  void Initialize() override;
  // The header's settings and back; the first time, the page positions and dots for every page
  // (the level list is read then, not while the game starts); the page of the last level
  // reached, then the transition.
  void Show(bool back, bool immediate) override;
  // Shows the menu.
  void Back() override;
  // Jumps (without a slide) to the page of level lastLevel - 1, the last one reached before the
  // current one (page 0 for lastLevel 0), then recycles the pages around it.
  void ShowCurrentLevelPage();
  // Page object 0 to the current page c, 1 to the page before (2 on the first page), 2 to the
  // page after (c - 2 on the last page); each shows its page's levels.
  void ResetPage();

  // The page positions of the three page objects for current page c of P: [c, prev, next].
  // With fewer than three pages, a slot with no page of its own is -1 (its object is put away).
  static std::array<int, 3> PageSlots(int current, int pageCount);

 private:
  bool pagesMade_ = false;
};

}  // namespace quadrille
