// The level list in the game's own scene: the three page objects sit on the current page and
// its two neighbours at the first, a middle and the last page; lastLevel chooses the page
// shown; buttons are locked, current or completed and only unlocked ones start their level; a
// swipe recycles the pages; and with every level played the list and the play control go to
// the last level.
#include "screens/LevelScreen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Text.h"
#include "gameflow/GameSceneFixture.h"
#include "levels/DataGameContainer.h"
#include "screens/LevelItem.h"
#include "screens/LevelPage.h"
#include "ui/PagingScrollView.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille::testing {
namespace {

// Checks how the level list serves many pages with three reused page objects. The rule that gives
// each object its page is tested first as a plain table, without a scene. The scene tests then
// open the list through OpenList, which sets the screen and its paging view, and move it by
// SetPage, by a swipe or by lastLevel. They read the result from where the page objects are
// parented and from what their buttons show. Pages hold twelve levels, with ids counted from 0 and
// labels from 1.
TEST(LevelScreenPageSlots, ThreeDistinctPlacesAtEveryPageAndRestingObjectsOnShortLists) {
  struct Case {
    int current, pages;
    // The page for each of the three objects, with -1 for an object that rests. Object 0 takes the
    // current page, and the others take the pages before and after it, as in 5, 4, 6. At an end
    // the object without a neighbour goes one page further inward: page 0 gives 0, 2, 1 and page
    // 10 of 11 gives 10, 9, 8.
    std::array<int, 3> slots;
  };
  const Case cases[] = {
      {0, 11, {0, 2, 1}}, {5, 11, {5, 4, 6}}, {10, 11, {10, 9, 8}}, {0, 3, {0, 2, 1}},
      {2, 3, {2, 1, 0}},  {0, 2, {0, -1, 1}}, {1, 2, {1, 0, -1}},   {0, 1, {0, -1, -1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelScreen::PageSlots(c.current, c.pages), c.slots)
        << "page " << c.current << " of " << c.pages;
  }
}

class LevelScreenTest : public ::testing::Test, public GameScene {
 protected:
  // A returning player at lastLevel, with the given levels completed, on the level list.
  void OpenList(int lastLevel, std::initializer_list<int> completed = {}) {
    // The record has to be in the store before Start, so that the game begins with this lastLevel.
    DataInGame record;
    record.tutorial = false;
    record.lastLevel = lastLevel;
    store.SetString("DataInGame", JsonRecord::ToJson(record));
    Start("challenge");
    // Completions are saved between the start and the show, so the buttons can find them when the
    // list appears.
    for (int id : completed)
      DataGameContainer::Instance()->GetLevelAt(GameMode::LEVEL, id)->SaveLevelComplete();
    ScreenManager::Instance()->Show(ScreenIds::LEVEL_LIST);
    // Lets the show run before the page and its buttons are read.
    StepFrames(30);
    list =
        dynamic_cast<LevelScreen*>(ScreenManager::Instance()->GetScreenById(ScreenIds::LEVEL_LIST));
    ASSERT_NE(list, nullptr);
    view = list->scrollSnapRect;
  }
  int LevelCount() {
    return static_cast<int>(DataGameContainer::Instance()->GetLevelsNormalData().size());
  }
  // The page position a page object lies under.
  int PositionOf(int object) {
    // A page object is moved by giving it another parent, so its position is found by comparing
    // that parent with each page of the view. The result is -1 when it lies under none of them.
    const Transform* parent =
        list->levelPageContainers.pages[static_cast<size_t>(object)]->transform().parent();
    for (int p = 0; p < view->PageCount(); ++p)
      if (parent == &view->GetPage(p)->transform()) return p;
    return -1;
  }
  // The button of a level, on whichever page object shows it.
  LevelItem* ItemOf(int id) {
    for (LevelPage* page : list->levelPageContainers.pages) {
      for (LevelItem* item : page->levelItems) {
        // The active checks pass over buttons hidden on a short page and page objects at rest,
        // which might otherwise match by a level they still hold. The result is null when no
        // visible page shows the level.
        if (item->gameObject().activeSelf() && item->levelData != nullptr &&
            item->levelData->id == id && page->gameObject().activeInHierarchy()) {
          return item;
        }
      }
    }
    return nullptr;
  }
  // A horizontal drag across the middle of the pages, by dx pixels.
  void Swipe(float dx) {
    Vector3 corners[4];
    view->GetComponent<RectTransform>()->GetWorldCorners(corners);
    // The midpoint of two opposite corners is the centre of the view.
    const Vector3 middle = Camera::main()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    // Pointer events count y from the opposite edge of the screen to WorldToScreenPoint, hence the
    // flip.
    const float y = static_cast<float>(engine->screenHeight()) - middle.y;
    // Press, moves and release each get their own frame, so the view sees a real drag. With dx =
    // -200 the moves reach -50, -100, -150 and -200. A negative dx leads to the next page.
    Frame({{PlatformEvent::Type::PointerDown, middle.x, y}});
    for (int i = 1; i <= 4; ++i)
      Frame({{PlatformEvent::Type::PointerMove, middle.x + dx * static_cast<float>(i) / 4, y}});
    Frame({{PlatformEvent::Type::PointerUp, middle.x + dx, y}});
    // The page counts as changed only once the snap has ended, so callers may read CurrentPage
    // straight away.
    RunUntil([this] { return !view->IsSettling(); }, 120);
  }

  LevelScreen* list = nullptr;
  ui::PagingScrollView* view = nullptr;
};

TEST_F(LevelScreenTest, LastLevelChoosesThePageOfTheLastLevelReached) {
  struct Case {
    int lastLevel, page;
  };
  // A lastLevel of 12 still belongs to page 0 and 13 is the first on page 1, so the expected page
  // is (lastLevel - 1) / 12 with 0 staying on page 0. For 25 that gives 24 / 12 = 2.
  for (const Case c : {Case{0, 0}, Case{12, 0}, Case{13, 1}, Case{25, 2}}) {
    OpenList(c.lastLevel);
    EXPECT_EQ(view->CurrentPage(), c.page) << "lastLevel " << c.lastLevel;
    // Rounds up, so a partly filled page counts: 24 levels make 2 pages and 25 make 3.
    EXPECT_EQ(view->PageCount(), (LevelCount() + 11) / 12);
    ScreenManager::Instance()->Show(ScreenIds::MENU);
  }
}

TEST_F(LevelScreenTest, PagesAreRecycledAtTheFirstAMiddleAndTheLastPage) {
  OpenList(0);
  const int last = view->PageCount() - 1;
  // The last case uses last - 2, which needs at least three pages.
  ASSERT_GE(last, 2);
  struct Case {
    int page;
    std::array<int, 3> positions;
  };
  for (const Case c :
       {Case{0, {0, 2, 1}}, Case{4, {4, 3, 5}}, Case{last, {last, last - 1, last - 2}}}) {
    view->SetPage(c.page);
    // Called after SetPage, so the objects are placed around the new current page.
    list->ResetPage();
    for (int object = 0; object < 3; ++object) {
      EXPECT_EQ(PositionOf(object), c.positions[static_cast<size_t>(object)])
          << "page " << c.page << ", object " << object;
      const LevelPage& page = *list->levelPageContainers.pages[static_cast<size_t>(object)];
      ASSERT_FALSE(page.levelDatas.empty());
      // Position 4 starts with id 48 and label 49. The text is compared even where a lock hides
      // the label.
      EXPECT_EQ(page.levelDatas.front()->id, 12 * c.positions[static_cast<size_t>(object)]);
      EXPECT_EQ(page.levelItems.front()->levelText->text(),
                std::to_string(12 * c.positions[static_cast<size_t>(object)] + 1));
    }
  }
}

TEST_F(LevelScreenTest, ASwipeSettlesOnTheNextPageAndRecyclesThePagesAroundIt) {
  OpenList(0);
  Swipe(-200);
  EXPECT_EQ(view->CurrentPage(), 1);
  // Object 0 follows the current page, and the other two take the pages on either side.
  EXPECT_EQ(PositionOf(0), 1);
  EXPECT_EQ(PositionOf(1), 0);
  EXPECT_EQ(PositionOf(2), 2);
  Swipe(200);
  EXPECT_EQ(view->CurrentPage(), 0);
  // Back on the first page there is no left neighbour, so object 2 holds page 1 and object 1 goes
  // to page 2.
  EXPECT_EQ(PositionOf(2), 1);
}

TEST_F(LevelScreenTest, APageWithFewerLevelsHidesTheRestOfItsButtons) {
  OpenList(0);
  LevelPage& page = *list->levelPageContainers.pages[0];
  std::vector<LevelData*> five = DataGameContainer::Instance()->GetListLevelPage(0);
  // Only this local list of pointers is cut, so the container keeps its full page. Buttons 0 to 4
  // must stay and the rest must hide.
  five.resize(5);
  page.Show(five);
  for (size_t i = 0; i < page.levelItems.size(); ++i)
    EXPECT_EQ(page.levelItems[i]->gameObject().activeSelf(), i < 5) << i;
}

TEST_F(LevelScreenTest, ButtonsAreLockedCurrentOrCompletedAndOnlyUnlockedOnesPlay) {
  // Level 3 is the current one and level 4 lies beyond it. Level 5 also lies beyond, yet its saved
  // completion alone is enough to open it.
  OpenList(3, {0, 1, 5});
  struct Case {
    int id;
    bool locked, current, star;
  };
  // 2 was passed without its completion being kept: locked like the levels not reached.
  for (const Case c :
       {Case{0, false, false, true}, Case{1, false, false, true}, Case{2, true, false, false},
        Case{3, false, true, false}, Case{4, true, false, false}, Case{5, false, false, true}}) {
    LevelItem* item = ItemOf(c.id);
    ASSERT_NE(item, nullptr) << c.id;
    EXPECT_EQ(item->IsLocked(), c.locked) << c.id;
    EXPECT_EQ(item->IsCurrent(), c.current) << c.id;
    EXPECT_EQ(item->completedObj->activeSelf(), c.star) << c.id;
    EXPECT_EQ(item->levelText->gameObject().activeSelf(), !c.locked) << c.id;
  }

  Tap(*ItemOf(2)->GetComponent<Button>());
  // Gives a game started by mistake the time to appear before the screen is checked.
  StepFrames(20);
  EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), ScreenIds::LEVEL_LIST);

