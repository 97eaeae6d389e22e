// The interface played with keys: Tab and the arrows move the focus between the buttons a press
// could reach, Confirm presses the focused one as a tap would, a key cursor takes the keys while
// no button is focused, and the focus is framed until the pointer is used again.
#include "engine/FocusNavigator.h"

#include <gtest/gtest.h>

#include "InterfaceScene.h"
#include "engine/CanvasGroup.h"
#include "engine/IKeyCursor.h"

namespace quadrille {
namespace {

PlatformEvent KeyDown(PlayKey key) {
  PlatformEvent event;
  event.type = PlatformEvent::Type::KeyDown;
  event.key = key;
  return event;
}

// No camera and no scaler: canvas units are pixels, the screen's centre is (270, 480).
class FocusNavigatorTest : public ::testing::Test, public testing::InterfaceScene {
 protected:
  void Press(PlayKey key) { Step({KeyDown(key)}); }
  FocusNavigator& focus() { return engine.focusNavigator(); }
  Button& Counted(Button& button, int& clicks) {
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }

  Canvas& canvas = MakeCanvas("canvas");
};

TEST_F(FocusNavigatorTest, TabFollowsReadingOrderAndArrowsGoToTheNearestButtonAhead) {
  Button& topLeft = MakeButton("topLeft", canvas.transform(), {-150, 200}, {100, 60});
  Button& topRight = MakeButton("topRight", canvas.transform(), {150, 210}, {100, 60});
  Button& below = MakeButton("below", canvas.transform(), {60, -200}, {100, 60});
  Step();

  const struct {
    PlayKey key;
    Button* focused;
  } steps[] = {
      {PlayKey::Next, &topLeft},   {PlayKey::Next, &topRight},  // one row, left to right
      {PlayKey::Next, &below},     {PlayKey::Next, &topLeft},   // round again
      {PlayKey::Previous, &below}, {PlayKey::Up, &topRight},    // straight ahead wins
      {PlayKey::Left, &topLeft},   {PlayKey::Down, &below},
      {PlayKey::Down, &below},  // nothing below: it stays
  };
  for (const auto& step : steps) {
    Press(step.key);
    EXPECT_EQ(focus().focused(), step.focused) << "after key " << static_cast<int>(step.key);
  }
}

TEST_F(FocusNavigatorTest, ConfirmPressesTheFocusedButtonOnceAsATapWould) {
  int clicks = 0;
  int downs = 0;
  Button& button = Counted(MakeButton("button", canvas.transform(), {0, 0}, {200, 100}), clicks);
  button.onPointerDown.AddListener([&downs] { ++downs; });
  Step();
  // With nothing focused the first Confirm only shows where the focus is.
  Press(PlayKey::Confirm);
  EXPECT_EQ(focus().focused(), &button);
  EXPECT_EQ(clicks, 0);
  Press(PlayKey::Confirm);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downs, 1);
  EXPECT_FALSE(button.isPressed()) << "the press was let go again";
}

// However a button is kept from the pointer (a popup over it, a popup still zooming in from
// nothing, switched off, in a group switched off), the keys cannot reach it either; once the
// pointer could, the key presses it.
enum class Hide { UnderAPopup, ZoomingFromNothing, NotInteractable, GroupSwitchedOff };

struct HideCase {
  const char* name;
  Hide hide;
};
void PrintTo(const HideCase& c, std::ostream* os) {
  *os << c.name;
}

class KeptFromThePointer : public FocusNavigatorTest,
                           public ::testing::WithParamInterface<HideCase> {};

TEST_P(KeptFromThePointer, IsKeptFromTheKeys) {
  int clicks = 0;
  RectTransform& panel = MakeRect("panel", canvas.transform(), {0, -100}, {300, 200});
  Button& hidden = Counted(MakeButton("hidden", panel.transform(), {0, 0}, {200, 100}), clicks);
  Transform* freeParent = &canvas.transform();
  GameObject* popup = nullptr;
  switch (GetParam().hide) {
    case Hide::UnderAPopup: {
      Canvas& over = MakeCanvas("popup", 10);
      popup = &over.gameObject();
      MakeImage("blocker", over.transform(), {0, 0}, {540, 960});
      freeParent = &over.transform();
      break;
    }
    case Hide::ZoomingFromNothing:
      panel.transform().SetLocalScale({0, 0, 1});
      break;
    case Hide::NotInteractable:
      hidden.interactable = false;
      break;
    case Hide::GroupSwitchedOff:
      panel.gameObject().AddComponent<CanvasGroup>().interactable = false;
      break;
  }
  Button& free = MakeButton("free", *freeParent, {0, 300}, {200, 100});
  Step();

  Press(PlayKey::Next);
  EXPECT_EQ(focus().focused(), &free);
  Press(PlayKey::Next);
  EXPECT_EQ(focus().focused(), &free) << "the kept button is not on the way";
  focus().Focus(&hidden);
  Step({{KeyDown(PlayKey::Confirm)}});
  EXPECT_EQ(clicks, 0);

  switch (GetParam().hide) {
    case Hide::UnderAPopup:
      popup->SetActive(false);
      break;
    case Hide::ZoomingFromNothing:
      panel.transform().SetLocalScale({1, 1, 1});
      break;
    case Hide::NotInteractable:
      hidden.interactable = true;
      break;
    case Hide::GroupSwitchedOff:
      panel.gameObject().GetComponent<CanvasGroup>()->interactable = true;
      break;
  }
  Step();
  focus().Focus(&hidden);
  Press(PlayKey::Confirm);
  EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(FocusNavigator, KeptFromThePointer,
                         ::testing::Values(HideCase{"UnderAPopup", Hide::UnderAPopup},
                                           HideCase{"ZoomingFromNothing", Hide::ZoomingFromNothing},
                                           HideCase{"NotInteractable", Hide::NotInteractable},
                                           HideCase{"GroupSwitchedOff", Hide::GroupSwitchedOff}),
                         [](const auto& param) { return std::string(param.param.name); });

class RecordingCursor : public IKeyCursor {
 public:
  bool wants = true;
  bool holding = false;
  bool answersBack = true;
  std::vector<std::pair<int, int>> moves;
  int confirms = 0, rotations = 0, backs = 0, removals = 0;

  bool WantsKeys() const override { return wants; }
  bool Holding() const override { return holding; }
  void MoveCursor(int dx, int dy, bool) override { moves.emplace_back(dx, dy); }
  void ConfirmCursor(bool) override { ++confirms; }
  void RotateCursor() override { ++rotations; }
  bool BackCursor() override {
    ++backs;
    return answersBack;
  }
  void ControllerRemoved() override { ++removals; }
  bool CursorFrame(Rect&) const override { return false; }
};

TEST_F(FocusNavigatorTest, AKeyCursorTakesTheKeysWhileNoButtonIsFocused) {
  int clicks = 0;
  Button& button = Counted(MakeButton("button", canvas.transform(), {0, 300}, {200, 100}), clicks);
  RecordingCursor cursor;
  focus().SetCursor(&cursor);
  Step();

  Press(PlayKey::Left);
  Press(PlayKey::Confirm);
  Press(PlayKey::Rotate);
  EXPECT_EQ(cursor.moves, (std::vector<std::pair<int, int>>{{-1, 0}}));
  EXPECT_EQ(cursor.confirms, 1);
  EXPECT_EQ(cursor.rotations, 1);
  // A hand that holds a piece cannot press a button: Tab waits.
  cursor.holding = true;
  Press(PlayKey::Next);
  EXPECT_EQ(focus().focused(), nullptr);
  cursor.holding = false;
  // Tab leaves the cursor for the buttons, and past the last one comes back to it.
  Press(PlayKey::Next);
  EXPECT_EQ(focus().focused(), &button);
  Press(PlayKey::Left);
  Press(PlayKey::Confirm);
  EXPECT_EQ(cursor.moves.size(), 1u);
  EXPECT_EQ(clicks, 1);
  Press(PlayKey::Next);
  EXPECT_EQ(focus().focused(), nullptr);
  Press(PlayKey::Up);
  EXPECT_EQ(cursor.moves.back(), std::make_pair(0, 1));

  // A back press the cursor answers (it put a piece back) reaches nothing else.
  Step({{PlatformEvent::Type::Back}});
  EXPECT_EQ(cursor.backs, 1);
  EXPECT_FALSE(engine.input().backPressed());
  cursor.answersBack = false;
  Step({{PlatformEvent::Type::Back}});
  EXPECT_TRUE(engine.input().backPressed());
  Step({{PlatformEvent::Type::ControllerRemoved}});
  EXPECT_EQ(cursor.removals, 1);

  // A cursor that does not want the keys now (a popup over the game) leaves them to buttons.
  cursor.wants = false;
  Press(PlayKey::Down);
  EXPECT_EQ(cursor.moves.size(), 2u);
  EXPECT_EQ(focus().focused(), &button);
  focus().ClearCursor(&cursor);
}

TEST_F(FocusNavigatorTest, TheFocusIsFramedUntilThePointerIsUsedAgain) {
  MakeButton("button", canvas.transform(), {0, 0}, {200, 100});  // pixels 170..370, 430..530
  auto drawnBox = [this] {
    const DrawList& list = Draw();
    return testing::BoxOf(list, list.commands.back());
  };
  Step();
  const testing::PixelBox plain = drawnBox();
  Press(PlayKey::Next);
  const testing::PixelBox framed = drawnBox();
  EXPECT_LT(framed.left, plain.left - 2);
  EXPECT_LT(framed.top, plain.top - 2);
  EXPECT_GT(framed.right, plain.right + 2);
  EXPECT_GT(framed.bottom, plain.bottom + 2);
  Tap(20, 20);  // nowhere near
  const testing::PixelBox after = drawnBox();
  EXPECT_FLOAT_EQ(after.left, plain.left);
  EXPECT_FLOAT_EQ(after.right, plain.right);
}

}  // namespace
}  // namespace quadrille
