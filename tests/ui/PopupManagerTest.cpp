// Popups by id: the open list the game pauses on, its order, popups that do not count, the
// back-key close and its flag, the close callback, and the show and hide animations.
#include "ui/PopupManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/LogCapture.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Timer.h"
#include "scene/UiFactory.h"
#include "ui/UiTestScene.h"

namespace quadrille {
namespace {

using Ids = std::vector<std::string>;

class RecordingPopup : public Popup {
 public:
  using Popup::Hide;
  using Popup::OnShowing;

  void Initialize() override { ++initialized; }
  void OnShowing(const PopupData& inData) override {
    ++showings;
    lastIn = inData;
    if (shown != nullptr) shown->push_back(gameObject().name);
    if (onShowing) onShowing();
  }
  void OnShowing(const PopupAction& action) override { lastAction = action; }

  int initialized = 0;
  int showings = 0;
  PopupData lastIn;
  PopupAction lastAction;
  std::vector<std::string>* shown = nullptr;  // the names of the popups, as they show
  std::function<void()> onShowing;
};

constexpr float kAnim = 0.2f;
constexpr Vector2 kPanelRest{0, 100};

class PopupManagerTest : public ::testing::Test, public testing::UiTestScene {
 protected:
  PopupManagerTest() {
    Engine::ConstructionScope scope(engine);
    canvas = &UiFactory::MakeCanvas("Popups", 200);
    a = &Make("a");
    b = &Make("b");
    skip = &Make("skip");
    skip->skipAddPopup = true;
    manager = &GameObject::Create("PopupManager").AddComponent<PopupManager>();
    manager->popupInfos = {{"a", a}, {"b", b}, {"skip", skip}};
  }

  RecordingPopup& Make(const std::string& name) {
    RectTransform& root = UiFactory::MakeStretched(name, canvas->transform());
    RectTransform& panel =
        UiFactory::MakeRect("Panel", root.transform(), {0.5f, 0.5f}, kPanelRest, {600, 400});
    RecordingPopup& popup = root.gameObject().AddComponent<RecordingPopup>();
    popup.animContainer = &panel;
    popup.animDuration = kAnim;
    popup.canBackClosePopup = true;
    root.gameObject().SetActive(false);
    return popup;
  }

  // Lets a show or hide animation run out.
  void Settle() { Wait(kAnim + 0.05f); }

  static float Alpha(const Popup& popup) { return popup.GetComponent<CanvasGroup>()->alpha; }

