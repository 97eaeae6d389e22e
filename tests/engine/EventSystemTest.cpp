// The pointer in the interface: the topmost element takes the press, disabled controls and
// groups swallow or pass it, a click needs the release over the pressed control, and drags go
// to the handler that wants them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfaceScene.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/PointerHandler.h"
#include "engine/UIEvent.h"

namespace quadrille {
namespace {

using testing::PointerDown;
using testing::PointerMove;
using testing::PointerUp;

// No camera and no scaler: canvas units are pixels, and the screen's centre is (270, 480)
// both from the top and from the bottom. Two 200 × 100 buttons overlap at the centre.
class EventSystemTest : public ::testing::Test, public testing::InterfaceScene {
 protected:
  // Returns the same button so that the call can wrap MakeButton. The listener holds the counter
  // by reference, so the counter must live as long as the button can be clicked.
  Button& Counted(Button& button, int& clicks) {
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }
  EventSystem& events() { return engine.eventSystem(); }

  // Bases are built before members, so the scene is ready when this canvas is made. It therefore
  // precedes every canvas a test adds, which the stacking cases rely on.
  Canvas& canvas = MakeCanvas("canvas");
  int bottomClicks = 0;
  int topClicks = 0;
};

enum class Stack { LaterSibling, HigherCanvasMadeFirst, EqualOrderLaterCanvas, ChildOverButton };

struct StackCase {
  // Used both as the suffix of the generated test name, where it must be unique and free of
  // spaces, and as the text printed on failure.
  const char* name;
  Stack stack;
};
void PrintTo(const StackCase& c, std::ostream* os) {
  *os << c.name;
}

class TopmostButton : public EventSystemTest, public ::testing::WithParamInterface<StackCase> {};

// Except in the child case, the bottom button covers x 170 to 370 and the top one 220 to 420, both
// at y 430 to 530. A tap at 270 hits both, and one at 180 just the bottom one.
TEST_P(TopmostButton, TakesTheClickAlone) {
  Button* bottom = nullptr;
  Button* top = nullptr;
  switch (GetParam().stack) {
    case Stack::LaterSibling:
      bottom = &MakeButton("bottom", canvas.transform(), {0, 0}, {200, 100});
      top = &MakeButton("top", canvas.transform(), {50, 0}, {200, 100});
      break;
    // The winning canvas is the older one here, so creation order alone would give the wrong
    // answer; the sorting order has to decide.
    case Stack::HigherCanvasMadeFirst: {
      canvas.sortingOrder = 10;
      top = &MakeButton("top", canvas.transform(), {50, 0}, {200, 100});
      Canvas& lower = MakeCanvas("lower", 0);
      bottom = &MakeButton("bottom", lower.transform(), {0, 0}, {200, 100});
      break;
    }
    // With the sorting order tied, the canvas made later must lie on top.
    case Stack::EqualOrderLaterCanvas: {
      bottom = &MakeButton("bottom", canvas.transform(), {0, 0}, {200, 100});
      Canvas& later = MakeCanvas("later", 0);
      top = &MakeButton("top", later.transform(), {50, 0}, {200, 100});
      break;
    }
    case Stack::ChildOverButton:
      // A label on the button covers the one below; the press walks up to its button.
      bottom = &MakeButton("bottom", canvas.transform(), {0, 0}, {200, 100});
      // This button's own rect is centred at x 570, beyond the 540 pixel screen, so the tap cannot
      // hit it directly. Its label, 250 to the left, covers x 220 to 420, the area of the top
      // button in the other cases.
      top = &MakeButton("top", canvas.transform(), {300, 0}, {10, 10});
      MakeImage("label", top->transform(), {-250, 0}, {200, 100});
      break;
  }
  // Attached after the switch, so that all arrangements count clicks the same way.
  Counted(*bottom, bottomClicks);
  Counted(*top, topClicks);

  Tap(270, 480);
  EXPECT_EQ(topClicks, 1);
  EXPECT_EQ(bottomClicks, 0);
  // Off the top one, over the bottom one only.
  Tap(180, 480);
  EXPECT_EQ(bottomClicks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TopmostButton,
    ::testing::Values(StackCase{"LaterSibling", Stack::LaterSibling},
                      StackCase{"HigherCanvasMadeFirst", Stack::HigherCanvasMadeFirst},
                      StackCase{"EqualOrderLaterCanvas", Stack::EqualOrderLaterCanvas},
                      StackCase{"ChildOverButton", Stack::ChildOverButton}),
    [](const auto& p) { return std::string(p.param.name); });

enum class Gate { ButtonOff, GroupNotInteractable, ButtonComponentDisabled };

struct GateCase {
  const char* name;
  Gate gate;
  // Whether the button should wear disabledColor after the tap; a disabled component is expected
  // not to, although it swallows the press just the same.
  bool showsDisabledTint;
};
void PrintTo(const GateCase& c, std::ostream* os) {
  *os << c.name;
}

class DisabledTop : public EventSystemTest, public ::testing::WithParamInterface<GateCase> {};

// Both buttons fill the same rect, so a press that slipped past the disabled one would show up as
// a click on the bottom one.
TEST_P(DisabledTop, SwallowsThePressWithoutAClick) {
  Counted(MakeButton("bottom", canvas.transform(), {0, 0}, {200, 100}), bottomClicks);
  RectTransform& holder = MakeRect("holder", canvas.transform(), {0, 0}, {200, 100});
  Button& top = Counted(MakeButton("top", holder.transform(), {0, 0}, {200, 100}), topClicks);
  switch (GetParam().gate) {
    case Gate::ButtonOff:
      top.interactable = false;
      break;
    case Gate::GroupNotInteractable:
      // The group sits on the parent, so the button has to take the setting from above it.
      holder.gameObject().AddComponent<CanvasGroup>().interactable = false;
      break;
    case Gate::ButtonComponentDisabled:
      // Only the component goes off. The object stays active and its graphic still catches the
      // pointer.
      top.SetEnabled(false);
      break;
  }
  // Press and release are separate steps so that the held state can be checked in between: the
  // interface owns the press, yet no handler has it.
  Step({PointerDown(270, 480)});
  EXPECT_TRUE(events().pressConsumed());
  EXPECT_TRUE(events().IsPointerOverInterface());
  EXPECT_EQ(events().pressedHandler(), nullptr);
  Step({PointerUp(270, 480)});
  EXPECT_EQ(topClicks, 0);
  EXPECT_EQ(bottomClicks, 0);
  // Comparing the equality with the flag checks both directions: the tint must be there in the
  // first two cases and absent in the third.
  EXPECT_EQ(top.targetGraphic->tint() == top.disabledColor, GetParam().showsDisabledTint);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisabledTop,
    ::testing::Values(GateCase{"ButtonOff", Gate::ButtonOff, true},
                      GateCase{"GroupNotInteractable", Gate::GroupNotInteractable, true},
                      GateCase{"ButtonComponentDisabled", Gate::ButtonComponentDisabled, false}),
    [](const auto& p) { return std::string(p.param.name); });

enum class PassThrough { GroupNotBlocking, ScaledToNothing, NotARaycastTarget };

struct PassCase {
  const char* name;
  PassThrough how;
};
void PrintTo(const PassCase& c, std::ostream* os) {
  *os << c.name;
}

class HiddenTop : public EventSystemTest, public ::testing::WithParamInterface<PassCase> {};

// The popup's order of 10 puts its button above the bottom one, so the bottom click proves that
// the press was let through and not merely that it landed elsewhere.
TEST_P(HiddenTop, LetsThePressThroughToTheOneBelow) {
  Counted(MakeButton("bottom", canvas.transform(), {0, 0}, {200, 100}), bottomClicks);
  Canvas& popup = MakeCanvas("popup", 10);
  RectTransform& holder = MakeRect("holder", popup.transform(), {0, 0}, {200, 100});
  Button& top = Counted(MakeButton("top", holder.transform(), {0, 0}, {200, 100}), topClicks);
  switch (GetParam().how) {
    case PassThrough::GroupNotBlocking:
      holder.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
      break;
    case PassThrough::ScaledToNothing:  // a popup about to zoom in
      // The rect shrinks to a single point at the screen's centre, exactly where the tap lands, so
      // a plain bounds test that counts edges could still report a hit.
      holder.transform().SetLocalScale({0, 0, 1});
      break;
    case PassThrough::NotARaycastTarget:
      top.targetGraphic->raycastTarget = false;
      break;
  }
  Tap(270, 480);
  EXPECT_EQ(bottomClicks, 1);
  EXPECT_EQ(topClicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenTop,
    ::testing::Values(PassCase{"GroupNotBlocking", PassThrough::GroupNotBlocking},
                      PassCase{"ScaledToNothing", PassThrough::ScaledToNothing},
                      PassCase{"NotARaycastTarget", PassThrough::NotARaycastTarget}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(EventSystemTest, FullScreenBlockerPutsThePointerOverTheInterface) {
  Canvas& popup = MakeCanvas("popup", 100);
  RectTransform& blocker = *MakeImage("blocker", popup.transform(), {0, 0}, {0, 0}).rectTransform();
  // With the anchors at opposite corners, the zero size means no difference from the parent, so
  // the image fills the 540 × 960 canvas.
  blocker.SetAnchors({0, 0}, {1, 1});

  // Near the lower-left corner, as event positions count y from the top; a blocker that failed to
  // stretch would miss it.
  Step({PointerDown(5, 950)});
  EXPECT_TRUE(events().pressConsumed());
  EXPECT_TRUE(events().IsPointerOverInterface());
  Step({PointerMove(100, 100)});
  EXPECT_FALSE(events().pressConsumed());  // only on the frame of the press
  EXPECT_TRUE(events().IsPointerOverInterface());
  Step({PointerUp(100, 100)});
  EXPECT_TRUE(events().IsPointerOverInterface());  // the release frame still belongs to it

  // Closed, the board below gets the pointer again: hovering and pressing.
  popup.gameObject().SetActive(false);
  // The pointer still rests at (100, 100). A frame without events is enough for the hover state to
  // notice that the popup has gone.
  Step();
  EXPECT_FALSE(events().IsPointerOverInterface());
  Step({PointerDown(5, 950)});
  EXPECT_FALSE(events().pressConsumed());
  EXPECT_FALSE(events().IsPointerOverInterface());
}

TEST_F(EventSystemTest, PressStartedOnTheBoardStaysOffTheInterface) {
  // Centred at (50, 50) from the top left, so it covers 0 to 100 both ways: the press at the
  // screen's centre misses it and the move to (10, 10) lands on it.
  MakeImage("corner", canvas.transform(), {-220, 430}, {100, 100});
  Step({PointerDown(270, 480)});
  EXPECT_FALSE(events().IsPointerOverInterface());
  Step({PointerMove(10, 10)});  // dragged over the image
  EXPECT_FALSE(events().IsPointerOverInterface());
  Step({PointerUp(10, 10)});
  // The release frame still counts as the board's, so hovering can be seen one frame later at the
  // earliest.
  Step();
  EXPECT_TRUE(events().IsPointerOverInterface());  // now merely hovering over it
}

struct ReleaseCase {
  const char* name;
  std::vector<Vector2> path;  // moves while held, then the release at the last point
  int clicks;
};
void PrintTo(const ReleaseCase& c, std::ostream* os) {
  *os << c.name;
}

class ReleasePlace : public EventSystemTest, public ::testing::WithParamInterface<ReleaseCase> {};

// The button covers x 170 to 370 and y 430 to 530 from the top, the other one y 130 to 230. Thus
// (360, 520) is still on it, (270, 700) is on neither, and (270, 180) is on the other.
TEST_P(ReleasePlace, ClickOnlyWhenReleasedOverThePressedButton) {
  Button& button = Counted(MakeButton("button", canvas.transform(), {0, 0}, {200, 100}), topClicks);
  Counted(MakeButton("other", canvas.transform(), {0, 300}, {200, 100}), bottomClicks);
  Step({PointerDown(270, 480)});
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(button.targetGraphic->tint(), button.pressedColor);
  const std::vector<Vector2>& path = GetParam().path;
  // Stops one short of the end because the last point belongs to the release. A path of one point
  // sends no move at all, so the release event's own position must count. The path must not be
  // empty.
  for (size_t i = 0; i + 1 < path.size(); ++i)
    Step({PointerMove(path[i].x, path[i].y)});
  Step({PointerUp(path.back().x, path.back().y)});
  // In the out-and-back case the pointer leaves by 220 pixels and the click still comes: leaving
  // does not cancel the press, and the place of release decides.
  EXPECT_EQ(topClicks, GetParam().clicks);
  EXPECT_EQ(bottomClicks, 0);
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(button.targetGraphic->tint(), button.normalColor);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleasePlace,
                         ::testing::Values(ReleaseCase{"InPlace", {{270, 480}}, 1},
                                           ReleaseCase{"ElsewhereOnIt", {{360, 520}}, 1},
                                           ReleaseCase{"Outside", {{270, 700}}, 0},
                                           ReleaseCase{"OverAnotherButton", {{270, 180}}, 0},
                                           ReleaseCase{"OutAndBack", {{270, 700}, {270, 480}}, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// A list that scrolls: it wants drags, and holds a button.
class ScrollList : public Component, public PointerHandler {
 public:
  std::vector<std::string> calls;
  Vector2 dragged;

  // Claims drags for the list. The button is a child of it, so a drag that starts on the button
  // has to be passed up to here.
  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEventData&) override { calls.push_back("begin"); }
  void OnDrag(const PointerEventData& data) override {
    calls.push_back("drag");
    // Summing the deltas gives the whole distance however many events the movement is split into.
    dragged += data.delta;
  }
  void OnEndDrag(const PointerEventData&) override { calls.push_back("end"); }
};

TEST_F(EventSystemTest, DragGoesToTheListAndCancelsTheButtonsClick) {
  Image& area = MakeImage("list", canvas.transform(), {0, 0}, {400, 400});
  ScrollList& list = area.gameObject().AddComponent<ScrollList>();
  Button& button = Counted(MakeButton("item", area.transform(), {0, 0}, {200, 100}), topClicks);

  // A wobble under the threshold is still a tap.
  Step({PointerDown(270, 480)});
  // Four pixels each way is about 5.7 in all, too little to start a drag.
  Step({PointerMove(274, 484)});
  Step({PointerUp(274, 484)});
  EXPECT_EQ(topClicks, 1);
  EXPECT_TRUE(list.calls.empty());

  Step({PointerDown(270, 480)});
  Step({PointerMove(270, 500)});  // 20 pixels down the screen: the drag begins
  // The start of the drag takes the press away from the button at once, without waiting for the
  // release.
  EXPECT_FALSE(button.isPressed());
  Step({PointerMove(270, 530)});
  Step();  // held still: no drag event
  Step({PointerUp(270, 530)});
  // Still the one click from the wobble; the release that ends the drag adds none.
  EXPECT_EQ(topClicks, 1);
  // The first long move yields both the begin and a drag, the second move another drag.
  EXPECT_EQ(list.calls, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
  // Moves of 20 and 30 pixels down add up to -50, so the 20 that crossed the threshold are not
  // lost.
  EXPECT_NEAR(list.dragged.y, -50, 1e-4f);  // screen y grows upwards
}

TEST_F(EventSystemTest, ButtonGoneWhilePressedGivesNoClick) {
  Button& button = Counted(MakeButton("button", canvas.transform(), {0, 0}, {200, 100}), topClicks);
  // Pressing closes the popup the button is on.
  button.onPointerDown.AddListener([&button] { button.gameObject().SetActive(false); });
  // The release comes over a button that is no longer active, so the press must not turn into a
  // click.
  Tap(270, 480);
  EXPECT_EQ(topClicks, 0);

  button.gameObject().SetActive(true);
  // Drops the listener that hides the button, so that the second round tests removal of the
  // component alone.
  button.onPointerDown.RemoveAllListeners();
  // The button is removed from inside its own callback, so it has to outlive the call that is
  // running.
  button.onPointerDown.AddListener([&button] { button.gameObject().RemoveComponent(button); });
  Step({PointerDown(270, 480)});
  Step();  // the button is freed at the end of the press frame
  Step({PointerUp(270, 480)});
  // From here on the button reference must not be used, as the component is freed; only the
  // counter and the event system are read.
  EXPECT_EQ(topClicks, 0);
  EXPECT_EQ(events().pressedHandler(), nullptr);
}

// Takes the wheel (and drags, to show that the wheel does not need them).
class WheelTaker : public Component, public PointerHandler {
 public:
  // The opt-in by which the wheel finds this component.
  bool HandlesScroll() const override { return true; }
  void OnScroll(const PointerEventData& data) override {
    turns.push_back(data.scrollDelta);
    at = data.position;
  }
  std::vector<Vector2> turns;
  Vector2 at;
};

TEST_F(EventSystemTest, TheWheelGoesToTheNearestTakerUnderThePointerOnceAFrame) {
  // The list covers x 120 to 420 and y 330 to 630. The pointer is over the row, so the search has
  // to climb from the button to its parent.
  RectTransform& list = MakeRect("list", canvas.transform(), {0, 0}, {300, 300});
  WheelTaker& taker = list.gameObject().AddComponent<WheelTaker>();
  MakeButton("row", list.transform(), {0, 0}, {200, 100});  // the wheel passes the button by
  const PlatformEvent move{PlatformEvent::Type::PointerMove, 270, 480};
  // A wheel event carries the turn in the fields where a move carries its position. The move
  // therefore goes first in the step, to say where the pointer is.
  const PlatformEvent down{PlatformEvent::Type::Wheel, 0, -1};
  Step({move, down, down, {PlatformEvent::Type::Wheel, 0.5f, 0}});
  ASSERT_EQ(taker.turns.size(), 1u);  // the turns of one frame come as one
  // The three turns are added per axis: 0 + 0 + 0.5 across and -1 - 1 + 0 along.
  EXPECT_EQ(taker.turns[0], Vector2(0.5f, -2));
  EXPECT_EQ(taker.at, Vector2(270, 480));

  Step({{PlatformEvent::Type::PointerMove, 10, 10}, down});  // over nothing that takes it
  Step();                                                    // no turn, no call
  EXPECT_EQ(taker.turns.size(), 1u);
}

// Adding and removing during a call behave differently: a listener added waits for the next call,
// while one removed is skipped at once, even in the call under way.
TEST(UIEventTest, ListenersRunInOrderAndMayChangeTheList) {
  UIEvent event;
  std::vector<int> ran;
  event.AddListener([&] { ran.push_back(1); });
  event.AddListener([&] {
    ran.push_back(2);
    event.AddListener([&] { ran.push_back(4); });  // from the next call
  });
  event.AddListener([&] { ran.push_back(3); });
  event.Invoke();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));

  ran.clear();
  // Four listeners are registered by now, counting the one added during the call; the second part
  // needs an empty list.
  event.RemoveAllListeners();
  event.AddListener([&] {
    ran.push_back(1);
    // Removes the running listener as well as the one after it, so the list must bear being
    // emptied from inside a call.
    event.RemoveAllListeners();
  });
  event.AddListener([&] { ran.push_back(2); });
  event.Invoke();
  // Finds no listeners left and does nothing, so the single 1 comes from the first call.
  event.Invoke();
  EXPECT_EQ(ran, (std::vector<int>{1}));
}

}  // namespace
}  // namespace quadrille
