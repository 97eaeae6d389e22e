// The built screens and popups as the player meets them: the menu's Play button, the back key
// on each screen (popups first), the calendar's back button, and the message popup's buttons.
#include "scene/ScreenBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "core/LogCapture.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "gameflow/GameManager.h"
#include "ui/MessagePopup.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"
#include "ui/UiTestScene.h"

namespace quadrille {
namespace {

// Builds the real screens and popups without loading a whole game and works them as a player
// would. The constructor makes the game manager, the screens and the popups, and each test shows
// something, settles, presses a key or a button, settles again and asks the managers what is open.
// Two derived fixtures run the same steps over tables of cases, one for the back key and one for
// the message popup's buttons. Settling between the steps matters, since screens and popups change
// through animations.
class ScreenBuilderTest : public ::testing::Test, public testing::UiTestScene {
 protected:
  ScreenBuilderTest() {
    // Covers the rest of the constructor, so all the objects below are created within this
    // engine's construction scope. The game manager comes first and so exists while the screens
    // and popups are built.
    Engine::ConstructionScope scope(engine);
    game = &GameObject::Create("GameManager").AddComponent<GameManager>();
    screens = ScreenBuilder::BuildScreens();
    popups = &ScreenBuilder::BuildPopups();
    // Null if the popup is absent or of another type. The first test asserts that it is not, and
    // the others use it directly.
    message = dynamic_cast<MessagePopup*>(popups->GetPopupById(PopupIds::MESSAGE));
  }

  // Long enough for any screen or popup animation of the scene.
  void Settle() { Wait(0.5f); }
  // The name must belong to an object under the screen that has a RectTransform, as the result is
  // dereferenced without a check.
  RectTransform& Part(ui::Screen& screen, const std::string& name) {
    return *screen.gameObject().Find(name)->gameObject().GetComponent<RectTransform>();
  }
  static RectTransform& RectOf(Button& button) { return *button.GetComponent<RectTransform>(); }