  Tap(*ItemOf(1)->GetComponent<Button>());
  StepFrames(20);
  EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), ScreenIds::GAME);
  EXPECT_EQ(game().GetGameMode(), GameMode::LEVEL);
  ASSERT_NE(game().GetCurrentLevelData(), nullptr);
  // The tapped level starts, not the current one, which is 3.
  EXPECT_EQ(game().GetCurrentLevelData()->id, 1);
}

TEST_F(LevelScreenTest, WithEveryLevelPlayedTheListAndThePlayControlGoToTheLastLevel) {
  // Opened once only to have the level data loaded and counted.
  OpenList(0);
  const int count = LevelCount();
  ScreenManager::Instance()->Show(ScreenIds::MENU);
  // Ids run from 0 to count - 1, so count points one past the last level. The list must fall back
  // to its last page, and no button may be marked as current.
  OpenList(count);
  EXPECT_EQ(view->CurrentPage(), view->PageCount() - 1);
  for (LevelPage* page : list->levelPageContainers.pages)
    for (LevelItem* item : page->levelItems)
      EXPECT_FALSE(item->IsCurrent());
  EXPECT_TRUE(game().OutRangeLevel());
  // The name stops at the last level's label: id count - 1 is labelled count, and count itself
  // gets the same number instead of one more.
  EXPECT_EQ(game().GetLevelName(count), "Level " + std::to_string(count));
  game().SetGameMode(GameMode::LEVEL);
  game().PlayGameLastLevel();
  ASSERT_NE(game().GetCurrentLevelData(), nullptr);
  // The play control falls back in the same way, to the last real id.
  EXPECT_EQ(game().GetCurrentLevelData()->id, count - 1);
}

TEST_F(LevelScreenTest, TheBackKeyReturnsToTheMenu) {
  OpenList(0);
  Frame({{PlatformEvent::Type::Back}});
  StepFrames(20);
  EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), ScreenIds::MENU);
}

}  // namespace
}  // namespace quadrille::testing
