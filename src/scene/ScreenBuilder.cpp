/*
 * Creates the screens, the popups and the advertising service, and registers them with their
 * managers. Every screen is made by one template, which gives it an id, a CanvasGroup and fades,
 * and most are then filled by a builder of their own. Popups share one canvas, where the order of
 * creation decides which lies on top. The managers get plain pointers to the results, while the
 * advertising service takes ownership of the object that answers its requests.
 */
#include "scene/ScreenBuilder.h"

#include <memory>
#include <utility>

#include "daily/CalendarScreen.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "gameflow/AdvertisingService.h"
#include "gameflow/NoAdvertising.h"
#include "gameflow/OfflineAdvertising.h"
#include "gameflow/RewardBreakPopup.h"
#include "scene/Anchors.h"
#include "scene/CalendarBuilder.h"
#include "scene/GamePopupBuilder.h"
#include "scene/LanguagePopupBuilder.h"
#include "scene/LevelListBuilder.h"
#include "scene/MenuBuilder.h"
#include "scene/PopupTemplates.h"
#include "scene/RankingBuilder.h"
#include "scene/SettingsBuilder.h"
#include "scene/UiFactory.h"
#include "screens/GameScreen.h"
#include "screens/LanguagePopup.h"
#include "screens/LeaderBoardScreen.h"
#include "screens/LevelScreen.h"
#include "screens/MenuScreen.h"
#include "screens/SettingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {
namespace {

using namespace anchor;

const Color kLightText = Color::White();
const Color kBannerText = Color::FromHex(0xE8ECFF);

// Screens cross-fade: the new one comes up while the old one goes.
void SetFades(ui::Screen& screen) {
  // Both directions take the same 0.25 seconds, so the fades match in length; only the easing
  // below differs.
  for (TransitionInfo* info : {&screen.showTransition, &screen.hideTransition}) {
    info->animate = true;
    info->animationType = TransitionInfo::AnimationType::Fade;
    info->animationDuration = ScreenBuilder::kScreenFadeDuration;
  }
  screen.showTransition.animationStyle = UIAnimation::Style::EaseOut;
  screen.hideTransition.animationStyle = UIAnimation::Style::EaseIn;
}

// Makes a full-size screen of type T, which must derive from ui::Screen. The id has to be the
// ScreenIds value by which the screen is later asked for. The CanvasGroup sits on the screen's
// root, so fading it fades everything put under the screen.
template <class T>
T& MakeScreen(const std::string& name, const std::string& id, Transform& parent) {
  RectTransform& rect = UiFactory::MakeStretched(name, parent);
  GameObject& object = rect.gameObject();
  T& screen = object.AddComponent<T>();
  screen.id = id;
  screen.canvasGroup = &object.AddComponent<CanvasGroup>();
  SetFades(screen);
  return screen;
}

// The strip along the bottom: it only shows, it never takes a press.
GameObject& BuildBannerStrip() {
  // Order 1000 puts the strip over the popups, which lie at 200, so an open popup does not hide
  // it.
  Canvas& canvas = UiFactory::MakeCanvas("Banner Canvas", ScreenBuilder::kBannerOrder);
  Transform& layout = UiFactory::MakeWidthFit("Banner Layout", canvas.transform());
  GameObject& strip = GameObject::Create("Banner", &layout);
  RectTransform& rect = strip.AddComponent<RectTransform>();
  // The anchors span the full width at the bottom edge, so a width of 0 in the size means no more
  // and no less than the parent's. With the pivot at the bottom, the strip grows upwards by its
  // height of 110.
  rect.SetAnchors({0, 0}, {1, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetSizeDelta({0, ScreenBuilder::kBannerHeight});
  rect.SetAnchoredPosition({0, 0});
  CanvasGroup& group = strip.AddComponent<CanvasGroup>();
  // The strip lies above all other canvases, so without these two settings it would catch presses
  // meant for what is beneath it.
  group.interactable = false;
  group.blocksRaycasts = false;

  RectTransform& back = UiFactory::MakeStretched("Strip", strip.transform());
  Image& panel = back.gameObject().AddComponent<Image>();
  panel.sprite = Resources::GetSprite("panel_dark");
  panel.type = Image::Type::Sliced;
  panel.pixelsPerUnitMultiplier = 1.6f;  // a slimmer border, to suit the slim strip
  panel.raycastTarget = false;

  // The contents scale with the strip: at a height of 110 the coin is 74.8 square, 82.5 from the
  // left, and the text size is 44.
  const float h = ScreenBuilder::kBannerHeight;
  Image& coin = UiFactory::MakeImage("Coin", strip.transform(), "coin", {0, 0.5f}, {h * 0.75f, 0},
                                     {h * 0.68f, h * 0.68f});
  coin.raycastTarget = false;
  // The game's name needs no translation.
  UiFactory::MakeText("Line", strip.transform(), "Quadrille", static_cast<int>(h * 0.4f), kCentre,
                      {h * 0.3f, 0}, {860, h}, TextAnchor::MiddleCenter, true, kBannerText);
  // Hidden until the advertising service is asked to show the banner.
  strip.SetActive(false);
  return strip;
}

}  // namespace

// Builds all screens before their manager, which needs pointers to them. The game screen is the
// one left unfilled here: its root is handed back in the set so that the header and the booster
// buttons can be added later.
ScreenSet ScreenBuilder::BuildScreens() {
  Engine::ConstructionScope scope(Engine::Current());
  Canvas& canvas = UiFactory::MakeCanvas("Screens Canvas", kScreensOrder);
  Transform& root = canvas.transform();

  ScreenSet set;
  MenuScreen& menu = MakeScreen<MenuScreen>("Menu Screen", ScreenIds::MENU, root);
  MenuBuilder::Fill(menu);
  GameScreen& game = MakeScreen<GameScreen>("Game Screen", ScreenIds::GAME, root);
  CalendarScreen& calendar =
      MakeScreen<CalendarScreen>("Calendar Screen", ScreenIds::CALENDAR, root);
  CalendarBuilder::Fill(calendar);
  LeaderBoardScreen& ranking =
      MakeScreen<LeaderBoardScreen>("Ranking Screen", ScreenIds::RANKING, root);
  RankingBuilder::Fill(ranking);
  LevelScreen& levels = MakeScreen<LevelScreen>("Level Screen", ScreenIds::LEVEL_LIST, root);
  LevelListBuilder::Fill(levels);

  ScreenManager& manager = GameObject::Create("ScreenManager").AddComponent<ScreenManager>();
  // The home id must belong to one of the screens in the list below.
  manager.homeScreenId = ScreenIds::MENU;
  manager.screens = {&menu, &game, &calendar, &levels, &ranking};

  set.manager = &manager;
  set.menu = &menu;
  set.game = &game;
  set.calendar = &calendar;
  set.levelList = &levels;
  set.ranking = &ranking;
  set.gameRoot = &game.transform();
  return set;
}

// The popups are siblings on one canvas, and a later sibling is drawn over an earlier one. A new
// popup that must open over another has to be built after it.
PopupManager& ScreenBuilder::BuildPopups() {
  Engine::ConstructionScope scope(Engine::Current());
  Canvas& canvas = PopupTemplates::MakePopupCanvas();
  MessagePopup& message = PopupTemplates::BuildMessagePopup(canvas.transform());
  // The pause has the message's look: a title, a line and the button that resumes.
  MessagePopup& pause = PopupTemplates::BuildMessagePopup(canvas.transform());
  // Both popups come from the same template, which takes no name, so this one is renamed to tell
  // them apart in the scene.
  pause.gameObject().name = "Pause Popup";
  SettingPopup& settings = SettingsBuilder::Build(canvas.transform());
  const GamePopups game = GamePopupBuilder::Build(canvas.transform());
  LanguagePopup& language = LanguagePopupBuilder::Build(canvas.transform());
  // The reward break comes last: it opens over the popups that ask for a video.
  RewardBreakPopup& rewardBreak = PopupTemplates::BuildRewardBreakPopup(canvas.transform());

  PopupManager& manager = GameObject::Create("PopupManager").AddComponent<PopupManager>();
  // This assignment replaces the whole list, so the other registrations must follow it. The ids,
  // not the types, tell the message and the pause apart, as both are MessagePopup objects.
  manager.popupInfos = {{PopupIds::MESSAGE, &message}, {PopupIds::REWARD_BREAK, &rewardBreak}};
  manager.popupInfos.push_back({PopupIds::SETTING, &settings});
  GamePopupBuilder::Register(game, manager.popupInfos);
  manager.popupInfos.push_back({PopupIds::LANGUAGE, &language});
  manager.popupInfos.push_back({PopupIds::PAUSE, &pause});
  return manager;
}

// The service component is made in either case, so callers can always reach one; only the object
// behind it differs.
AdvertisingService& ScreenBuilder::BuildAdvertising(bool rewardBreaks) {
  Engine::ConstructionScope scope(Engine::Current());
  AdvertisingService& ads =
      GameObject::Create("AdvertisingService").AddComponent<AdvertisingService>();
  // Returning here means that the banner canvas is never made when advertising is off.
  if (!rewardBreaks) {
    ads.SetService(std::make_unique<NoAdvertising>());
    return ads;
  }
  auto offline = std::make_unique<OfflineAdvertising>();
  // The banner must be linked before the move below, because the local pointer is empty once the
  // service owns the object.
  offline->banner = &BuildBannerStrip();
  ads.SetService(std::move(offline));
  return ads;
}

}  // namespace quadrille