  GameManager* game = nullptr;
  ScreenSet screens;
  PopupManager* popups = nullptr;
  MessagePopup* message = nullptr;
};

TEST_F(ScreenBuilderTest, TheMenuIsHomeAndItsPlayButtonLeadsToTheGame) {
  Settle();
  ASSERT_NE(message, nullptr);
  // The menu is current although no test code has shown a screen yet.
  EXPECT_EQ(screens.manager->CurrentScreenId(), ScreenIds::MENU);
  EXPECT_EQ(screens.manager->HomeScreenId(), ScreenIds::MENU);
  EXPECT_EQ(screens.manager->GetScreenById(ScreenIds::GAME), screens.game);
  EXPECT_EQ(screens.manager->GetScreenById(ScreenIds::CALENDAR), screens.calendar);
  Tap(Part(*screens.menu, "Play"));
  // The current screen is read without settling first, as the id changes before the animations are
  // over.
  EXPECT_EQ(screens.manager->CurrentScreenId(), ScreenIds::GAME);
  EXPECT_EQ(game->GetGameMode(), GameMode::LEVEL);
}

// The back key on each screen, with or without a popup open.
struct BackCase {
  // The first three fields and winCelebration set the scene up, and the others say what the key
  // must lead to.
  const char* screen;
  bool popupOpen;
  bool tutorial;
  // Whether the key asks the engine to quit, expected only on the menu with no popup open.
  bool quits;
  const char* screenAfter;
  bool opensSettings;
  // Has a default so that only the row about a celebration needs to name it.
  bool winCelebration = false;  // a won level's celebration plays
};

class ScreenBackKey : public ScreenBuilderTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(ScreenBackKey, ClosesTheTopPopupFirstElseFollowsTheScreensRule) {
  const BackCase& c = GetParam();
  // Both flags are set before the screen is shown and the key pressed, since the key's effect
  // depends on them.
  game->GetDataInGame().tutorial = c.tutorial;
  game->SetWinGameAnimation(c.winCelebration);
  screens.manager->Show(c.screen);
  if (c.popupOpen) popups->Show(PopupIds::MESSAGE, PopupData{std::string("T"), std::string("M")});
  Settle();
  // Starts after the popup has opened, so only messages caused by the key are captured.
  LogCapture log;
  PressBack();
  Settle();
  EXPECT_EQ(engine.quitRequested, c.quits);
  EXPECT_EQ(screens.manager->CurrentScreenId(), c.screenAfter);
  // The popup is closed by the back key, except where the tutorial holds the key.
  EXPECT_EQ(message->isShowing, c.popupOpen && c.tutorial);
  EXPECT_EQ(popups->GetPopupById(PopupIds::SETTING)->isShowing, c.opensSettings);
  // A popup may be left open for two reasons only: the tutorial kept the message open, or the key
  // opened the settings.
  EXPECT_EQ(PopupManager::IsPopupOpen(), (c.popupOpen && c.tutorial) || c.opensSettings);
  // Going back from the game opens the settings, so the popup must have been built and registered
  // under its id.
  EXPECT_FALSE(log.Has(LogLevel::Error, "[PopupController] Popup with id setting does not exist"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenBackKey,
    ::testing::Values(BackCase{ScreenIds::MENU, false, false, true, ScreenIds::MENU, false},
                      BackCase{ScreenIds::MENU, true, false, false, ScreenIds::MENU, false},
                      BackCase{ScreenIds::GAME, false, false, false, ScreenIds::GAME, true},
                      BackCase{ScreenIds::GAME, true, false, false, ScreenIds::GAME, false},
                      // The first level's tutorial: the key is ignored, popup or not.
                      BackCase{ScreenIds::GAME, true, true, false, ScreenIds::GAME, false},
                      BackCase{ScreenIds::GAME, false, true, false, ScreenIds::GAME, false},
                      // A win's celebration: the key waits for it too.
                      BackCase{ScreenIds::GAME, false, false, false, ScreenIds::GAME, false, true},
                      BackCase{ScreenIds::CALENDAR, false, false, false, ScreenIds::MENU, false},
                      BackCase{ScreenIds::CALENDAR, true, false, false, ScreenIds::CALENDAR,
                               false}),
    [](const ::testing::TestParamInfo<BackCase>& p) {
      // The test framework needs a unique name for each case, made of letters, digits and
      // underscores. The screen id and the flags that are set supply it, so a new row with the
      // same screen and flags as an existing one would clash.
      return std::string(p.param.screen) + (p.param.popupOpen ? "WithPopup" : "") +
             (p.param.tutorial ? "InTutorial" : "") +
             (p.param.winCelebration ? "InWinCelebration" : "");
    });

TEST_F(ScreenBuilderTest, TheCalendarsBackKeyReturnsToTheMenu) {
  screens.manager->Show(ScreenIds::CALENDAR);
  Settle();
  // Calls the screen's own handler directly, while the table above goes through the key press.
  screens.calendar->Back();
  Settle();
  EXPECT_EQ(screens.manager->CurrentScreenId(), ScreenIds::MENU);
}

// Which button closes the message popup, and what its opener is told.
struct MessageCase {
  // Picks the button to tap and also names the test case.
  const char* button;
  // Both the cancel and the close button count as cancelling, so only outData tells them apart.
  bool cancelled;
  const char* outData;
};

class MessagePopupButtons : public ScreenBuilderTest,
                            public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessagePopupButtons, EachButtonClosesThePopupOnceAndSaysWhichItWas) {
  int calls = 0;
  bool cancelled = false;
  std::string out;
  // The four texts are the title, the message and the labels of the first and second buttons. The
  // callback writes to locals by reference, so it has to run before the test body ends, which the
  // settling below ensures.
  popups->Show(PopupIds::MESSAGE,
               PopupData{std::string("Quit?"), std::string("Leave the level?"), std::string("Yes"),
                         std::string("No")},
               [&](bool c, const PopupData& data) {
                 // Counted rather than flagged, so that a second call for the same tap would be
                 // noticed.
                 ++calls;
                 cancelled = c;
                 // The popup reports the button as the first entry of its data.
                 out = Popup::TextAt(data, 0);
               });
  Settle();
  // The conversion to std::string makes this compare the characters and not the pointers. A name
  // other than ok or cancel selects the close button.
  Button& button = GetParam().button == std::string("ok")       ? *message->okButton
                   : GetParam().button == std::string("cancel") ? *message->cancelButton
                                                                : *message->closeButton;
  Tap(RectOf(button));
  // The popup's object goes inactive only when its closing animation is over.
  Settle();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(cancelled, GetParam().cancelled);
  EXPECT_EQ(out, GetParam().outData);
  EXPECT_FALSE(message->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Buttons, MessagePopupButtons,
                         ::testing::Values(MessageCase{"ok", false, MessagePopup::OK},
                                           MessageCase{"cancel", true, MessagePopup::CANCEL},
                                           MessageCase{"close", true, MessagePopup::CLOSE}),
                         [](const ::testing::TestParamInfo<MessageCase>& p) {
                           return std::string(p.param.button);
                         });

TEST_F(ScreenBuilderTest, TheMessagePopupShowsItsSecondButtonOnlyWithALabel) {
  // With only a title and a message, the first button falls back to the label "OK" and the second
  // stays hidden.
  popups->Show(PopupIds::MESSAGE, PopupData{std::string("Well done"), std::string("Level 3")});
  EXPECT_EQ(message->titleText->text(), "Well done");
  EXPECT_EQ(message->messageText->text(), "Level 3");
  EXPECT_EQ(message->okLabel->text(), "OK");
  EXPECT_FALSE(message->cancelButton->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(RectOf(*message->okButton).anchoredPosition().x, 0);  // alone, in the middle
  Settle();
  // Closed and settled first, so the second show starts from a hidden popup and must set the
  // labels and the layout again.
  message->Hide(false);
  Settle();

  // An empty message still takes its place in the list, because the entries are told apart by
  // position.
  popups->Show(PopupIds::MESSAGE, PopupData{std::string("Sure?"), std::string(""),
                                            std::string("Yes"), std::string("No")});
  EXPECT_EQ(message->okLabel->text(), "Yes");
  EXPECT_EQ(message->cancelLabel->text(), "No");
  EXPECT_TRUE(message->cancelButton->gameObject().activeSelf());
  // With two buttons the first one has to leave the middle. Only that is checked, not the exact
  // offset.
  EXPECT_NE(RectOf(*message->okButton).anchoredPosition().x, 0);
}

}  // namespace
}  // namespace quadrille
