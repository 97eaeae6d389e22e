// Screens by id: start-up, the back stack, the back key, the fade and swipe transitions, and the
// back button that fades with the home screen.
#include "ui/ScreenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/LogCapture.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Timer.h"
#include "scene/UiFactory.h"
#include "ui/ScreenBackButton.h"
#include "ui/UiTestScene.h"

namespace quadrille {
namespace {

using Ids = std::vector<std::string>;
using Kind = TransitionInfo::AnimationType;

// Runs a screen manager over three screens, menu, level and shop, and checks what each switch
// leaves behind: the current id, the back stack, the order of the two events, and the screens'
// alpha, input flags and x position. The fixture wires the scene in its constructor; a test then
// calls Show, Back or Home and steps frames until the transitions have had time to end. The
// recording screens count the calls they get, which tells a test whom the manager addressed.
// Parameterised suites repeat one switch under several transition kinds, and the last fixture adds
// a back button to the level screen.
class RecordingScreen : public ui::Screen {
 public:
  void Initialize() override { ++initialized; }
  void Back() override { ++backs; }
  int initialized = 0;
  int backs = 0;
};

// Shared by shows and hides, so one Settle covers both halves of a switch.
constexpr float kDuration = 0.2f;
// A swiped screen travels one canvas width, so offsets are expected in these units and not in the
// 540 screen pixels.
constexpr float kWidth = 1080;  // the canvas on the 540 × 960 screen

class ScreenManagerTest : public ::testing::Test, public testing::UiTestScene {
 protected:
  ScreenManagerTest() {
    // The manager gets its home id and screen list after AddComponent, so its start-up must not
    // run before the wiring is done; the scope stays open until the constructor ends.
    Engine::ConstructionScope scope(engine);
    canvas = &UiFactory::MakeCanvas("Screens", 0);
    menu = &Make("menu");
    level = &Make("level");
    shop = &Make("shop");
    manager = &GameObject::Create("ScreenManager").AddComponent<ScreenManager>();
    manager->homeScreenId = "menu";
    manager->screens = {menu, level, shop};
    // Both listeners write to one list, which makes the order between the two events testable: a
    // switch from menu to level must add "menu>level" and then "shown level".
    manager->OnSwitchingScreens.push_back([this](const std::string& from, const std::string& to) {
      events.push_back(from + ">" + to);
    });
    manager->OnShowingScreen.push_back(
        [this](const std::string& id) { events.push_back("shown " + id); });
  }

  RecordingScreen& Make(const std::string& id) {
    RecordingScreen& screen = UiFactory::MakeStretched(id, canvas->transform())
                                  .gameObject()
                                  .AddComponent<RecordingScreen>();
    screen.id = id;
    SetTransitions(screen, true, Kind::Fade);
    return screen;
  }

  static void SetTransitions(ui::Screen& screen, bool animate, Kind kind) {
    for (TransitionInfo* info : {&screen.showTransition, &screen.hideTransition}) {
      info->animate = animate;
      info->animationType = kind;
      info->animationDuration = kDuration;
    }
  }
  void SetAll(bool animate, Kind kind) {
    for (ui::Screen* screen : {menu, level, shop})
      SetTransitions(*screen, animate, kind);
  }

  // Waits 0.25 s for a 0.2 s transition; the spare 0.05 s is three frames, so one that starts a
  // frame late has still ended.
  void Settle() { Wait(kDuration + 0.05f); }

  // A screen in the middle of a fade is neither Visible nor Invisible, so the negation of one does
  // not prove the other.
  static bool Visible(ui::Screen& screen) {
    const CanvasGroup& group = screen.GetCanvasGroup();
    return group.alpha == 1 && group.interactable && group.blocksRaycasts;
  }
  static bool Invisible(ui::Screen& screen) {
    const CanvasGroup& group = screen.GetCanvasGroup();
    return group.alpha == 0 && !group.interactable && !group.blocksRaycasts;
  }
  static float X(ui::Screen& screen) {
    return screen.GetComponent<RectTransform>()->anchoredPosition().x;
  }

