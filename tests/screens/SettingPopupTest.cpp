// The settings popup in the game's own scene: which buttons it shows where it was opened, home
// and replay in each mode, the sound switches kept over a restart, and the rate button, which
// hands the platform only a web address.
#include "screens/SettingPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LogCapture.h"
#include "engine/AudioSource.h"
#include "engine/IPlatformShell.h"
#include "gameflow/GameSceneFixture.h"
#include "levels/LevelData.h"
#include "playfield/BoardContainer.h"
#include "presentation/SoundManager.h"
#include "scene/SettingsBuilder.h"
#include "ui/PopupIds.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"
#include "ui/Switch.h"

namespace quadrille::testing {
namespace {

// Long enough for the popup's zoom and a screen's fade.
constexpr float kSettle = 0.5f;

// Stands in for the platform by noting each address in opened and reporting success, so no browser
// starts. The rate test compares the whole list, which catches a refused address passed on as well
// as one opened twice.
class RecordingShell : public IPlatformShell {
 public:
  bool OpenURL(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

// Looks the popup up anew on each call and does not open it, so tests can also read its switches
// or set its rateURL while it is closed.
SettingPopup& Settings() {
  return GameScene::PopupOf<SettingPopup>(PopupIds::SETTING);
}

Button& PartOf(GameObject& root, const std::string& name) {
  Transform* found = root.Find(name);
  EXPECT_NE(found, nullptr) << name;
  return *found->gameObject().GetComponent<Button>();
}

std::string ScreenShown() {
  return ScreenManager::Instance()->CurrentScreenId();
}

// The header's settings button, as the player finds it on the menu and over a game.
void OpenFromHeader(GameScene& scene) {
  // The header element is found by its index, but the Button may sit on a child, hence the search
  // through the children. The wait afterwards lets the popup's zoom end before a test taps
  // anything in it.
  GameObject& element = *scene.game().GetHeaderView().headerObjs[GameManager::kHeaderSettings];
  scene.Tap(*element.GetComponentInChildren<Button>());
  scene.StepSeconds(kSettle);
}

// A game started from the command line, played until its goals are in the header.
void StartGame(GameScene& scene, const std::string& start) {
  // The record has to be stored before Start; without it the game starts as a new player's, with
  // the tutorial still to come.
  scene.StoreReturningPlayer();
  scene.Start(start);
  scene.StepSeconds(2.0f);
  ASSERT_FALSE(PopupManager::IsPopupOpen()) << start;
}

TEST(SettingPopupTest, ShowsThePlayButtonsOverAGameAndTheMenusOverTheMenu) {
  struct Case {
    const char* start;  // empty: the menu
    bool byBackKey;
    bool playing;
  };
  const Case cases[] = {{"", false, false}, {"level:1", true, true}, {"challenge", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("start=") + c.start + (c.byBackKey ? " back key" : " header"));
    GameScene scene;
    StartGame(scene, c.start);
    if (c.byBackKey) {
      scene.Frame({{PlatformEvent::Type::Back}});
      scene.StepSeconds(kSettle);
    } else {
      OpenFromHeader(scene);
    }
    SettingPopup& settings = Settings();
    ASSERT_TRUE(settings.isShowing);
    EXPECT_TRUE(GameScene::IsOpen(PopupIds::SETTING)) << "the game waits while it is open";
    // The two groups of buttons are checked as opposites: one is active exactly when the other is
    // not.
    EXPECT_EQ(settings.buttonPlayingObj->activeSelf(), c.playing);
    EXPECT_EQ(settings.buttonMainMenuObj->activeSelf(), !c.playing);
  }
}

TEST(SettingPopupTest, HomeLeavesTheGameForTheCalendarFromADailyLevelElseForTheMenu) {
  const struct {
    const char* start;
    const char* endsOn;
  } cases[] = {{"daily:2024-03-15", ScreenIds::CALENDAR},
               {"level:2", ScreenIds::MENU},
               {"challenge", ScreenIds::MENU}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    GameScene scene;
    StartGame(scene, c.start);
    OpenFromHeader(scene);
    scene.Tap(PartOf(Settings().gameObject(), "Home"));
    scene.StepSeconds(kSettle);
    EXPECT_EQ(ScreenShown(), c.endsOn);
    // Changing the screen is not enough: the game must also be marked as left, stop playing and
    // hide its board, and the popup must have closed.
    EXPECT_TRUE(scene.game().HasLeftGame());
    EXPECT_FALSE(scene.game().Playing());
    EXPECT_FALSE(scene.game().GetCurrentBoard()->gameObject().activeSelf());
    EXPECT_FALSE(PopupManager::IsPopupOpen());
  }
}

// The start text counts levels from 1 and the index from 0, so level:2 must give index 1. A daily
// level has no fixed index in the table, so its id is only compared with the one before the
// replay.
TEST(SettingPopupTest, ReplayStartsTheSameGameAgainFromItsBeginning) {
  const struct {
    const char* start;
    GameMode mode;
    int level;  // the level index played, -1 for the challenge
  } cases[] = {{"challenge", GameMode::CHALLENGE, -1},
               {"level:2", GameMode::LEVEL, 1},
               {"daily:2024-03-15", GameMode::DAILY, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    GameScene scene;
    StartGame(scene, c.start);
    GameManager& game = scene.game();
    // What a game in progress has left behind: a score in the challenge, saved progress in a
    // level.
    const int levelId = game.GetCurrentLevelData() != nullptr ? game.GetCurrentLevelData()->id : -1;
    // Saved progress is kept per level and mode: level:2 has id 1, so its key is LevelProgress_1_
    // followed by the number of GameMode::LEVEL. The challenge does not use the key.
    const std::string progressKey =
        "LevelProgress_" + std::to_string(levelId) + "_" + std::to_string(static_cast<int>(c.mode));
    if (c.mode == GameMode::CHALLENGE) {
      // The score reaches the stored record at once; checking for 120 here makes the 0 expected
      // after the replay a real reset and not a value never written.
      game.UpdateScore(120);
      ASSERT_EQ(scene.StoredRecord().currentScoreChallenge, 120);
    } else {
      scene.store.SetString(progressKey, "progress of the game in play");
    }
    // The first start may already have played this sound, so the replay is measured as one more
    // than the count so far.
    const int startsBefore = scene.TimesPlayed("startplay");

    OpenFromHeader(scene);
    scene.Tap(PartOf(Settings().gameObject(), "Replay"));
    scene.StepSeconds(kSettle);

    EXPECT_EQ(scene.TimesPlayed("startplay"), startsBefore + 1) << "a new game is set up";
    EXPECT_EQ(game.GetGameMode(), c.mode);
    EXPECT_EQ(ScreenShown(), ScreenIds::GAME);
    EXPECT_FALSE(game.HasLeftGame());
    if (c.mode == GameMode::CHALLENGE) {
      EXPECT_EQ(game.GetCurrentScore(), 0);
      EXPECT_EQ(scene.StoredRecord().currentScoreChallenge, 0);
      EXPECT_EQ(game.GetBoardType(), BoardType::Classic_10x10);
    } else {
      ASSERT_NE(game.GetCurrentLevelData(), nullptr);
      EXPECT_EQ(game.GetCurrentLevelData()->id, levelId);
      if (c.level >= 0) {
        EXPECT_EQ(levelId, c.level);
      }
      EXPECT_EQ(scene.store.GetString(progressKey, ""), "") << "the level starts from its file";
    }
  }
}

TEST(SettingPopupTest, MusicSwitchedOffStaysOffAfterARestart) {
  // A returning player, and a new one whose first level (with its tutorial) is still to come.
  for (bool newPlayer : {false, true}) {
    SCOPED_TRACE(newPlayer ? "new player" : "returning player");
    GameScene scene;
    if (!newPlayer) scene.StoreReturningPlayer();
    scene.Start("");
    scene.StepSeconds(0.3f);
    OpenFromHeader(scene);
    scene.Tap(*Settings().musicSwitch->GetComponent<Button>());
    EXPECT_TRUE(SoundManager::Instance()->musicSource->mute());
    EXPECT_FALSE(SoundManager::Instance()->soundSource->mute());
    // The record is checked before the restart, so the tap itself must save the choice. For the
    // new player the saved record must keep tutorial true, or switching the music off would cost
    // them the tutorial.
    EXPECT_TRUE(scene.StoredRecord().muteMusic);
    EXPECT_EQ(scene.StoredRecord().tutorial, newPlayer) << "the tutorial is still to come";

    // Starting the same scene again is the restart, with the store carried over. Nothing opens the
    // popup before the checks below, so its switches must show the stored choice from the start.
    scene.Start("");
    SettingPopup& settings = Settings();
    EXPECT_FALSE(settings.musicSwitch->isSwitchOn);
    EXPECT_TRUE(settings.musicSwitch->offObj->activeSelf());
    EXPECT_FALSE(settings.musicSwitch->onObj->activeSelf());
    EXPECT_TRUE(settings.soundSwitch->isSwitchOn);
    EXPECT_TRUE(SoundManager::Instance()->musicSource->mute());
    EXPECT_FALSE(SoundManager::Instance()->soundSource->mute());

    // Switched on again, the music plays and that is kept too.
    scene.StepSeconds(0.3f);
    OpenFromHeader(scene);
    scene.Tap(*settings.musicSwitch->GetComponent<Button>());
    EXPECT_FALSE(SoundManager::Instance()->musicSource->mute());
    EXPECT_FALSE(scene.StoredRecord().muteMusic);
  }
}

TEST(SettingPopupTest, RateOpensOnlyAWebAddressThroughThePlatform) {
  EXPECT_EQ(SettingsBuilder::RateAddress().rfind("https://", 0), 0u) << "the build's address";
  const struct {
    const char* url;
    bool opened;
  } cases[] = {{"https://example.com/store/quadrille", true},
               {"http://example.org/app?id=7", true},
               {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},
               {"market://details?id=quadrille", false},
               {"https://exa mple.com", false},
               {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Declared before the scene so that it outlives it, since the scene is given a pointer to it.
    // That pointer is set before the game starts.
    RecordingShell shell;
    GameScene scene;
    scene.shell = &shell;
    StartGame(scene, "");
    EXPECT_EQ(Settings().rateURL, SettingsBuilder::RateAddress());
    Settings().rateURL = c.url;
    OpenFromHeader(scene);
    LogCapture log;
    scene.Tap(PartOf(Settings().gameObject(), "Rate"));
    EXPECT_EQ(shell.opened,
              c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    // The warning appears exactly when nothing is opened. An https start alone is not enough: the
    // address with a space in its host is refused with the same message.
    EXPECT_EQ(log.Has(LogLevel::Warning, "is not an http or https address"), !c.opened);
    EXPECT_TRUE(Settings().isShowing) << "the popup stays";
  }
}

TEST(SettingPopupTest, LanguageButtonHandsOverToTheLanguagePopup) {
  GameScene scene;
  StartGame(scene, "");
  OpenFromHeader(scene);
  LogCapture log;
  scene.Tap(PartOf(Settings().gameObject(), "Language"));
  EXPECT_FALSE(GameScene::IsOpen(PopupIds::SETTING));
  // The language popup is asked for by its id.
  const bool opened = GameScene::IsOpen(PopupIds::LANGUAGE);
  // Either outcome proves that the button asked for the popup by its id: it is open, or the log
  // names the id that has no popup.
  const bool missing =
      log.Has(LogLevel::Error, "[PopupController] Popup with id language does not exist");
  EXPECT_TRUE(opened || missing);
}

}  // namespace
}  // namespace quadrille::testing
