// The recycling list: only the rows in the window have row objects, rows that leave it are
// told and given to the rows that come in, the first, middle and last stretches of the list
// show the right records, expanding a row brings it into view, and drags and the wheel scroll.
#include "ui/ExpandableListHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

#include "engine/Image.h"
#include "engine/InterfaceScene.h"
#include "ui/ScrollView.h"

namespace quadrille {
namespace {

using testing::PointerDown;
using testing::PointerMove;
using testing::PointerUp;

// A row that notes what it is told.
class NotingRow : public Component, public ui::IListItem<int> {
 public:
  void Setup(int& record, bool isExpanded) override {
    shown = record;
    expanded = isExpanded;
    ++setups;
  }
  void Initialize(int&) override { ++initializes; }
  void Collapsed() override { ++collapses; }
  void Removed() override {
    shown = -1;
    ++removals;
  }
  int shown = -1;
  bool expanded = false;
  int setups = 0;
  int initializes = 0;
  int collapses = 0;
  int removals = 0;
};

// No camera: units are pixels. The window is 300 high at the screen's centre (330..630 from the
// top); rows are 100 high, so three rows fill it and a scrolled window touches four.
class ExpandableListHandlerTest : public ::testing::Test, public testing::InterfaceScene {
 protected:
  ExpandableListHandlerTest() : records(30) {
    std::iota(records.begin(), records.end(), 0);
    RectTransform& window = MakeRect("window", canvas.transform(), {0, 0}, {400, 300});
    window.gameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    scroll = &window.gameObject().AddComponent<ui::ScrollView>();
    Step();
    list = std::make_unique<ui::ExpandableListHandler<int>>(
        records,
        [this](Transform& container) {
          RectTransform& rect = MakeRect("row", container, {0, 0}, {0, 100});
          return ui::ExpandableListHandler<int>::Row{&rect,
                                                     &rect.gameObject().AddComponent<NotingRow>()};
        },
        scroll->Content(), *scroll, 0.5f);
    list->Setup();
  }
  NotingRow* RowOf(int index) { return dynamic_cast<NotingRow*>(list->ItemAt(index)); }
  void SettleScroll() {
    for (int i = 0; i < 300 && scroll->IsMoving(); ++i)
      Step();
  }

