// The paging scroll view: a swipe settles on a whole page with an eased slide, a fling moves
// one page, the ends hold, the buttons and the wheel move a page, and only a settle that a
// gesture began raises the page-change action (SetPage never does).
#include "ui/PagingScrollView.h"

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/InterfaceScene.h"

namespace quadrille {
namespace {

using testing::PointerDown;
using testing::PointerMove;
using testing::PointerUp;

// No camera: canvas units are pixels. The view is 540 wide across the whole screen, 600 high;
// the buttons sit below it.
class PagingScrollViewTest : public ::testing::Test, public testing::InterfaceScene {
 protected:
  static constexpr float kY = 480;  // the pointer's height, in the middle of the view

  PagingScrollViewTest() {
    RectTransform& viewRect = MakeRect("view", canvas.transform(), {0, 100}, {540, 600});
    viewRect.gameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});  // takes the pointer
    next = &MakeButton("next", canvas.transform(), {200, -400}, {100, 100});
    previous = &MakeButton("previous", canvas.transform(), {-200, -400}, {100, 100});
    dots = &MakeRect("dots", canvas.transform(), {0, -300}, {300, 40});
    view = &viewRect.gameObject().AddComponent<ui::PagingScrollView>();
    view->nextButton = next;
    view->previousButton = previous;
    view->dotContainer = dots;
    view->Initialize(5);
    view->OnPageChanged.AddListener([this] { ++changes; });
    Step();
  }

  // A drag of dx pixels over the given frames, then (after holdFrames still) the release.
  void Drag(float dx, int frames, int holdFrames = 0, float fromX = 400) {
    Step({PointerDown(fromX, kY)});
    for (int i = 1; i <= frames; ++i)
      Step({PointerMove(fromX + dx * static_cast<float>(i) / static_cast<float>(frames), kY)});
    for (int i = 0; i < holdFrames; ++i)
      Step();
    Step({PointerUp(fromX + dx, kY)});
  }
  // Frames until the slide ends; false if it does not end in two seconds.
  bool Settle() {
    for (int i = 0; i < 120 && view->IsSettling(); ++i)
      Step();
    return !view->IsSettling();
  }
  Color DotColor(int i) {
    return dots->transform().GetChild(i)->gameObject().GetComponent<Image>()->color();
  }

  Canvas& canvas = MakeCanvas("canvas");
  ui::PagingScrollView* view = nullptr;
  Button* next = nullptr;
  Button* previous = nullptr;
  RectTransform* dots = nullptr;
  int changes = 0;
};

struct SwipeCase {
  const char* name;
  int startPage;
  float dx;        // pixels; negative goes on to later pages
  int frames;      // over how many frames
  int holdFrames;  // still before the release
  int expectedPage;
};
void PrintTo(const SwipeCase& c, std::ostream* os) {
  *os << c.name;
}

class Swipe : public PagingScrollViewTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipe, SettlesOnAWholePageAndTellsOnce) {
  const SwipeCase& c = GetParam();
  view->SetPage(c.startPage);
  Step();
  Drag(c.dx, c.frames, c.holdFrames);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view->CurrentPage(), c.expectedPage);
  EXPECT_FLOAT_EQ(view->ScrollPosition(), static_cast<float>(c.expectedPage));
  EXPECT_EQ(changes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    PagingScrollView, Swipe,
    ::testing::Values(
        // Slow drags, held before the release, go to the nearest page.
        SwipeCase{"SlowThirdSnapsBack", 1, -180, 30, 10, 1},
        SwipeCase{"SlowTwoThirdsGoesOn", 1, -360, 30, 10, 2},
        SwipeCase{"SlowTwoThirdsBackward", 1, 360, 30, 10, 0},
        // A quick short flick moves one page either way, whatever distance it covered.
        SwipeCase{"FlingForward", 1, -80, 4, 0, 2}, SwipeCase{"FlingBackward", 1, 80, 4, 0, 0},
        // The ends hold: a fling past them settles back on them.
        SwipeCase{"FlingBeforeTheFirst", 0, 200, 4, 0, 0},
        SwipeCase{"FlingAfterTheLast", 4, -200, 4, 0, 4},
        SwipeCase{"SlowPullPastTheLast", 4, -300, 30, 10, 4}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PagingScrollViewTest, TheSlideIsEasedAndThePagesFollowThePointer) {
  Step({PointerDown(400, kY)});
  Step({PointerMove(300, kY)});
  // 100 pixels over the 540-pixel page, the drag threshold's 10 pixels included.
  EXPECT_NEAR(view->ScrollPosition(), 100.0f / 540.0f, 1e-4f);
  EXPECT_EQ(view->CurrentPage(), 0);
  Step({PointerMove(100, kY)});
  for (int i = 0; i < 10; ++i)
    Step();
  Step({PointerUp(100, kY)});
  const float start = view->ScrollPosition();
  Step();
  const float first = view->ScrollPosition() - start;
  Step();
  const float second = view->ScrollPosition() - start - first;
  EXPECT_GT(first, 0);
  EXPECT_LT(second, first);  // eased out: it slows as it arrives
  EXPECT_EQ(changes, 0);     // nothing until it rests
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view->CurrentPage(), 1);
  EXPECT_EQ(changes, 1);
}

