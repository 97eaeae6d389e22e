/*
 * Lays out the fixed parts of the level list and supplies two nested templates for the rest. Fill
 * places the title, the paging view, the dots and the arrows under the screen's root, then links
 * the view and MakeLevelPage to the screen. A page made by that template carries MakeLevelButton
 * as its own template, so no page or button exists until the screen and its pages call for them.
 */
#include "scene/LevelListBuilder.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "localization/LanguageText.h"
#include "scene/Anchors.h"
#include "scene/UiFactory.h"
#include "screens/LevelItem.h"
#include "screens/LevelPage.h"
#include "screens/LevelScreen.h"
#include "ui/PagingScrollView.h"

namespace quadrille {
namespace {

using namespace anchor;

const Color kLevelListTitle = Color::White();
const Color kLevelNumberText = Color::White();

LevelItem& MakeLevelButton(Transform& page) {
  Engine::ConstructionScope scope(Engine::Current());
  const float size = LevelListBuilder::kButtonSize;
  // Each button starts at the page's centre with no label text; nothing here spaces the buttons
  // out or numbers them, so that is left to whoever calls the template.
  Button& button =
      UiFactory::MakeButton("Level", page, "button_blue", "", kCentre, {0, 0}, {size, size});
  GameObject& object = button.gameObject();
  // The label MakeButton made is not needed: the number has a text of its own above the faces.
  if (Transform* label = object.transform().GetChild(0)) label->gameObject().SetActive(false);
  LevelItem& item = object.AddComponent<LevelItem>();
  // The current, completed and locked looks are separate child objects, so the item can change
  // state by switching them without touching the button's own picture.
  item.currentObj = &UiFactory::MakeFace("Current", object.transform(), "button").gameObject();
  item.completedObj = &UiFactory::MakePicture("Completed", object.transform(), "icon_star_small",
                                              kTopRight, {-46, -46}, {72, 72})
                           .gameObject();
  item.levelText =
      &UiFactory::MakeText("Number", object.transform(), "", 104, kCentre, {0, 8}, {size, size},
                           TextAnchor::MiddleCenter, true, kLevelNumberText);
  // Made after the number so that the locked face is drawn over it; the lock picture is a child
  // and goes on and off with the face.
  Image& lock = UiFactory::MakeFace("Locked", object.transform(), "panel_dark");
  UiFactory::MakePicture("Lock", lock.transform(), "icon_lock", kCentre, {0, 0},
                         {size * 0.48f, size * 0.48f});
  item.lockedObj = &lock.gameObject();
  button.onClick.AddListener([&item] { item.OnEventClicked(); });
  return item;
}

LevelPage& MakeLevelPage(Transform& parent) {
  Engine::ConstructionScope scope(Engine::Current());
  RectTransform& rect = UiFactory::MakeStretched("Level Page", parent);
  LevelPage& page = rect.gameObject().AddComponent<LevelPage>();
  page.levelItemTemplate = MakeLevelButton;
  return page;
}

Button& MakePageArrow(const std::string& name, Transform& parent, const std::string& glyph,
                      float x) {
  const float size = LevelListBuilder::kArrowSize;
  // No click listener is added here: the arrows are only handed to the paging view through
  // previousButton and nextButton.
  Button& button = UiFactory::MakeButton(name, parent, "button", glyph, kBottom,
                                         {x, LevelListBuilder::kControlsY}, {size, size});
  return button;
}

}  // namespace

void LevelListBuilder::Fill(LevelScreen& screen) {
  Transform& root = screen.transform();
  Text& title = UiFactory::MakeText("Title", root, "Levels", 96, kTop, {0, kTitleY}, {800, 140},
                                    TextAnchor::MiddleCenter, true, kLevelListTitle);
  title.gameObject().AddComponent<LanguageText>(LanguageType::titleLevel);

  GameObject& viewObject = GameObject::Create("Level Pages", &root);
  RectTransform& view = viewObject.AddComponent<RectTransform>();
  view.SetAnchors({0, 0}, {1, 1});
  view.SetPivot({0.5f, 0.5f});
  // The view takes the full width and keeps clear of its neighbours: the title reaches down to 235
  // + 70 = 305 of the 320 units above, the arrows up to 230 + 75 = 305 of the 330 below.
  view.SetOffsetMin({0, kViewBottom});
  view.SetOffsetMax({0, -kViewTop});
  Image& catcher = viewObject.AddComponent<Image>();
  catcher.SetColor({0, 0, 0, 0});  // takes swipes between the buttons, draws nothing
  ui::PagingScrollView& pages = viewObject.AddComponent<ui::PagingScrollView>();
  pages.dotSprite = Resources::GetSprite("page_dot");
  pages.dotOffColor = Color(1, 1, 1, 0.3f);
  // The dots reach 280 units to either side of the middle and the arrows begin at 380 - 75 = 305,
  // so a wider dot row or a smaller kArrowSpread soon makes them overlap.
  pages.dotContainer = &UiFactory::MakeRect("Page Dots", root, kBottom, {0, kControlsY}, {560, 60});
  pages.previousButton = &MakePageArrow("Previous Page", root, "\u25C0", -kArrowSpread);
  pages.nextButton = &MakePageArrow("Next Page", root, "\u25B6", kArrowSpread);

  screen.scrollSnapRect = &pages;
  screen.levelPageTemplate = MakeLevelPage;
}

}  // namespace quadrille
