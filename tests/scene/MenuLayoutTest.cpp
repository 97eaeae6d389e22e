// The menu and the settings popup as they are drawn on the phone sizes and a landscape window:
// every control on the screen, and none over another, the header or the banner strip.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gameflow/GameSceneFixture.h"
#include "scene/LayoutProbe.h"
#include "screens/SettingPopup.h"
#include "ui/PopupIds.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"
#include "ui/Switch.h"

namespace quadrille::testing {
namespace {

// Measures the menu and then the settings popup twice in one scene, for each window shape: first
// over the menu, then over a challenge game. Each group of boxes goes through the same check of
// staying on screen and apart. The popup's rows are compared with one another and with their
// panel, not with what lies beneath. The passes depend on their order, because the second begins
// by closing the popup that the first left open.
struct MenuPart {
  std::string name;
  ScreenBox box;
};

std::string DescribeMenu(const std::vector<MenuPart>& parts) {
  std::ostringstream out;
  for (const MenuPart& part : parts)
    out << "\n  " << part.name << " " << part.box;
  return out.str();
}

// A part that draws nothing has an empty box: Overlaps ignores it, but Inside is false for it, so
// it is still reported. The checks do not stop at the first failure, so one run lists every clash.
void ExpectOnScreenAndApart(const std::vector<MenuPart>& parts, float w, float h) {
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(parts[i].box.Inside(w, h))
        << parts[i].name << " is off the screen" << DescribeMenu(parts);
    for (size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(parts[i].box.Overlaps(parts[j].box))
          << parts[i].name << " overlaps " << parts[j].name << DescribeMenu(parts);
    }
  }
}

// A missing part is reported by name and measured as an empty box, so the rest of the layout is
// still checked.
ScreenBox Drawn(Transform& root, const char* name) {
  Transform* part = root.gameObject().Find(name);
  EXPECT_NE(part, nullptr) << name;
  return part != nullptr ? GraphicsBox(*part, *Camera::main()) : ScreenBox{};
}

TEST(MenuLayoutTest, MenuAndSettingsFitEveryShape) {
  // The first three shapes share the proportion 9:16 and differ in resolution; the others are 8:5,
  // 9:20 and 2:1.
  const struct {
    int width;
    int height;
  } shapes[] = {{540, 960}, {720, 1280}, {1080, 1920}, {1280, 800}, {1080, 2400}, {1200, 600}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    GameScene scene;
    scene.ads = "offline";
    scene.screenWidth = shape.width;
    scene.screenHeight = shape.height;
    scene.StoreReturningPlayer();
    scene.Start("");
    scene.StepSeconds(0.5f);
    const float w = static_cast<float>(shape.width);
    const float h = static_cast<float>(shape.height);
    const Camera& camera = *Camera::main();

    // The menu with the header it shows and the banner strip.
    Transform& menu = ScreenManager::Instance()->GetScreenById(ScreenIds::MENU)->transform();
    std::vector<MenuPart> parts;
    for (const char* name : {"Title", "Play", "Challenge", "Calendar", "Levels", "Ranking"})
      parts.push_back({name, Drawn(menu, name)});
    const auto& header = scene.game().GetHeaderView().headerObjs;
    for (int i :
         {GameManager::kHeaderGold, GameManager::kHeaderSettings, GameManager::kHeaderGift}) {
      // A failed assertion leaves the whole test, so the remaining shapes are not tried either.
      ASSERT_TRUE(header[static_cast<size_t>(i)]->activeInHierarchy()) << "header " << i;
      parts.push_back({"header " + std::to_string(i),
                       GraphicsBox(header[static_cast<size_t>(i)]->transform(), camera)});
    }
    GameObject* banner = Engine::Current().FindObject("Banner");
    ASSERT_NE(banner, nullptr);
    parts.push_back({"banner", RectBox(*banner->GetComponent<RectTransform>(), camera)});
    ExpectOnScreenAndApart(parts, w, h);

    // The settings popup's rows, over the menu and over a game.
    for (bool playing : {false, true}) {
      SCOPED_TRACE(playing ? "over a game" : "over the menu");
      if (playing) {
        PopupManager::Instance()->Hide(false);
        scene.StepSeconds(0.5f);
        // The mode is set before the game is set up, so that the popup is measured over a
        // challenge.
        scene.game().SetGameMode(GameMode::CHALLENGE);
        ScreenManager::Instance()->Show(ScreenIds::GAME);
        scene.game().SetupGame(0);
        scene.StepSeconds(0.5f);
      }
      PopupManager::Instance()->Show(PopupIds::SETTING);
      scene.StepSeconds(0.5f);
      SettingPopup& settings = GameScene::PopupOf<SettingPopup>(PopupIds::SETTING);
      Transform& panel = settings.animContainer->transform();
      std::vector<MenuPart> rows = {{"panel", RectBox(*settings.animContainer, camera)}};
      EXPECT_TRUE(rows[0].box.Inside(w, h)) << "the panel is off the screen" << rows[0].box;
      // The panel is checked alone and then dropped, because the rows lie inside it and would each
      // count as overlapping it.
      rows.clear();
      // Label, disc and switch are merged into one box that also covers the gaps between them: a
      // label at 100..300 and a switch at 600..700 make a row of 100..700. Nothing else may lie in
      // those gaps, while overlaps within the row go unnoticed.
      ScreenBox music = Drawn(panel, "Music Label");
      music.Add(Drawn(panel, "Music Disc"));
      music.Add(GraphicsBox(settings.musicSwitch->transform(), camera));
      ScreenBox sound = Drawn(panel, "Sound Label");
      sound.Add(Drawn(panel, "Sound Disc"));
      sound.Add(GraphicsBox(settings.soundSwitch->transform(), camera));
      rows.push_back({"title", Drawn(panel, "Title")});
      rows.push_back({"music", music});
      rows.push_back({"sound", sound});
      rows.push_back({"language", Drawn(panel, "Language")});
      rows.push_back({"rate", Drawn(panel, "Rate")});
      // The popup has a separate button group for each situation, and the one measured must be the
      // one shown, or its box is empty.
      GameObject* group = playing ? settings.buttonPlayingObj : settings.buttonMainMenuObj;
      rows.push_back({"buttons", GraphicsBox(group->transform(), camera)});
      ExpectOnScreenAndApart(rows, w, h);
      // ... and every row lies within the panel.
      const ScreenBox inside = RectBox(*settings.animContainer, camera);
      for (const MenuPart& row : rows) {
        // No slack is given here, unlike in Inside: a row reaching 0.1 pixel past the panel's edge
        // fails.
        EXPECT_TRUE(row.box.left >= inside.left && row.box.right <= inside.right &&
                    row.box.bottom >= inside.bottom && row.box.top <= inside.top)
            << row.name << " leaves the panel " << inside << DescribeMenu(rows);
      }
    }
  }
}

}  // namespace
}  // namespace quadrille::testing