TEST_F(PagingScrollViewTest, SetPageJumpsAtOnceClampsAndRaisesNothing) {
  view->SetPage(3);
  EXPECT_FLOAT_EQ(view->ScrollPosition(), 3);
  view->SetPage(-2);
  EXPECT_EQ(view->CurrentPage(), 0);
  view->SetPage(40);
  EXPECT_EQ(view->CurrentPage(), 4);
  for (int i = 0; i < 60; ++i)
    Step();
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(view->IsSettling());
}

TEST_F(PagingScrollViewTest, ButtonsMoveAPageAndStopAtTheEnds) {
  EXPECT_FALSE(previous->interactable);
  Tap(470, 880);  // next
  Tap(470, 880);  // again, during the slide: two pages on
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view->CurrentPage(), 2);
  EXPECT_EQ(changes, 1);

  view->SetPage(4);
  EXPECT_FALSE(next->interactable);
  Tap(470, 880);
  EXPECT_FALSE(view->IsSettling());
  Tap(70, 880);  // previous
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view->CurrentPage(), 3);
  EXPECT_TRUE(next->interactable);
  EXPECT_EQ(changes, 2);
}

TEST_F(PagingScrollViewTest, TheWheelTurnsPagesAndSmallTurnsAddUp) {
  const PlatformEvent over{PlatformEvent::Type::PointerMove, 270, kY};
  Step({over, {PlatformEvent::Type::Wheel, 0, -1}});  // toward the user: on
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view->CurrentPage(), 1);
  for (int i = 0; i < 2; ++i)
    Step({{PlatformEvent::Type::Wheel, 0, 0.4f}});
  EXPECT_FALSE(view->IsSettling());
  Step({{PlatformEvent::Type::Wheel, 0, 0.4f}});  // a trackpad's third small turn: back
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view->CurrentPage(), 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(PagingScrollViewTest, OnlyPagesInTheWindowAreActiveAndTheDotShowsThePage) {
  auto active = [this](int page) { return view->GetPage(page)->gameObject().activeSelf(); };
  EXPECT_EQ(view->GetPage(0)->gameObject().name, "page_1");
  EXPECT_TRUE(active(0));
  EXPECT_FALSE(active(1));
  EXPECT_EQ(DotColor(0), view->dotOnColor);
  EXPECT_EQ(DotColor(1), view->dotOffColor);

  Step({PointerDown(400, kY)});
  Step({PointerMove(200, kY)});  // between pages 0 and 1: both show
  EXPECT_TRUE(active(0));
  EXPECT_TRUE(active(1));
  EXPECT_FALSE(active(2));
  Step();
  Step({PointerUp(200, kY)});
  ASSERT_TRUE(Settle());
  view->SetPage(3);
  Step();
  EXPECT_FALSE(active(0));
  EXPECT_TRUE(active(3));
  EXPECT_EQ(DotColor(3), view->dotOnColor);
  EXPECT_EQ(DotColor(0), view->dotOffColor);
}

TEST_F(PagingScrollViewTest, ManyPagesCloseTheirDotsUpWithinTheirRow) {
  RectTransform& viewRect = MakeRect("long view", canvas.transform(), {0, 0}, {540, 200});
  RectTransform& row = MakeRect("long dots", canvas.transform(), {0, -300}, {300, 40});
  ui::PagingScrollView& longView = viewRect.gameObject().AddComponent<ui::PagingScrollView>();
  longView.dotContainer = &row;
  longView.Initialize(30);
  const auto x = [&row](int i) {
    return row.transform()
        .GetChild(i)
        ->gameObject()
        .GetComponent<RectTransform>()
        ->anchoredPosition()
        .x;
  };
  EXPECT_GE(x(0), -150);
  EXPECT_LE(x(29), 150);
  EXPECT_NEAR(x(1) - x(0), 10, 1e-3);  // 300 units for 30 dots
}

TEST_F(PagingScrollViewTest, ADragThatStartsOnAButtonOfAPageDoesNotPressIt) {
  Button& level = MakeButton("level", view->GetPage(0)->transform(), {0, -100}, {200, 200});
  int clicks = 0;
  level.onClick.AddListener([&clicks] { ++clicks; });
  Step();
  Drag(-300, 10, 5, 300);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(view->CurrentPage(), 1);
  view->SetPage(0);
  Step();
  Tap(270, kY);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace quadrille
