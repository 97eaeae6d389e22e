// The menu in the game's own scene: its play button names and plays the next level (the last
// one once every level has been won), the challenge button starts the challenge on the 10 x 10
// board, the calendar button opens the calendar, and a button sounds as it is pressed down.
#include "screens/MenuScreen.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/CanvasGroup.h"
#include "engine/Text.h"
#include "gameflow/GameSceneFixture.h"
#include "levels/DataGameContainer.h"
#include "levels/LevelData.h"
#include "playfield/BoardContainer.h"
#include "screens/SettingPopup.h"
#include "ui/PopupIds.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille::testing {
namespace {

MenuScreen& Menu() {
  return *dynamic_cast<MenuScreen*>(ScreenManager::Instance()->GetScreenById(ScreenIds::MENU));
}

Button& MenuButton(const std::string& name) {
  Transform* found = Menu().gameObject().Find(name);
  EXPECT_NE(found, nullptr) << name;
  return *found->gameObject().GetComponent<Button>();
}

void StorePlayer(GameScene& scene, int lastLevel) {
  DataInGame record;
  record.tutorial = false;
  record.rewardIndex = -1;
  record.lastLevel = lastLevel;
  scene.store.SetString("DataInGame", JsonRecord::ToJson(record));
}

TEST(MenuScreenTest, PlayNamesAndStartsTheNextLevelOrTheLastOneWhenAllAreWon) {
  GameScene probe;
  probe.Build("");
  const int levels = static_cast<int>(DataGameContainer::Instance()->GetLevelsNormalData().size());
  ASSERT_GT(levels, 12);
  const struct {
    int lastLevel;
    int plays;  // the level index the play button starts
  } cases[] = {{0, 0}, {12, 12}, {levels - 1, levels - 1}, {levels, levels - 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastLevel);
    GameScene scene;
    StorePlayer(scene, c.lastLevel);
    scene.Start("");
    EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), ScreenIds::MENU);
    scene.StepSeconds(0.1f);
    EXPECT_EQ(Menu().lastLevelText->text(), "Level " + std::to_string(c.plays + 1));

    scene.Tap(MenuButton("Play"));
    GameManager& game = scene.game();
    EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), ScreenIds::GAME);
    EXPECT_EQ(game.GetGameMode(), GameMode::LEVEL);
    ASSERT_NE(game.GetCurrentLevelData(), nullptr);
    EXPECT_EQ(game.GetCurrentLevelData()->id, c.plays);
  }
}

TEST(MenuScreenTest, ChallengeButtonStartsTheChallengeOnTheLargeBoardAndSoundsOnPress) {
  GameScene scene;
  StorePlayer(scene, 3);
  scene.Start("");
  scene.StepSeconds(0.3f);
  Button& challenge = MenuButton("Challenge");
  // Pressed down only: the click sound plays before any release.
  const int sounds = scene.TimesPlayed("Button");
  Vector3 corners[4];
  challenge.GetComponent<RectTransform>()->GetWorldCorners(corners);
  const Vector3 at = Camera::main()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
  const float y = static_cast<float>(scene.engine->screenHeight()) - at.y;
  scene.Frame({{PlatformEvent::Type::PointerDown, at.x, y}});
  EXPECT_EQ(scene.TimesPlayed("Button"), sounds + 1);
  EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), ScreenIds::MENU);
  scene.Frame({{PlatformEvent::Type::PointerUp, at.x, y}});

  GameManager& game = scene.game();
  EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), ScreenIds::GAME);
  EXPECT_EQ(game.GetGameMode(), GameMode::CHALLENGE);
  EXPECT_EQ(game.GetBoardType(), BoardType::Classic_10x10);
  EXPECT_EQ(game.GetCurrentBoard(), game.GetBoardPlaying()[1]);
  EXPECT_TRUE(game.GetCurrentBoard()->gameObject().activeSelf());
  EXPECT_EQ(scene.TimesPlayed("Button"), sounds + 1) << "one sound per press";

  // A second press while the menu fades out starts nothing else.
  const int starts = scene.TimesPlayed("startplay");
  scene.Tap(MenuButton("Play"));
  scene.Tap(MenuButton("Calendar"));
  EXPECT_EQ(scene.TimesPlayed("startplay"), starts);
  EXPECT_EQ(game.GetGameMode(), GameMode::CHALLENGE);
  EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), ScreenIds::GAME);
}

TEST(MenuScreenTest, CalendarButtonOpensTheCalendarAndTheMenuComesBackWithItsHeader) {
  GameScene scene;
  StorePlayer(scene, 0);
  scene.Start("");
  scene.StepSeconds(0.3f);
  scene.Tap(MenuButton("Calendar"));
  scene.StepSeconds(0.5f);
  EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), ScreenIds::CALENDAR);
  scene.Frame({{PlatformEvent::Type::Back}});
  scene.StepSeconds(0.5f);
  EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), ScreenIds::MENU);
  EXPECT_EQ(ShownHeader(scene.game()),
            (std::set<int>{GameManager::kHeaderGold, GameManager::kHeaderSettings,
                           GameManager::kHeaderGift}));
}

// The menu follows a change of language while it is hidden: its bound labels, and the next
// level's name that it composes; the settings show the new words when they open.
TEST(MenuScreenTest, LabelsAndTheLevelNameFollowTheLanguageWhileHidden) {
  std::string pattern = (std::filesystem::temp_directory_path() / "quadrille-menu-XXXXXX");
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path resources = pattern;
  std::filesystem::copy(
      QUADRILLE_TEST_RESOURCES, resources,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::filesystem::create_directories(resources / "Language");
  std::ofstream(resources / "Language" / "Language.json")
      << R"({"private_ad":[{"name":"ENGLISH","languageData":{}},)"
         R"({"name":"ESPAÑOL","languageData":{"level":"Nivel","challenge":"Desafío",)"
         R"("settingTitle":"AJUSTES","music":"Música"}}]})";
  {
    GameScene scene;
    StorePlayer(scene, 4);
    scene.Build("", GameScene::kToday, resources.string());
    scene.Frame();
    scene.StepSeconds(0.1f);
    auto label = [](Transform& root, const char* name) {
      return root.gameObject().Find(name)->gameObject().GetComponent<Text>()->text();
    };
    Transform& settings = GameScene::PopupOf<SettingPopup>(PopupIds::SETTING).transform();
    EXPECT_EQ(Menu().lastLevelText->text(), "Level 5");
    EXPECT_EQ(label(Menu().transform(), "Challenge Label"), "Challenge");

    scene.Tap(MenuButton("Play"));
    scene.StepSeconds(0.5f);
    ASSERT_FALSE(Menu().gameObject().GetComponent<CanvasGroup>()->interactable);
    scene.game().UpdateLanguage(1);
    EXPECT_EQ(Menu().lastLevelText->text(), "Nivel 5");
    EXPECT_EQ(label(Menu().transform(), "Challenge Label"), "Desafío");
    // The settings, opened for the first time after the change, show the new words.
    PopupManager::Instance()->Show(PopupIds::SETTING);
    scene.StepSeconds(0.5f);
    EXPECT_EQ(label(settings, "Title"), "AJUSTES");
    EXPECT_EQ(label(settings, "Music Label"), "Música");
    EXPECT_EQ(label(settings, "Sound Label"), "Sound") << "a word the table lacks stays English";
  }
  std::filesystem::remove_all(resources);
}

}  // namespace
}  // namespace quadrille::testing
