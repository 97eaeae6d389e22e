#include "scene/MenuBuilder.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "localization/LanguageText.h"
#include "presentation/BeeFlight.h"
#include "presentation/BeeFlyOutScreen.h"
#include "scene/UiFactory.h"
#include "screens/MenuScreen.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {
namespace {

// The layout is 1080 units wide; heights are shares of the screen (anchors), so the menu spreads
// over tall phones and gathers on short windows.
constexpr Vector2 kTitleAnchor{0.5f, 0.68f};
constexpr Vector2 kTitleImageSize{900, 220};
// The bee rests by the title's upper right corner, then flies off.
constexpr Vector2 kBeePerch{330, 150};
constexpr Vector2 kBeeSize{170, 136};
// The play button: the widest control, under the title, with the next level's name.
constexpr float kPlayAnchorY = 0.46f;
constexpr Vector2 kPlaySize{700, 230};
constexpr float kPlayIconSize = 120;
constexpr int kPlayLabelSize = 84;
// The round buttons' row.
constexpr float kRoundAnchorY = 0.27f;
constexpr float kRoundSize = 184;
constexpr float kRoundApart = 252;
constexpr int kRoundLabelSize = 37;

void AddBee(MenuScreen& menu) {
  RectTransform& body =
      UiFactory::MakeRect("Bee", menu.transform(), kTitleAnchor, kBeePerch, kBeeSize);
  RectTransform& facing = UiFactory::MakeStretched("Bee Facing", body.transform());
  Image& picture = facing.gameObject().AddComponent<Image>();
  picture.sprite = Resources::GetSprite("bee");
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  BeeFlyOutScreen& bee = body.gameObject().AddComponent<BeeFlyOutScreen>();
  bee.scalePoint = &facing.transform();
  BeeFlight& flight = body.gameObject().AddComponent<BeeFlight>();
  flight.bee = &bee;
  flight.perch = kBeePerch;
  menu.showTransition.onTransition += [&flight] { flight.Perch(); };
}

// Opens a screen from the menu, while the menu is still the one shown.
void ShowScreen(const MenuScreen& menu, const char* id) {
  if (!menu.IsCurrent()) return;
  if (ScreenManager* screens = ScreenManager::InstanceIfExists()) screens->Show(id);
}

}  // namespace

Button& MenuBuilder::MakeRoundButton(const char* name, Transform& parent, const char* background,
                                     const char* icon, LanguageType label, float x, float y,
                                     float anchorY, float size, Color labelColour) {
  Button& button = UiFactory::MakeIconButton(name, parent, background, {0.5f, anchorY}, {x, y},
                                             {size, size * 1.06f});
  // The symbol sits on the face, above the lip.
  UiFactory::MakePicture(std::string(name) + " Icon", button.transform(), icon, {0.5f, 0.5f},
                         {0, size * 0.04f}, {size * 0.56f, size * 0.56f});
  Text& text = UiFactory::MakeText(std::string(name) + " Label", button.transform(), "",
                                   static_cast<int>(kRoundLabelSize * size / kRoundSize), {0.5f, 0},
                                   {0, -size * 0.2f}, {size * 1.24f, size * 0.3f},
                                   TextAnchor::MiddleCenter, true, labelColour);
  text.gameObject().AddComponent<LanguageText>(label);
  return button;
}

void MenuBuilder::Fill(MenuScreen& menu) {
  Transform& root = menu.transform();
  Image& title =
      UiFactory::MakeImage("Title", root, "title", kTitleAnchor, {0, 0}, kTitleImageSize);
  title.preserveAspect = true;
  title.raycastTarget = false;
  AddBee(menu);

  Button& play =
      UiFactory::MakeButton("Play", root, "button", "", {0.5f, kPlayAnchorY}, {0, 0}, kPlaySize);
  play.onClick.AddListener([&menu] { menu.OnEventPlayLevel(); });
  UiFactory::MakePicture("Play Icon", play.transform(), "icon_play", {0, 0.5f},
                         {kPlayIconSize * 0.5f + 50, 6}, {kPlayIconSize, kPlayIconSize});
  // The button's own label names the next level; it leaves room for the symbol on its left.
  Text* label = play.gameObject().GetComponentInChildren<Text>(true);
  if (label != nullptr) {
    label->fontSize = kPlayLabelSize;
    RectTransform* rect = label->GetComponent<RectTransform>();
    rect->SetAnchoredPosition({kPlayIconSize * 0.5f, 6});
    rect->SetSizeDelta({kPlaySize.x - kPlayIconSize - 110, kPlaySize.y});
  }
  menu.lastLevelText = label;

  struct Round {
    const char* name;
    const char* background;
    const char* icon;
    LanguageType label;
  };
  const Round rounds[] = {
      {"Challenge", "button_round_orange", "icon_challenge", LanguageType::challenge},
      {"Calendar", "button_round_pink", "icon_calendar", LanguageType::calendar},
      {"Levels", "button_round_blue", "icon_levels", LanguageType::titleLevel},
      {"Ranking", "button_round_purple", "icon_ranking", LanguageType::ranking},
  };
  // The row spans nearly the whole layout width: on a narrower canvas (a tall phone) it shrinks
  // to fit rather than leave the screen.
  Transform& row = UiFactory::MakeWidthFit("Round Buttons", root);
  const float first = -kRoundApart * 1.5f;
  Button* buttons[4] = {};
  for (int i = 0; i < 4; ++i) {
    const Round& r = rounds[i];
    buttons[i] =
        &MakeRoundButton(r.name, row, r.background, r.icon, r.label,
                         first + kRoundApart * static_cast<float>(i), 0, kRoundAnchorY, kRoundSize);
  }
  buttons[0]->onClick.AddListener([&menu] { menu.OnEventPlayChallenge(); });
  buttons[1]->onClick.AddListener([&menu] { ShowScreen(menu, ScreenIds::CALENDAR); });
  buttons[2]->onClick.AddListener([&menu] { ShowScreen(menu, ScreenIds::LEVEL_LIST); });
  buttons[3]->onClick.AddListener([&menu] { ShowScreen(menu, ScreenIds::RANKING); });
}

}  // namespace quadrille
