// The level list and the ranking on the phone sizes and on a landscape window: the header's
// controls, the titles, the level buttons, the page dots and arrows, the ranking's panel and
// own row, and the banner strip all lie on the screen and apart.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "gameflow/GameSceneFixture.h"
#include "scene/LayoutProbe.h"
#include "screens/LeaderBoardScreen.h"
#include "screens/LevelItem.h"
#include "screens/LevelPage.h"
#include "screens/LevelScreen.h"
#include "screens/UserRankingItem.h"
#include "ui/PagingScrollView.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille::testing {
namespace {

// Collects named screen boxes from a live scene and checks them against the window and against
// each other. For each window size the test builds a scene, shows the two screens in turn, and
// joins the parts common to both with those of the screen shown. The boxes are snapshots taken
// through the main camera, so the scene is stepped after each change of screen before anything is
// measured.
struct ListPart {
  std::string name;
  ScreenBox box;
};

std::string DescribeParts(const std::vector<ListPart>& parts) {
  std::ostringstream out;
  for (const ListPart& part : parts)
    out << "\n  " << part.name << " " << part.box;
  return out.str();
}

// The header elements shown, the banner strip, and the title of the screen.
std::vector<ListPart> CommonParts(GameManager& game, ui::Screen& screen) {
  const Camera& camera = *Camera::main();
  std::vector<ListPart> parts;
  const auto& header = game.GetHeaderView().headerObjs;
  for (size_t i = 0; i < header.size(); ++i) {
    // A hidden element would measure as an empty box, which Inside rejects, so it has to be left
    // out here.
    if (header[i]->activeInHierarchy()) {
      // The number is the index in headerObjs, so with elements 0 and 2 shown the names are
      // "header 0" and "header 2".
      parts.push_back({"header " + std::to_string(i), GraphicsBox(header[i]->transform(), camera)});
    }
  }
  GameObject* banner = Engine::Current().FindObject("Banner");
  if (banner != nullptr && banner->activeInHierarchy()) {
    parts.push_back({"banner", RectBox(*banner->GetComponent<RectTransform>(), camera)});
  }
  ScreenBox title = GraphicsBox(*screen.gameObject().Find("Title"), camera);
  // The trophy, where there is one, is merged into the title's box, so the two may touch or
  // overlap each other without a failure.
  if (Transform* trophy = screen.gameObject().Find("Trophy"))
    title.Add(GraphicsBox(*trophy, camera));
  parts.push_back({"title", title});
  return parts;
}

std::vector<ListPart> LevelListParts(LevelScreen& list) {
  const Camera& camera = *Camera::main();
  std::vector<ListPart> parts;
  for (LevelPage* page : list.levelPageContainers.pages) {
    if (!page->gameObject().activeInHierarchy()) continue;
    for (LevelItem* item : page->levelItems) {
      if (item->gameObject().activeInHierarchy()) {
        // Ids count from zero: the item with id 0 is reported as "level 1".
        parts.push_back({"level " + std::to_string(item->levelData->id + 1),
                         GraphicsBox(item->transform(), camera)});
      }
    }
  }
  const ui::PagingScrollView& view = *list.scrollSnapRect;
  parts.push_back({"dots", GraphicsBox(view.dotContainer->transform(), camera)});
  // Both arrows must be drawn on the page in view, since a hidden one gives an empty box and fails
  // the on-screen check.
  parts.push_back({"previous", GraphicsBox(view.previousButton->transform(), camera)});
  parts.push_back({"next", GraphicsBox(view.nextButton->transform(), camera)});
  return parts;
}

std::vector<ListPart> RankingParts(LeaderBoardScreen& ranking) {
  const Camera& camera = *Camera::main();
  // The panel by its own picture: the list's rows run on under its window's cut.
  return {
      {"panel",
       RectBox(
           *ranking.gameObject().Find("Ranking Panel")->gameObject().GetComponent<RectTransform>(),
           camera)},
      {"own row", GraphicsBox(ranking.myRank->transform(), camera)}};
}

TEST(ListScreensLayout, PartsStayOnScreenAndApart) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{540, 960}, Size{720, 1280}, Size{1080, 1920}, Size{1280, 800}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    GameScene scene;
    scene.StoreReturningPlayer();
    scene.ads = "offline";
    scene.screenWidth = size.width;
    scene.screenHeight = size.height;
    scene.Start("challenge");
    for (const char* id : {ScreenIds::LEVEL_LIST, ScreenIds::RANKING}) {
      ScreenManager::Instance()->Show(id);
      scene.StepSeconds(1.0f);
      ui::Screen& screen = *ScreenManager::Instance()->GetScreenById(id);
      std::vector<ListPart> parts = CommonParts(scene.game(), screen);
      // One side is made a std::string so that the text of the ids is compared, not their
      // addresses. The reference casts throw std::bad_cast if the screen is of another type.
      const std::vector<ListPart> own =
          id == std::string(ScreenIds::LEVEL_LIST)
              ? LevelListParts(dynamic_cast<LevelScreen&>(screen))
              : RankingParts(dynamic_cast<LeaderBoardScreen&>(screen));
      parts.insert(parts.end(), own.begin(), own.end());
      const float w = static_cast<float>(size.width);
      const float h = static_cast<float>(size.height);
      for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(parts[i].box.Inside(w, h))
            << id << ": " << parts[i].name << " is off the screen" << DescribeParts(parts);
        // Starting at i + 1 tests each pair once, as Overlaps is symmetric: 5 parts take 10
        // checks. Edges that share up to half a pixel still pass.
        for (size_t j = i + 1; j < parts.size(); ++j) {
          EXPECT_FALSE(parts[i].box.Overlaps(parts[j].box))
              << id << ": " << parts[i].name << " overlaps " << parts[j].name
              << DescribeParts(parts);
        }
      }
    }
  }
}

}  // namespace
}  // namespace quadrille::testing
