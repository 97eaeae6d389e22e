// Every word of every shipped language fits where it is shown: each screen and popup of the
// game is opened in each language at two phone sizes, a tablet size and a landscape window, and
// every text drawn must sit inside its box and on the screen, with no word broken between
// letters and no text over another text of the same canvas. The texts are laid out by the
// browser's own text backend with the shipped fonts.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "gameflow/DataInGame.h"
#include "gameflow/GameManager.h"
#include "gameflow/GamePause.h"
#include "localization/LanguageText.h"
#include "platform/soft/StbTextRasterizer.h"
#include "scene/LayoutProbe.h"
#include "scene/SceneBuilder.h"
#include "support/FakeRenderBackend.h"
#include "tutorial/TutorialManager.h"
#include "ui/Popup.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace quadrille::testing {
namespace {

struct Size {
  int width;
  int height;
};

// A drawn text and where it lies on the screen.
struct Shown {
  // The pointers are borrowed from the live scene, so a Shown is good only until the next frame or
  // change; Problems drops its list before returning.
  const Text* text;
  const Canvas* canvas;
  ScreenBox box;
};

// Walks up the parents and puts each name in front, giving paths such as Root/Panel/Label, so that
// a report tells apart texts whose objects share a name.
std::string PathOf(const GameObject& object) {
  std::string path = object.name;
  for (Transform* up = object.transform().parent(); up != nullptr; up = up->parent())
    path = up->gameObject().name + "/" + path;
  return path;
}

// Takes the nearest canvas, starting at the object itself. With none above it the result is null,
// and such texts are compared with one another as if they shared a canvas.
const Canvas* CanvasOf(const GameObject& object) {
  for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
    if (const Canvas* canvas = at->gameObject().GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

// Holds one running game at one window size. Problems returns its findings instead of asserting,
// so a single run can report all the views that fail.
class AllTextsFit {
 public:
  explicit AllTextsFit(Size size)
      : size_(size),
        renderer_(size.width, size.height),
        text_(std::string(QUADRILLE_TEST_RESOURCES) + "/Fonts") {
    // Stored before the scene is built, so that the game starts from this record and not as a new
    // player in the tutorial.
    DataInGame record;
    record.tutorial = false;
    record.gold = 1234;
    store_.SetString("DataInGame", JsonRecord::ToJson(record));
    EngineServices services;
    services.prefs = &store_;
    services.renderer = &renderer_;
    services.text = &text_;
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_TEST_RESOURCES;
    // A fixed seed and day keep the scene the same from run to run.
    options.seed = 7;
    options.today = "2024-03-15";
    options.screenWidth = size.width;
    options.screenHeight = size.height;
    engine_ = std::make_unique<Engine>(services, options);
    std::string error;
    EXPECT_TRUE(SceneBuilder::Build(*engine_, SceneOptions{"level:4", "offline"}, &error)) << error;
    Frames(2);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      engine_->Frame(1.0f / 60.0f, {}, true);
  }

  // What is wrong with the texts drawn now, one line each.
  std::vector<std::string> Problems(const std::string& view) {
    // Works in two passes: the first checks each text alone and keeps its box, the second compares
    // the kept boxes in pairs.
    std::vector<Shown> shown;
    std::vector<std::string> problems;
    const Camera& camera = *Camera::main();
    // Builds lines such as: 540x960 English game: Root/Label "Play" breaks a word.
    const auto problem = [&](const Text& text, const std::string& what) {
      std::ostringstream line;
      line << size_.width << "x" << size_.height << " " << view << ": " << PathOf(text.gameObject())
           << " \"" << text.text() << "\" " << what;
      problems.push_back(line.str());
    };
    for (GameObject* root : engine_->rootObjects()) {
      ForEachActive(root->transform(), [&](GameObject& object) {
        const Text* text = object.GetComponent<Text>();
        // Texts the player cannot see are skipped: disabled, empty, without an image, or faded out
        // by their own colour or by a group above them.
        if (text == nullptr || !text->enabled() || text->text().empty()) return;
        if (text->imageWidth() <= 0 || text->color().a <= 0.01f) return;
        if (CanvasGroup::AlphaAbove(object) <= 0.01f) return;
        const RectTransform* rect = text->rectTransform();
        if (rect == nullptr) return;
        const Rect& drawn = text->drawnRect();
        const Affine2D toWorld = object.transform().LocalToWorld();
        ScreenBox box;
        // All four corners are transformed, not just two, because a rotated text may have its
        // screen extremes at any of them.
        for (Vector2 corner : {Vector2{drawn.x, drawn.y}, Vector2{drawn.x + drawn.width, drawn.y},
                               Vector2{drawn.x, drawn.y + drawn.height},
                               Vector2{drawn.x + drawn.width, drawn.y + drawn.height}}) {
          const Vector2 world = toWorld.Apply(corner);
          box.Add(camera.WorldToScreenPoint({world.x, world.y, 0}));
        }
        const ScreenBox own = RectBox(*rect, camera);
        // Allows for rounding at the edges: against a box ending at 100, a text drawn to 101.4
        // passes and one drawn to 101.6 is reported.
        constexpr float kSlack = 1.5f;
        if (text->drawnBrokeWord()) problem(*text, "breaks a word");
        if (box.left < own.left - kSlack || box.right > own.right + kSlack ||
            box.bottom < own.bottom - kSlack || box.top > own.top + kSlack) {
          std::ostringstream where;
          where << "leaves its box: drawn " << box << " in " << own;
          problem(*text, where.str());
        }
        if (!box.Inside(static_cast<float>(size_.width), static_cast<float>(size_.height),
                        kSlack)) {
          std::ostringstream where;
          where << "leaves the screen: " << box;
          problem(*text, where.str());
        }
        shown.push_back({text, CanvasOf(object), box});
      });
    }
    // A view shows some text: a check that saw none would pass for the wrong reason.
    if (shown.empty()) problems.push_back(view + ": no text drawn");
    for (size_t i = 0; i < shown.size(); ++i) {
      // Starting after i compares each pair once and never a text with itself.
      for (size_t j = i + 1; j < shown.size(); ++j) {
        // Layers drawn over one another may cover each other's texts, so only texts of the same
        // canvas count as overlapping.
        if (shown[i].canvas != shown[j].canvas) continue;
        if (shown[i].box.Overlaps(shown[j].box, 1.0f)) {
          problem(*shown[i].text, "overlaps \"" + shown[j].text->text() + "\" (" +
                                      PathOf(shown[j].text->gameObject()) + ")");
        }
      }
    }
    return problems;
  }

 private:
  Size size_;
  MemoryPreferencesStore store_;
  FakeRenderBackend renderer_;
  StbTextRasterizer text_;
  // Declared last so that it is destroyed first, while the store, renderer and rasterizer it holds
  // pointers to still exist.
  std::unique_ptr<Engine> engine_;
};

TEST(AllTextsFitTest, EveryScreenAndPopupInEveryLanguageAtEverySize) {
  // Long enough for every popup's zoom or fade to settle.
  constexpr int kSettleFrames = 30;
  std::vector<std::string> problems;
  for (const Size size : {Size{540, 960}, Size{720, 1280}, Size{1080, 1920}, Size{1280, 800}}) {
    // Each size gets a scene of its own, destroyed at the end of the pass, which is why the
    // managers below are fetched again every time.
    AllTextsFit scene(size);
    GameManager& game = *GameManager::Instance();
    ScreenManager& screens = *ScreenManager::Instance();
    PopupManager& popups = *PopupManager::Instance();
    const auto note = [&](const std::vector<std::string>& found) {
      problems.insert(problems.end(), found.begin(), found.end());
    };
    // With an empty language list the loops below would check nothing and the test would still
    // pass.
    ASSERT_GE(game.languageDataList.size(), 10u);
    for (int language = 0; language < static_cast<int>(game.languageDataList.size()); ++language) {
      game.UpdateLanguage(language);
      const std::string name = game.languageDataList[static_cast<size_t>(language)].name;
      for (ui::Screen* screen : screens.screens) {
        screens.Show(screen->id, false, true);
        scene.Frames(kSettleFrames);
        note(scene.Problems(name + " " + screen->id));
      }
      // The popups over the game, where they are opened.
      screens.Show("game", false, true);
      for (const PopupInfo& info : popups.popupInfos) {
        // The pause popup is shown with texts passed in by the caller, so they have to be taken
        // from the language just selected.
        if (info.popupId == PopupIds::PAUSE) {
          popups.Show(info.popupId, GamePause::Texts(game.CurrentLanguageData()));
        } else {
          popups.Show(info.popupId);
        }
        scene.Frames(kSettleFrames);
        note(scene.Problems(name + " " + info.popupId));
        popups.Hide(true);
        // Lets the popup finish closing, so that its texts are not counted in the next view.
        scene.Frames(kSettleFrames);
      }
      // The tutorial's hints, each where a step shows it.
      TutorialManager& tutorial = *TutorialManager::Instance();
      popups.Show(PopupIds::FADE_TUTORIAL);
      tutorial.highLightPiecePlace->SetActive(true);
      for (LanguageType hint : {LanguageType::tutorialPlace, LanguageType::tutorialRow,
                                LanguageType::tutorialColumn, LanguageType::tutorialTwoLines}) {
        tutorial.hintText->languageType = hint;
        // Changing languageType alone does not refresh the text; this call applies the new hint in
        // the current language.
        tutorial.hintText->UpdateLanguage();
        scene.Frames(kSettleFrames);
        note(scene.Problems(name + " tutorial hint " + std::to_string(static_cast<int>(hint))));
      }
      // The highlight and the fade are put away again so that the next language starts from plain
      // screens.
      tutorial.highLightPiecePlace->SetActive(false);
      tutorial.fadePopup->Hide(false);
      scene.Frames(kSettleFrames);
    }
  }
  std::string report;
  for (const std::string& line : problems)
    report += line + "\n";
  // A single check at the end, so that one failure lists the problems of every language and size
  // together.
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << report;
}

}  // namespace
}  // namespace quadrille::testing