  Canvas* canvas = nullptr;
  RecordingPopup* a = nullptr;
  RecordingPopup* b = nullptr;
  RecordingPopup* skip = nullptr;
  PopupManager* manager = nullptr;
};

TEST_F(PopupManagerTest, ShowsByIdAndIsClosedAtOnceButFadesOutBeforeSwitchingOff) {
  EXPECT_EQ(a->initialized, 1);
  EXPECT_EQ(b->initialized, 1);

  manager->Show("a", PopupData{std::string("hello")});
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_TRUE(a->isShowing);
  EXPECT_EQ(a->showings, 1);
  EXPECT_EQ(Popup::TextAt(a->lastIn, 0), "hello");
  EXPECT_EQ(manager->PopupOpen, Ids{"a"});
  EXPECT_EQ(manager->activePopups, std::vector<Popup*>{a});
  EXPECT_TRUE(PopupManager::IsPopupOpen());

  Settle();
  a->Hide(false);
  // The game is unpaused while the popup still fades out.
  EXPECT_TRUE(manager->PopupOpen.empty());
  EXPECT_TRUE(manager->activePopups.empty());
  EXPECT_FALSE(PopupManager::IsPopupOpen());
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_TRUE(a->isShowing);

  Settle();
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_FALSE(a->isShowing);
}

// Asked for during a frame (here by a delayed task), a show or a hide changes the open list at
// once, so the pause test answers at once, and reaches the popup itself at the frame's settle
// point: not in the middle of the task.
TEST_F(PopupManagerTest, ASwitchAskedInAFrameCountsAtOnceAndReachesThePopupLater) {
  int closes = 0;
  Timer::Schedule(*manager, 0, [&] {
    manager->Show("a", PopupData{}, [&](bool, const PopupData&) { ++closes; });
    EXPECT_TRUE(PopupManager::IsPopupOpen());
    EXPECT_EQ(manager->LastPopupOpen(), "a");
    EXPECT_EQ(a->showings, 0);
    EXPECT_FALSE(a->gameObject().activeSelf());
  });
  Step();
  EXPECT_EQ(a->showings, 1);
  EXPECT_TRUE(a->isShowing);

  Settle();
  Timer::Schedule(*manager, 0, [&] {
    manager->Hide(false);
    EXPECT_FALSE(PopupManager::IsPopupOpen());
    EXPECT_EQ(closes, 0);
  });
  Step();
  EXPECT_EQ(closes, 1);
  Settle();
  EXPECT_FALSE(a->gameObject().activeSelf());
}

TEST_F(PopupManagerTest, SwitchesRunInTheOrderAskedAndOnesAskedMeanwhileInTheSameFrame) {
  std::vector<std::string> shown;
  for (RecordingPopup* popup : {a, b, skip})
    popup->shown = &shown;
  // Opening "a" opens the one that never pauses, from inside a's own OnShowing.
  a->onShowing = [&] { manager->Show("skip"); };
  Timer::Schedule(*manager, 0, [&] {
    manager->Show("a");
    manager->Show("b");
  });
  Step();
  EXPECT_EQ(shown, (Ids{"a", "b", "skip"}));
  EXPECT_EQ(manager->PopupOpen, (Ids{"a", "b"}));
  EXPECT_EQ(manager->activePopups, (std::vector<Popup*>{a, b, skip}));
  // Shown last, drawn on top.
  EXPECT_EQ(skip->transform().GetSiblingIndex(), canvas->transform().childCount() - 1);
}

TEST_F(PopupManagerTest, AnUnknownIdIsLoggedAndChangesNothing) {
  manager->Show("a");
  int calls = 0;
  LogCapture log;
  manager->Show("nope");
  manager->Show("nope", PopupData{1});
  manager->Show("nope", PopupData{}, [&](bool, const PopupData&) { ++calls; });
  manager->Show("nope", PopupAction([&] { ++calls; }));

  ASSERT_EQ(log.lines.size(), 4u);
  for (const auto& [level, line] : log.lines) {
    EXPECT_EQ(level, LogLevel::Error);
    EXPECT_EQ(line, "[PopupController] Popup with id nope does not exist");
  }
  EXPECT_EQ(manager->PopupOpen, Ids{"a"});
  EXPECT_EQ(manager->activePopups, std::vector<Popup*>{a});
  EXPECT_EQ(calls, 0);
}

TEST_F(PopupManagerTest, ABackKeyCloseOfAnIdWithoutAPopupDropsTheIdAndLogs) {
  manager->PopupOpen = {"a", "ghost"};
  LogCapture log;
  manager->Hide(false);
  EXPECT_EQ(manager->PopupOpen, Ids{"a"});
  EXPECT_TRUE(log.Has(LogLevel::Error, "[PopupController] Popup with id ghost does not exist"));
}

TEST_F(PopupManagerTest, OpenIdsKeepTheirOrderAndTheLastOneIsTheTopPopup) {
  manager->Show("a");
  manager->Show("skip");
  manager->Show("b");
  EXPECT_EQ(manager->PopupOpen, (Ids{"a", "b"}));
  EXPECT_EQ(manager->LastPopupOpen(), "b");
  EXPECT_EQ(manager->activePopups, (std::vector<Popup*>{a, skip, b}));
  // The popup opened last is drawn, and takes the pointer, above the others.
  EXPECT_EQ(b->transform().GetSiblingIndex(), canvas->transform().childCount() - 1);

  Settle();
  manager->Hide(false);
  EXPECT_EQ(manager->PopupOpen, Ids{"a"});
  EXPECT_EQ(manager->LastPopupOpen(), "a");
  EXPECT_EQ(manager->activePopups, (std::vector<Popup*>{a, skip}));
  EXPECT_TRUE(b->isShowing);  // fading out
  EXPECT_FALSE(a->isPlayingAnimation);
}

TEST_F(PopupManagerTest, PopupsOutsideTheOpenListShowWithoutPausing) {
  manager->Show("skip");
  EXPECT_TRUE(skip->isShowing);
  EXPECT_FALSE(PopupManager::IsPopupOpen());
  EXPECT_TRUE(manager->CloseActivePopup());

  // Opened with an action: the popup gets it, and its id is not entered either.
  int actions = 0;
  manager->Show("a", PopupAction([&] { ++actions; }));
  EXPECT_TRUE(a->isShowing);
  EXPECT_FALSE(PopupManager::IsPopupOpen());
  EXPECT_EQ(manager->activePopups, (std::vector<Popup*>{skip, a}));
  ASSERT_TRUE(a->lastAction);
  a->lastAction();
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(a->lastIn.empty());
}

TEST_F(PopupManagerTest, ShowingTwiceShowsOnceButEntersTheIdTwice) {
  manager->Show("a");
  manager->Show("a");
  EXPECT_EQ(a->showings, 1);
  EXPECT_EQ(manager->PopupOpen, (Ids{"a", "a"}));
  Settle();
  // Its own close takes one entry away: the game stays paused.
  a->Hide(false);
  EXPECT_EQ(manager->PopupOpen, Ids{"a"});
  EXPECT_TRUE(PopupManager::IsPopupOpen());

  manager->PopupOpen.clear();
  Settle();
  manager->Show("a");
  manager->Show("a");
  Settle();
  // A back-key close takes one entry, and the popup's close the other.
  manager->Hide(false);
  EXPECT_TRUE(manager->PopupOpen.empty());
  EXPECT_FALSE(PopupManager::IsPopupOpen());
}

struct BackCase {
  bool canBackClosePopup;
  bool skipCanBack;
  bool closes;
};

class PopupBackKeyClose : public PopupManagerTest,
                          public ::testing::WithParamInterface<BackCase> {};

TEST_P(PopupBackKeyClose, ClosesTheTopPopupOnlyWhenAllowed) {
  b->canBackClosePopup = GetParam().canBackClosePopup;
  manager->Show("a");
  manager->Show("b");
  Settle();
  manager->Hide(GetParam().skipCanBack);
  if (GetParam().closes) {
    EXPECT_EQ(manager->PopupOpen, Ids{"a"});
    Settle();
    EXPECT_FALSE(b->isShowing);
  } else {
    EXPECT_EQ(manager->PopupOpen, (Ids{"a", "b"}));
    EXPECT_TRUE(b->isShowing);
  }
  EXPECT_TRUE(a->isShowing);  // only the top popup is ever closed
}

INSTANTIATE_TEST_SUITE_P(Flags, PopupBackKeyClose,
                         ::testing::Values(BackCase{false, false, false},
                                           BackCase{true, false, true},
                                           BackCase{false, true, true}),
                         [](const ::testing::TestParamInfo<BackCase>& p) {
                           return std::string(p.param.canBackClosePopup ? "Allowed" : "Refused") +
                                  (p.param.skipCanBack ? "ButSkipped" : "");
                         });

TEST_F(PopupManagerTest, HideIsIgnoredDuringTheShowAnimationAndRepeatedDuringTheFadeOut) {
  int calls = 0;
  manager->Show("a", PopupData{}, [&](bool, const PopupData&) { ++calls; });
  a->Hide(false);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(manager->PopupOpen, Ids{"a"});

  Settle();
  a->Hide(false);
  EXPECT_EQ(calls, 1);
  Step();
  a->Hide(false);  // fading out: accepted again, and the callback runs again
  EXPECT_EQ(calls, 2);
  Settle();
  a->Hide(false);  // hidden
  EXPECT_EQ(calls, 2);
}

TEST_F(PopupManagerTest, TheLastCallbackGivenIsToldCancelledAndTheDataHandedBack) {
  int firstCalls = 0;
  int calls = 0;
  bool cancelled = false;
  PopupData out;
  manager->Show("a", PopupData{}, [&](bool, const PopupData&) { ++firstCalls; });
  // Shown again while showing: only the stored callback changes.
  manager->Show("a", PopupData{}, [&](bool c, const PopupData& data) {
    ++calls;
    cancelled = c;
    out = data;
  });
  Settle();
  a->Hide(true, PopupData{std::string("picked"), 7}, false);
  Settle();
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(cancelled);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(Popup::TextAt(out, 0), "picked");
  EXPECT_EQ(std::any_cast<int>(out[1]), 7);
}

TEST_F(PopupManagerTest, ThePauseRuleFollowsTheOpenListAlone) {
  manager->Show("a");
  EXPECT_TRUE(PopupManager::IsPopupOpen());
  // A new game forgets the open ids without hiding anything.
  PopupManager::ClearPopup();
  EXPECT_FALSE(PopupManager::IsPopupOpen());
  EXPECT_TRUE(a->isShowing);
  manager->Show("b");
  EXPECT_TRUE(PopupManager::IsPopupOpen());
}

TEST(PopupManagerWithoutScene, NothingIsOpenWithoutAManager) {
  testing::SceneFixture scene;
  EXPECT_FALSE(PopupManager::Exists());
  EXPECT_FALSE(PopupManager::IsPopupOpen());
  PopupManager::ClearPopup();  // harmless
}

TEST_F(PopupManagerTest, EachSceneHasItsOwnManager) {
  manager->Show("a");
  {
    // A second scene, made and gone while this one runs, neither sees nor takes this manager.
    testing::SceneFixture other;
    EXPECT_FALSE(PopupManager::Exists());
    EXPECT_FALSE(PopupManager::IsPopupOpen());
    PopupManager& second = GameObject::Create("PopupManager").AddComponent<PopupManager>();
    EXPECT_EQ(PopupManager::Instance(), &second);
  }
  EXPECT_EQ(PopupManager::Instance(), manager);
  EXPECT_TRUE(PopupManager::IsPopupOpen());
}

TEST_F(PopupManagerTest, APopupSwitchedOffFromOutsideCanBeShownAgain) {
  manager->Show("a");
  Settle();
  a->gameObject().SetActive(false);
  EXPECT_FALSE(a->isShowing);
  manager->Show("a");
  EXPECT_EQ(a->showings, 2);
  EXPECT_TRUE(a->gameObject().activeSelf());
}

// The start of each show animation, and that it ends where the popup stands.
struct AnimCase {
  Popup::AnimType type;
  float startAlpha;
  float startScale;
  Vector2 startOffset;  // of the panel, in canvas units: one screen away for the slides
};

class PopupShowAnimation : public PopupManagerTest,
                           public ::testing::WithParamInterface<AnimCase> {};

TEST_P(PopupShowAnimation, StartsOnTheFirstFrameAndEndsInPlaceAfterItsDuration) {
  const AnimCase& c = GetParam();
  a->animType = c.type;
  manager->Show("a");
  RectTransform& panel = *a->animContainer;
  EXPECT_FLOAT_EQ(Alpha(*a), c.startAlpha);
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, c.startScale);
  EXPECT_FLOAT_EQ(panel.transform().localScale().y, c.startScale);
  EXPECT_NEAR(panel.anchoredPosition().x, kPanelRest.x + c.startOffset.x, 1e-3f);
  EXPECT_NEAR(panel.anchoredPosition().y, kPanelRest.y + c.startOffset.y, 1e-3f);
  EXPECT_TRUE(a->isPlayingAnimation);