  Canvas& canvas = MakeCanvas("canvas");
  std::vector<int> records;
  ui::ScrollView* scroll = nullptr;
  std::unique_ptr<ui::ExpandableListHandler<int>> list;
};

struct StretchCase {
  const char* name;
  float offset;
  std::vector<int> shown;
};
void PrintTo(const StretchCase& c, std::ostream* os) {
  *os << c.name;
}

class Stretch : public ExpandableListHandlerTest,
                public ::testing::WithParamInterface<StretchCase> {};

TEST_P(Stretch, ShowsItsRecordsOnRecycledRows) {
  const StretchCase& c = GetParam();
  scroll->ScrollTo(c.offset, 0);
  EXPECT_EQ(list->ShownIndices(), c.shown);
  for (int index : c.shown) {
    ASSERT_NE(RowOf(index), nullptr);
    EXPECT_EQ(RowOf(index)->shown, index);
    EXPECT_FLOAT_EQ(list->RowRectAt(index)->anchoredPosition().y, -100.0f * index);
  }
  // Rows for the window and the one measured at the set-up; none more however far it went.
  EXPECT_LE(list->CreatedRowCount(), 5);
}

INSTANTIATE_TEST_SUITE_P(ExpandableListHandler, Stretch,
                         ::testing::Values(StretchCase{"First", 0, {0, 1, 2}},
                                           StretchCase{"Middle", 1450, {14, 15, 16, 17}},
                                           StretchCase{"Last", 2700, {27, 28, 29}},
                                           StretchCase{"PastTheEndIsTheLast", 9000, {27, 28, 29}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ExpandableListHandlerTest, ARowThatLeavesIsRemovedAndTakesOnTheRecordThatComes) {
  NotingRow* top = RowOf(0);
  ASSERT_NE(top, nullptr);
  scroll->ScrollTo(150, 0);  // row 0 leaves, row 3 comes
  EXPECT_EQ(RowOf(0), nullptr);
  EXPECT_EQ(top->removals, 1);
  EXPECT_EQ(RowOf(3), top);  // the same object
  EXPECT_EQ(top->shown, 3);
  EXPECT_EQ(top->initializes, 2);
  for (int step = 0; step <= 2700; step += 50)
    scroll->ScrollTo(static_cast<float>(step), 0);
  EXPECT_LE(list->CreatedRowCount(), 5);
}

TEST_F(ExpandableListHandlerTest, ExpandingBringsTheRowIntoViewAndCollapsesTheLastOne) {
  list->ExpandListItem(20, 0, true);
  // Row 20's middle (2050) in the window's middle.
  EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 2050 - 150);
  ASSERT_NE(RowOf(20), nullptr);
  EXPECT_TRUE(RowOf(20)->expanded);
  EXPECT_FALSE(RowOf(19)->expanded);
  NotingRow* old = RowOf(20);

  list->ExpandListItem(21, 0, true);
  EXPECT_EQ(old->collapses, 1);
  EXPECT_TRUE(RowOf(21)->expanded);

  list->ExpandListItem(0, 0, false);  // animated: it glides over the expand duration
  Step();
  EXPECT_GT(scroll->ScrollOffset(), 0);
  for (int i = 0; i < 30; ++i)
    Step();
  EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 0);
  EXPECT_TRUE(RowOf(0)->expanded);
  EXPECT_EQ(list->ExpandedIndex(), 0);

  list->ExpandListItem(99, 0, true);  // outside the list: none expanded
  EXPECT_EQ(list->ExpandedIndex(), -1);
  EXPECT_FALSE(RowOf(0)->expanded);
}

TEST_F(ExpandableListHandlerTest, ExtraHeightMovesTheRowsBelowDown) {
  list->ExpandListItem(1, 50, true);
  EXPECT_FLOAT_EQ(scroll->ContentHeight(), 3050);
  scroll->ScrollTo(0, 0);
  EXPECT_FLOAT_EQ(list->RowRectAt(1)->sizeDelta().y, 150);
  EXPECT_FLOAT_EQ(list->RowRectAt(2)->anchoredPosition().y, -250);
  EXPECT_EQ(list->ShownIndices(), (std::vector<int>{0, 1, 2}));
}

TEST_F(ExpandableListHandlerTest, RefreshSetsEveryShownRowUpAgain) {
  records[1] = 100;
  list->Refresh();
  EXPECT_EQ(RowOf(1)->shown, 100);
  EXPECT_EQ(RowOf(0)->setups, 2);
}

TEST_F(ExpandableListHandlerTest, AFlickCoastsAndStopsAtTheEndAndTheWheelScrolls) {
  // Up by 240 pixels in four frames, then let go: it coasts on past the drag.
  Step({PointerDown(270, 600)});
  for (int i = 1; i <= 4; ++i)
    Step({PointerMove(270, 600 - 60.0f * i)});
  Step({PointerUp(270, 360)});
  const float released = scroll->ScrollOffset();
  EXPECT_GE(released, 240);  // the release frame already coasts a little
  SettleScroll();
  EXPECT_GT(scroll->ScrollOffset(), released + 100);
  EXPECT_LE(scroll->ScrollOffset(), scroll->MaxOffset());

  scroll->ScrollTo(0, 0);
  Step({{PlatformEvent::Type::PointerMove, 270, 480}, {PlatformEvent::Type::Wheel, 0, -2}});
  SettleScroll();
  EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 2 * scroll->wheelStep);
  EXPECT_EQ(list->ShownIndices().front(), 3);

  // Pulled past the top and let go, it springs back.
  Step({PointerDown(270, 400)});
  Step({PointerMove(270, 700)});
  for (int i = 0; i < 10; ++i)
    Step();
  Step({PointerUp(270, 700)});
  SettleScroll();
  EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 0);
}

}  // namespace
}  // namespace quadrille