  Canvas* canvas = nullptr;
  RecordingScreen* menu = nullptr;
  RecordingScreen* level = nullptr;
  RecordingScreen* shop = nullptr;
  ScreenManager* manager = nullptr;
  std::vector<std::string> events;
};

TEST_F(ScreenManagerTest, StartsWithOnlyTheHomeScreenShown) {
  Settle();
  EXPECT_EQ(manager->CurrentScreenId(), "menu");
  EXPECT_TRUE(manager->MainScreen());
  EXPECT_TRUE(manager->backStack.empty());
  EXPECT_TRUE(Visible(*menu));
  EXPECT_TRUE(Invisible(*level));
  EXPECT_TRUE(Invisible(*shop));
  // Hidden screens are initialised at start-up too, not on their first showing.
  for (RecordingScreen* screen : {menu, level, shop})
    EXPECT_EQ(screen->initialized, 1);
}

TEST_F(ScreenManagerTest, ShowingTheCurrentScreenDoesNothing) {
  int transitions = 0;
  // Counting both transitions catches a hide and show of the menu that would end where it began
  // and so leave no trace in its final state.
  menu->hideTransition.onTransition += [&] { ++transitions; };
  menu->showTransition.onTransition += [&] { ++transitions; };
  // Drops whatever start-up recorded, so an empty list speaks for this Show alone.
  events.clear();
  manager->Show("menu");
  EXPECT_EQ(transitions, 0);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(manager->backStack.empty());
}

TEST_F(ScreenManagerTest, AnUnknownScreenIsLoggedAndTheCurrentOneStays) {
  events.clear();
  LogCapture log;
  manager->Show("nope");
  // Comparing the whole list fixes the number of lines and their order as well as their text.
  EXPECT_EQ(log.lines,
            (std::vector<std::pair<LogLevel, std::string>>{
                {LogLevel::Error, "[ScreenTransitionController] No Screen exists with the id nope"},
                {LogLevel::Error,
                 "[ScreenController] Could not find screen with the given screenId: nope"}}));
  EXPECT_EQ(manager->CurrentScreenId(), "menu");
  EXPECT_TRUE(events.empty());
  Settle();
  EXPECT_TRUE(Visible(*menu));
}

TEST_F(ScreenManagerTest, ForwardMovesNoteEachScreenLeftOnceAndRaiseTheirEvents) {
  events.clear();
  manager->Show("level");
  manager->Show("menu");
  manager->Show("level");
  // Leaving the menu a second time adds nothing, since it is already on the stack; noting every
  // departure would give menu, level, menu.
  EXPECT_EQ(manager->backStack, (Ids{"menu", "level"}));
  EXPECT_EQ(events, (Ids{"menu>level", "shown level", "level>menu", "shown menu", "menu>level",
                         "shown level"}));
  EXPECT_FALSE(manager->MainScreen());
}

// Asked for during a frame (here by a delayed task), a switch moves the current screen and the
// back stack at once; the screens' transitions and the events follow at the frame's settle
// point, in the order asked, with what a listener asks for there joining the same pass.
TEST_F(ScreenManagerTest, SwitchesAskedInAFrameSettleInOrderWithinThatFrame) {
  Settle();
  events.clear();
  int shopShows = 0;
  shop->showTransition.onTransition += [&] { ++shopShows; };
  // Reaching the shop sends the player home again.
  manager->OnShowingScreen.push_back([this](const std::string& id) {
    // This runs while the frame's switches are being settled, so the call home is itself a switch
    // asked for during that pass.
    if (id == "shop") manager->Home();
  });
  // With a delay of 0 the task runs inside the next Step, which puts the calls within a frame;
  // made directly from the test, they would raise their events at once.
  Timer::Schedule(*manager, 0, [&] {
    manager->Show("level");
    manager->Show("shop");
    EXPECT_EQ(manager->CurrentScreenId(), "shop");
    EXPECT_EQ(manager->backStack, (Ids{"menu", "level"}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(shopShows, 0);
    manager->Show("shop");  // already the screen the frame settles on: nothing more
  });
  Step();
  // The frame ends on the menu, yet the shop's pair of events is there: switches passed through on
  // the way are carried out, not skipped.
  EXPECT_EQ(events, (Ids{"menu>level", "shown level", "level>shop", "shown shop", "shop>menu",
                         "shown menu"}));
  // The second request for the shop adds no show of its own.
  EXPECT_EQ(shopShows, 1);
  EXPECT_EQ(manager->CurrentScreenId(), "menu");
  EXPECT_TRUE(manager->backStack.empty());
  Settle();
  EXPECT_TRUE(Visible(*menu));
  EXPECT_TRUE(Invisible(*level));
  EXPECT_TRUE(Invisible(*shop));
}

TEST_F(ScreenManagerTest, BackAndHomeWalkTheBackStack) {
  {
    LogCapture log;
    manager->Back("menu");
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "[ScreenController] There is no screen on the back stack to go back to."));
    EXPECT_EQ(manager->CurrentScreenId(), "menu");
  }
  manager->Show("level");
  manager->Show("shop");
  manager->Back("");  // nowhere to go: nothing happens
  EXPECT_EQ(manager->CurrentScreenId(), "shop");
  EXPECT_EQ(manager->backStack, (Ids{"menu", "level"}));

  // The argument names the screen to return to. Level leaves the stack as it becomes current, so
  // menu, level shrinks to menu, and the shop is not pushed.
  manager->Back("level");
  EXPECT_EQ(manager->CurrentScreenId(), "level");
  EXPECT_EQ(manager->backStack, Ids{"menu"});  // going back notes nothing

  manager->Show("shop");
  // The stack holds menu and level again here; Home empties it in one go instead of stepping back
  // to level.
  manager->Home();
  EXPECT_EQ(manager->CurrentScreenId(), "menu");
  EXPECT_TRUE(manager->backStack.empty());
  events.clear();
  manager->Home();  // already home
  EXPECT_TRUE(events.empty());
}

TEST_F(ScreenManagerTest, TheBackKeyGoesToTheCurrentScreenOnly) {
  PressBack();
  EXPECT_EQ(menu->backs, 1);
  // The fade to level takes about twelve frames and the key arrives in the first of them, so the
  // receiver follows the current id and not what is still visible.
  manager->Show("level");
  PressBack();
  Step();  // no key this frame
  EXPECT_EQ(level->backs, 1);
  EXPECT_EQ(menu->backs, 1);
  EXPECT_EQ(shop->backs, 0);
}

// The two screens of a switch from "menu" to "level", forward or back.
struct TransitionCase {
  Kind kind;
  bool back;
  // Zero for a fade, which moves nothing; a forward swipe leaves the old screen at -1080.
  float menuEndX;     // the screen left, once its hide has ended
  float levelStartX;  // the screen shown, on its first frame
};

class ScreenTransition : public ScreenManagerTest,
                         public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(ScreenTransition, StartsOnTheFirstFrameAndLeavesTheOldScreenHidden) {
  const TransitionCase& c = GetParam();
  SetAll(true, c.kind);
  // Lets anything begun at start-up end, so the switch is measured from a menu at rest.
  Settle();
  manager->Show("level", c.back, false);
  // No frame has been stepped yet: Show itself must put both screens in their starting state, or
  // the new one would flash in its final place. A fade starts it transparent; a swipe starts it
  // opaque but one width to the side.
  if (c.kind == Kind::Fade) {
    EXPECT_FLOAT_EQ(menu->GetCanvasGroup().alpha, 1);
    EXPECT_FLOAT_EQ(level->GetCanvasGroup().alpha, 0);
  } else {
    EXPECT_FLOAT_EQ(X(*menu), 0);
    EXPECT_FLOAT_EQ(X(*level), c.levelStartX);
    EXPECT_FLOAT_EQ(level->GetCanvasGroup().alpha, 1);
  }
  Step();
  EXPECT_FALSE(Invisible(*menu));  // still on its way out

  Settle();
  EXPECT_TRUE(Invisible(*menu));
  EXPECT_TRUE(Visible(*level));
  // The old screen is hidden where the swipe left it and is not moved back to 0, so a later show
  // has to set its position.
  EXPECT_FLOAT_EQ(X(*menu), c.menuEndX);
  EXPECT_FLOAT_EQ(X(*level), 0);
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndDirections, ScreenTransition,
    ::testing::Values(TransitionCase{Kind::Fade, false, 0, 0},
                      TransitionCase{Kind::Fade, true, 0, 0},
                      // Forward: in from the right, out to the left; back: the reverse.
                      TransitionCase{Kind::Swipe, false, -kWidth, kWidth},
                      TransitionCase{Kind::Swipe, true, kWidth, -kWidth}),
    [](const ::testing::TestParamInfo<TransitionCase>& p) {
      // GoogleTest needs a distinct name for each case; kind and direction together give, for
      // example, SwipeBack.
      return std::string(p.param.kind == Kind::Fade ? "Fade" : "Swipe") +
             (p.param.back ? "Back" : "Forward");
    });

struct ImmediateCase {
  bool animate;
  Kind kind;
};

std::string ImmediateName(const ::testing::TestParamInfo<ImmediateCase>& p) {
  // Without animation the kind has no effect, so it is left out of the name.
  if (!p.param.animate) return "NotAnimated";
  return p.param.kind == Kind::Fade ? "Fade" : "Swipe";
}

class ScreenImmediate : public ScreenManagerTest,
                        public ::testing::WithParamInterface<ImmediateCase> {};

TEST_P(ScreenImmediate, AnImmediateSwitchHidesTheOldScreenAtOnce) {
  SetAll(GetParam().animate, GetParam().kind);
  manager->Show("level", false, true);
  EXPECT_TRUE(Invisible(*menu));  // before any time has passed
  Step();
  EXPECT_TRUE(Invisible(*menu));
  // One frame is a twelfth of the 0.2 s set on the transition, so a fully visible level here means
  // the duration was passed over.
  EXPECT_TRUE(Visible(*level));
  EXPECT_FLOAT_EQ(X(*level), 0);
}

INSTANTIATE_TEST_SUITE_P(Transitions, ScreenImmediate,
                         ::testing::Values(ImmediateCase{false, Kind::Fade},
                                           ImmediateCase{true, Kind::Fade},
                                           ImmediateCase{true, Kind::Swipe}),
                         ImmediateName);

class ScreenQuickReturn : public ScreenManagerTest,
                          public ::testing::WithParamInterface<ImmediateCase> {};

// Back to a screen before its hide has ended: the old hide must not finish it off.
TEST_P(ScreenQuickReturn, AScreenShownAgainWhileHidingStaysShown) {
  // The hide is a fade in each case; just the show that interrupts it varies.
  SetTransitions(*menu, true, Kind::Fade);
  menu->showTransition.animate = GetParam().animate;
  menu->showTransition.animationType = GetParam().kind;
  Settle();
  manager->Show("level");
  // Two frames are about 0.03 s of the 0.2 s fade, so the menu's hide is still running when Back
  // is called.
  Step(2);
  manager->Back("menu");
  // Runs past the moment at which the interrupted hide would have ended, so a late finish by it
  // would show up below.
  Settle();
  EXPECT_TRUE(Visible(*menu));
  EXPECT_FLOAT_EQ(X(*menu), 0);
  EXPECT_TRUE(Invisible(*level));
}

INSTANTIATE_TEST_SUITE_P(ShowKinds, ScreenQuickReturn,
                         ::testing::Values(ImmediateCase{false, Kind::Fade},
                                           ImmediateCase{true, Kind::Fade},
                                           ImmediateCase{true, Kind::Swipe}),
                         ImmediateName);

TEST_F(ScreenManagerTest, EveryTransitionIsAnnouncedAnimatedOrNot) {
  int shows = 0;
  int hides = 0;
  level->showTransition.onTransition += [&] { ++shows; };
  level->hideTransition.onTransition += [&] { ++hides; };
  manager->Show("level");
  level->showTransition.animate = false;
  level->hideTransition.animate = false;
  manager->Show("menu");
  manager->Show("level");
  // Level is shown once animated and once not, with one unanimated hide in between.
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(hides, 1);
}

// A back button on the "level" screen that returns to the menu.
class ScreenBackButtonTest : public ScreenManagerTest {
 protected:
  ScreenBackButtonTest() {
    Engine::ConstructionScope scope(engine);
    // The button hangs below the level screen, so that screen's own group applies to it as well as
    // the button's.
    Image& image =
        UiFactory::MakeImage("Back", level->transform(), "", {0, 1}, {120, -120}, {130, 130});
    button = &image.gameObject().AddComponent<Button>();
    back = &image.gameObject().AddComponent<ScreenBackButton>();
    back->scene = "menu";
    // Neither 0 nor 1, so the starting alpha cannot be mistaken for the end of a fade.
    back->alphaStart = 0.25f;
  }
  // The fixture adds no CanvasGroup, so this relies on the button's components having brought one.
  float Alpha() const { return back->GetComponent<CanvasGroup>()->alpha; }
  void WaitFade() { Wait(back->fadeDuration + 0.05f); }

  Button* button = nullptr;
  ScreenBackButton* back = nullptr;
};

TEST_F(ScreenBackButtonTest, FadesWithTheHomeScreenAndReturnsAlongTheBackStack) {
  Step();
  EXPECT_FLOAT_EQ(Alpha(), 0.25f);

  manager->Show("level");  // away from home: it comes in
  WaitFade();
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_TRUE(button->interactable);

  manager->Show("shop");  // neither to nor from home: it stays
  manager->Back("level");
  WaitFade();
  EXPECT_FLOAT_EQ(Alpha(), 1);

  Tap(*button->GetComponent<RectTransform>());
  EXPECT_EQ(manager->CurrentScreenId(), "menu");
  EXPECT_TRUE(manager->backStack.empty());
  // Input goes off as the fade begins, before WaitFade, so a second tap during it finds the button
  // disabled.
  EXPECT_FALSE(button->interactable);
  WaitFade();
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

}  // namespace
}  // namespace quadrille