  Settle();
  EXPECT_FALSE(a->isPlayingAnimation);
  EXPECT_FLOAT_EQ(Alpha(*a), 1);
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(panel.transform().localScale().y, 1);
  EXPECT_NEAR(panel.anchoredPosition().x, kPanelRest.x, 1e-3f);
  EXPECT_NEAR(panel.anchoredPosition().y, kPanelRest.y, 1e-3f);
}

// The canvas is 1080 × 1920 units on the 540 × 960 screen.
INSTANTIATE_TEST_SUITE_P(Types, PopupShowAnimation,
                         ::testing::Values(AnimCase{Popup::AnimType::Fade, 0, 1, {0, 0}},
                                           AnimCase{Popup::AnimType::Zoom, 0, 0, {0, 0}},
                                           AnimCase{Popup::AnimType::LeftToRight, 1, 1, {-1080, 0}},
                                           AnimCase{Popup::AnimType::RightToLeft, 1, 1, {1080, 0}},
                                           AnimCase{Popup::AnimType::TopToBottom, 1, 1, {0, 1920}},
                                           AnimCase{
                                               Popup::AnimType::BottomToTop, 1, 1, {0, -1920}}));

TEST_F(PopupManagerTest, ASlideAfterAFadeOutShowsThePopupOpaque) {
  a->animType = Popup::AnimType::RightToLeft;
  manager->Show("a");
  Settle();
  a->Hide(false);
  Settle();
  ASSERT_FLOAT_EQ(Alpha(*a), 0);
  manager->Show("a");
  EXPECT_FLOAT_EQ(Alpha(*a), 1);
}

class PopupHideEnd : public PopupManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PopupHideEnd, FadesOutThenLeavesTheObjectAsAsked) {
  const bool visibleObject = GetParam();
  manager->Show("a");
  Settle();
  a->Hide(false, visibleObject);
  EXPECT_FLOAT_EQ(Alpha(*a), 1);  // the fade starts on its first frame
  Settle();
  EXPECT_FLOAT_EQ(Alpha(*a), 0);
  EXPECT_EQ(a->gameObject().activeSelf(), visibleObject);
  EXPECT_FALSE(a->isShowing);
  EXPECT_FALSE(a->isPlayingAnimation);
}

INSTANTIATE_TEST_SUITE_P(VisibleObject, PopupHideEnd, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return std::string(p.param ? "KeptActive" : "SwitchedOff");
                         });

}  // namespace
}  // namespace quadrille
