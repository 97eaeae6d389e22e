#include "scene/HudBuilder.h"

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "gameflow/GameManager.h"
#include "gameflow/ModeTitle.h"
#include "levels/TargetRow.h"
#include "levels/TargetUI.h"
#include "presentation/AssetManager.h"
#include "presentation/BackgroundSpriteScroller.h"
#include "presentation/BoxGift.h"
#include "presentation/EffectObj.h"
#include "presentation/LevelCompleteBanner.h"
#include "scene/Anchors.h"
#include "scene/LanguageBinding.h"
#include "scene/ScreenBuilder.h"
#include "scene/UiFactory.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"
#include "ui/SaveNotice.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {
namespace {

using namespace anchor;

// The header is laid out 1080 units wide (narrower screens shrink it to fit, wider ones spread its
// corners apart); its height follows the screen. The camera fit keeps the board below its lowest
// line (the request line, about 335 units below the top edge) and the tray above the gift bar.
// The header's two rows and the request line, below the top edge.
constexpr float kRowOneY = -82;
constexpr float kRowTwoY = -218;
constexpr float kRequestY = -302;
constexpr float kIconButtonSize = 112;
// The gift bar lies between the tray and the ads strip.
constexpr float kGiftBarY = ScreenBuilder::kBannerHeight + 62;
constexpr Vector2 kGiftBarSize{620, 40};
constexpr float kGiftFillInset = 7;  // the fill lies inside the track's border
constexpr float kGiftBoxSize = 86;
// The gift boxes: the lines that open each, and the gold each gives.
const std::vector<int> kGiftLines = {10, 25, 50};
const std::vector<int> kGiftGold = {10, 20, 40};
// The gift picture splits into the lid (its top part, with the bow) and the box below.
constexpr float kLidShare = 0.52f;
// The open lid: lifted and tipped to the right.
constexpr Vector2 kLidOpenOffset{22, 36};
constexpr float kLidOpenTilt = -32;
// The level-complete banner sits over the board's middle (world y 1.2, about 115 units up on a
// 9:16 phone; the play field's layout moves it over the board on every screen).
constexpr Vector2 kBannerPosition{0, 115};
// The background's drifting pattern: it covers the widest view (a 5:1 window) around the play
// field, and grows 0.3 units a second, so the tiles drift down 0.15 units (about 15 pixels on
// a phone) a second: calm enough not to pull the eye from the board.
constexpr Vector2 kPatternSize{80, 80};
constexpr float kPatternScrollSpeed = 0.3f;
// The win's burst, in world units, at the board's middle.
constexpr Vector3 kWinEffectPosition{0, 1.2f, 0};

const Color kScoreColour = Color::White();
const Color kBestColour = Color::FromHex(0xFFD45A);
const Color kHudSoftText = Color::FromHex(0xC8D2FF);
const Color kGoldFill = Color::FromHex(0xFFC83D);
const Color kCheckColour = Color::FromHex(0x5BE37D);
const Color kPanelText = Color::FromHex(0x27306B);

// One header element: a group over the whole canvas, so its parts anchor to the screen's edges.
GameObject& MakeElement(const std::string& name, Transform& root) {
  return UiFactory::MakeStretched(name, root).gameObject();
}

Button& MakeIconButton(const std::string& name, Transform& parent, const std::string& sprite,
                       Vector2 anchor, Vector2 position) {
  return UiFactory::MakeIconButton(name, parent, sprite, anchor, position,
                                   {kIconButtonSize, kIconButtonSize});
}

// A burst of sparkles (and, with a shard picture, larger pieces) in the world.
struct BurstLook {
  const char* shard = nullptr;
  int shards = 0;
  int sparks = 8;
  Color sparkColour = kGoldFill;
  int sortingOrder = 60;
  float duration = 0.4f;
  float speedMin = 2.5f;
  float speedMax = 5.5f;
};

EffectObj& MakeBurst(const std::string& name, const BurstLook& look) {
  GameObject& object = GameObject::Create(name);
  EffectObj& effect = object.AddComponent<EffectObj>();
  effect.shardCount = look.shards;
  effect.sortingOrder = look.sortingOrder;
  effect.duration = look.duration;
  effect.speedMin = look.speedMin;
  effect.speedMax = look.speedMax;
  const Sprite* shard = look.shard != nullptr ? Resources::GetSprite(look.shard) : nullptr;
  for (int i = 0; i < look.shards; ++i) {
    GameObject& piece = GameObject::Create("Shard_" + std::to_string(i), &object.transform());
    piece.AddComponent<SpriteRenderer>().sprite = shard;
  }
  const Sprite* spark = Resources::GetSprite("sparkle");
  for (int i = 0; i < look.sparks; ++i) {
    GameObject& piece = GameObject::Create("Spark_" + std::to_string(i), &object.transform());
    SpriteRenderer& renderer = piece.AddComponent<SpriteRenderer>();
    renderer.sprite = spark;
    renderer.color = look.sparkColour;
  }
  effect.Setup();
  return effect;
}

void ShowPopup(const char* id) {
  PopupManager* popups = PopupManager::InstanceIfExists();
  if (popups != nullptr && popups->GetPopupById(id) != nullptr) popups->Show(id);
}

void BuildGoldCounter(GameManager& game, Transform& root) {
  GameObject& element = MakeElement("Gold Counter", root);
  Canvas& layer = element.AddComponent<Canvas>();
  layer.overrideSorting = true;
  layer.sortingOrder = HudBuilder::kGoldOrder;
  Image& pill =
      UiFactory::MakeWell("Gold", element.transform(), kTopLeft, {190, kRowOneY}, {270, 92});
  Image& coin =
      UiFactory::MakePicture("Gold Icon", pill.transform(), "coin", kLeft, {12, 0}, {108, 108});
  game.GetWallet().goldText =
      &UiFactory::MakeText("Gold Text", pill.transform(), "0", 54, kRight, {-118, 0}, {190, 92},
                           TextAnchor::MiddleRight, true, kScoreColour);
  game.GetWallet().goldContainer = pill.rectTransform();
  game.GetWallet().goldIconPoint = coin.rectTransform();
  game.GetHeaderView().headerObjs[GameManager::kHeaderGold] = &element;
}

void BuildSettings(GameManager& game, Transform& root) {
  GameObject& element = MakeElement("Settings", root);
  // A round blue button, as the menu's, with the gear on it.
  Button& button = MakeIconButton("Settings Button", element.transform(), "button_round_blue",
                                  kTopRight, {-90, kRowOneY});
  UiFactory::MakePicture("Settings Icon", button.transform(), "icon_settings", kCentre, {0, 4},
                         {kIconButtonSize * 0.62f, kIconButtonSize * 0.62f});
  button.onClick.AddListener([] { ShowPopup(PopupIds::SETTING); });
  game.GetHeaderView().buttonsInGame.push_back(&button);
  game.GetHeaderView().headerObjs[GameManager::kHeaderSettings] = &element;
}

void BuildTargets(GameManager& game, Transform& root) {
  GameObject& element = MakeElement("Targets", root);
  RectTransform& row =
      UiFactory::MakeRect("Target Container", element.transform(), kTop, {0, kRowTwoY}, {900, 160});
  row.gameObject().AddComponent<TargetRow>();
  game.GetHeaderView().targetContainer = &row.transform();
  game.GetHeaderView().headerObjs[GameManager::kHeaderTargets] = &element;
}

void BuildChallengeScores(GameManager& game, Transform& root) {
  GameObject& element = MakeElement("Challenge Scores", root);
  Transform& group = element.transform();
  UiFactory::MakePicture("Best Score Crown", group, "icon_crown", kTopLeft, {78, kRowTwoY},
                         {84, 84});
  game.GetHeaderView().bestScoreText =
      &UiFactory::MakeText("Best Score", group, "0", 58, kTopLeft, {260, kRowTwoY - 2}, {260, 100},
                           TextAnchor::MiddleLeft, true, kBestColour);
  game.GetHeaderView().currentScoreText =
      &UiFactory::MakeText("Score", group, "0", 132, kTop, {0, kRowTwoY - 4}, {560, 170},
                           TextAnchor::MiddleCenter, true, kScoreColour);
  game.GetHeaderView().headerObjs[GameManager::kHeaderChallenge] = &element;
}

void BuildScoreTime(GameManager& game, Transform& root) {
  GameObject& element = MakeElement("Score Time", root);
  GameObject& header = UiFactory::MakeStretched("Time Header", element.transform()).gameObject();
  Image& clock =
      UiFactory::MakeWell("Time", header.transform(), kTopLeft, {150, kRowTwoY}, {220, 92});
  game.GetHeaderView().timeText =
      &UiFactory::MakeText("Time Text", clock.transform(), "0s", 54, kCentre, {0, 0}, {200, 92},
                           TextAnchor::MiddleCenter, true, kScoreColour);
  game.GetHeaderView().scoreText =
      &UiFactory::MakeText("Score", header.transform(), "0", 120, kTop, {0, kRowTwoY - 4},
                           {520, 160}, TextAnchor::MiddleCenter, true, kScoreColour);
  game.GetHeaderView().scoreTimeRequestText =
      &UiFactory::MakeText("Request", header.transform(), "", 40, kTop, {0, kRequestY}, {900, 60},
                           TextAnchor::MiddleCenter, true, kHudSoftText);
  game.GetHeaderView().timeHeaderObj = &header;
  game.GetHeaderView().headerObjs[GameManager::kHeaderScoreTime] = &element;
}

void BuildBack(GameManager& game, Transform& root) {
  GameObject& element = MakeElement("Back", root);
  Button& button =
      MakeIconButton("Back Button", element.transform(), "icon_home", kTopLeft, {90, kRowOneY});
  button.onClick.AddListener([] {
    if (!ScreenManager::Exists()) return;
    ScreenManager& screens = *ScreenManager::Instance();
    if (screens.backStack.empty()) {
      screens.Show(ScreenIds::MENU);
    } else {
      screens.Back(ScreenIds::MENU);
    }
  });
  game.GetHeaderView().headerObjs[GameManager::kHeaderBack] = &element;
}

BoxGift& BuildGiftBox(int index, Transform& bar, float x) {
  Image& box = UiFactory::MakeImage("Gift Box " + std::to_string(index), bar, "gift_box", kLeft,
                                    {x, 6}, {kGiftBoxSize, kGiftBoxSize});
  box.raycastTarget = false;
  box.type = Image::Type::Filled;
  box.fillMethod = Image::FillMethod::Vertical;
  box.fillOrigin = Image::kOriginBottom;
  box.fillAmount = 1.0f - kLidShare;
  BoxGift& gift = box.gameObject().AddComponent<BoxGift>();

  Image& lid = UiFactory::MakeImage("Lid", box.transform(), "gift_box", kCentre, {0, 0},
                                    {kGiftBoxSize, kGiftBoxSize});
  lid.raycastTarget = false;
  lid.type = Image::Type::Filled;
  lid.fillMethod = Image::FillMethod::Vertical;
  lid.fillOrigin = Image::kOriginTop;
  lid.fillAmount = kLidShare;
  gift.rectTHead = lid.rectTransform();
  // The two lid poses, as hidden rectangles.
  RectTransform& closed = UiFactory::MakeRect("Lid Closed", box.transform(), kCentre, {0, 0},
                                              {kGiftBoxSize, kGiftBoxSize});
  RectTransform& open = UiFactory::MakeRect("Lid Open", box.transform(), kCentre, kLidOpenOffset,
                                            {kGiftBoxSize, kGiftBoxSize});
  open.transform().SetLocalEulerAngles({0, 0, kLidOpenTilt});
  closed.gameObject().SetActive(false);
  open.gameObject().SetActive(false);
  gift.rectTHeadOrigin = &closed;
  gift.rectTHeadReward = &open;
  gift.effRewardPoint = &box.transform();

  BurstLook look;
  look.shard = "icon_star_small";
  look.shards = 4;
  look.sparks = 10;
  look.sortingOrder = HudBuilder::kHudOrder + 20;
  look.duration = 0.6f;
  EffectObj& effect = MakeBurst("Gift Reward " + std::to_string(index), look);
  effect.gameObject().SetActive(false);
  gift.effReward = &effect;
  return gift;
}

void BuildGiftBar(GameManager& game, Transform& root) {
  GameObject& element = MakeElement("Gift Progress", root);
  Image& fill = UiFactory::MakeGoldBar("Gift Bar", element.transform(), kBottom, {0, kGiftBarY},
                                       kGiftBarSize, kGiftFillInset, kGoldFill);
  Transform& inset = fill.transform();
  GameObject& track = fill.transform().parent()->gameObject();
  game.GetGiftProgress().progressEarnReward = &fill;

  game.GetGiftProgress().blocksLineDestroyReward = kGiftLines;
  game.GetGiftProgress().GOLD_REWARD_BOX_GIFTS = kGiftGold;
  game.GetGiftProgress().boxGifts.clear();
  // The boxes ride on the fill's rectangle, where the fill reaches each box's line count; the
  // game manager places them again once the bar has its on-screen width.
  const float width = kGiftBarSize.x - 2 * kGiftFillInset;
  const float last = static_cast<float>(kGiftLines.back());
  for (size_t i = 0; i < kGiftLines.size(); ++i) {
    const float x = width * static_cast<float>(kGiftLines[i]) / last;
    game.GetGiftProgress().boxGifts.push_back(&BuildGiftBox(static_cast<int>(i), inset, x));
  }
  game.GetHeaderView().headerObjs[GameManager::kHeaderGift] = &element;
  game.GetHeaderView().giftBar = &track;
}

void BuildTitle(GameManager& game, Transform& root) {
  GameObject& element = MakeElement("Title", root);
  // Between the gold counter and the settings button, with room on both sides.
  Image& plate =
      UiFactory::MakeWell("Title Plate", element.transform(), kTop, {0, kRowOneY}, {400, 92});
  Text& levelName = UiFactory::MakeText("Level Name", plate.transform(), "", 50, kCentre, {0, 0},
                                        {380, 92}, TextAnchor::MiddleCenter, true, kScoreColour);
  Text& caption = UiFactory::MakeText("Mode Title", plate.transform(), "", 40, kCentre, {0, 0},
                                      {380, 92}, TextAnchor::MiddleCenter, true, kBestColour);
  element.AddComponent<ModeTitle>().caption = &caption;
  game.GetHeaderView().levelNameText = &levelName;
  game.GetHeaderView().levelsObj = {&levelName.gameObject()};
  game.GetHeaderView().headerObjs[GameManager::kHeaderTitle] = &element;
}

void BuildWin(GameManager& game) {
  Canvas& canvas = UiFactory::MakeCanvas("Win Canvas", HudBuilder::kWinOrder);
  Image& banner = UiFactory::MakeImage("Level Complete", canvas.transform(), "panel", kCentre,
                                       kBannerPosition, {820, 230}, true);
  banner.raycastTarget = false;
  LanguageBinding::Bind(
      UiFactory::MakeText("Title", banner.transform(), "COMPLETED!", 58, kCentre, {0, 4},
                          {600, 150}, TextAnchor::MiddleCenter, true, kPanelText),
      LanguageType::complete);
  UiFactory::MakePicture("Star Left", banner.transform(), "icon_star_small", kLeft, {70, 8},
                         {90, 90});
  UiFactory::MakePicture("Star Right", banner.transform(), "icon_star_small", kRight, {-70, 8},
                         {90, 90});
  banner.gameObject().AddComponent<LevelCompleteBanner>();
  banner.gameObject().SetActive(false);
  game.levelCompleteAnimation = &banner.gameObject();

  BurstLook look;
  look.shard = "icon_star_small";
  look.shards = 10;
  look.sparks = 16;
  look.sortingOrder = HudBuilder::kWinOrder + 10;
  look.duration = 1.1f;
  look.speedMin = 4.0f;
  look.speedMax = 9.0f;
  EffectObj& effect = MakeBurst("Win Effect", look);
  effect.transform().SetPosition(kWinEffectPosition);
  effect.gameObject().SetActive(false);
  game.effWin = &effect;
}

void BuildCoinLayer(GameManager& game, AssetManager* assets) {
  Canvas& canvas = UiFactory::MakeCanvas("Coin Canvas", HudBuilder::kCoinOrder);
  Transform& layer = UiFactory::MakeStretched("Coins", canvas.transform()).transform();
  if (assets != nullptr) assets->effectContainer = &layer;
  BurstLook look;
  look.sparks = 8;
  look.sortingOrder = HudBuilder::kCoinOrder + 5;
  look.duration = 0.35f;
  look.speedMin = 1.5f;
  look.speedMax = 3.0f;
  game.GetWallet().effEarnGold = &MakeBurst("Earn Gold Effect", look);
}

// Along the top edge, over the header's first row: short enough to leave the gold and the
// settings button visible, and it takes no presses.
constexpr Vector2 kSaveNoticePosition{0, -26};
constexpr Vector2 kSaveNoticeSize{1040, 48};
constexpr int kSaveNoticeFontSize = 30;
const Color kSaveNoticeText = Color::FromHex(0xFFD27A);

void BuildSaveNotice() {
  Canvas& canvas = UiFactory::MakeCanvas("Save Notice Canvas", HudBuilder::kSaveNoticeOrder);
  Transform& layout = UiFactory::MakeWidthFit("Save Notice Layout", canvas.transform());
  Image& strip =
      UiFactory::MakeWell("Save Notice", layout, kTop, kSaveNoticePosition, kSaveNoticeSize);
  Text& text =
      UiFactory::MakeText("Save Notice Text", strip.transform(), "", kSaveNoticeFontSize, kCentre,
                          {0, 0}, kSaveNoticeSize, TextAnchor::MiddleCenter, true, kSaveNoticeText);
  text.raycastTarget = false;
  SaveNotice& notice = canvas.gameObject().AddComponent<SaveNotice>();
  notice.panel = &strip.gameObject();
  notice.text = &text;
  strip.gameObject().SetActive(false);
}

}  // namespace

void HudBuilder::BuildBackground() {
  Canvas& canvas = UiFactory::MakeCanvas("Background Canvas", kBackgroundOrder);
  // The picture stretches over the whole screen whatever its shape.
  RectTransform& full = UiFactory::MakeStretched("Background", canvas.transform());
  Image& image = full.gameObject().AddComponent<Image>();
  image.sprite = Resources::GetSprite("background");
  image.raycastTarget = false;

  // Over it, in the world, a faint pattern of ghost blocks drifting slowly down.
  GameObject& pattern = GameObject::Create("Background Pattern");
  SpriteRenderer& tiles = pattern.AddComponent<SpriteRenderer>();
  tiles.sprite = Resources::GetSprite("background_tile");
  tiles.sortingOrder = kPatternOrder;
  tiles.SetDrawMode(SpriteRenderer::DrawMode::Tiled);
  tiles.size = kPatternSize;
  pattern.AddComponent<BackgroundSpriteScroller>().scrollSpeed = kPatternScrollSpeed;
}

void HudBuilder::BuildHud(GameManager& game) {
  BuildHud(game, AssetManager::InstanceIfExists());
}

void HudBuilder::BuildHud(GameManager& game, AssetManager* assets) {
  Canvas& canvas = UiFactory::MakeCanvas("Game Canvas", kHudOrder);
  Transform& root = UiFactory::MakeWidthFit("Header Layout", canvas.transform());
  game.GetHeaderView().headerObjs.assign(GameManager::kHeaderCount, nullptr);
  BuildGiftBar(game, root);
  BuildTargets(game, root);
  BuildChallengeScores(game, root);
  BuildScoreTime(game, root);
  BuildTitle(game, root);
  BuildBack(game, root);
  BuildSettings(game, root);
  BuildGoldCounter(game, root);
  UiFactory::MakeRect("Header Bottom Mark", root, kTop, {0, -kHeaderBottom}, {0, 0});
  UiFactory::MakeRect("Gift Bar Top Mark", root, kBottom, {0, kGiftBarTop}, {0, 0});
  game.GetWallet().freeGoldPoint =
      &UiFactory::MakeRect("Free Gold Point", root, kCentre, {0, 0}, {10, 10}).transform();
  // Until a game or a screen picks its own, the header shows the menu's elements.
  for (GameObject* element : game.GetHeaderView().headerObjs) {
    element->SetActive(false);
  }
  for (int shown :
       {GameManager::kHeaderGold, GameManager::kHeaderSettings, GameManager::kHeaderGift}) {
    game.GetHeaderView().headerObjs[static_cast<size_t>(shown)]->SetActive(true);
  }

  BuildWin(game);
  BuildCoinLayer(game, assets);
  BuildSaveNotice();
  if (assets != nullptr) assets->targetUIPrefab = &HudBuilder::BuildTargetUI;
}

TargetUI& HudBuilder::BuildTargetUI(Transform* parent) {
  Engine::ConstructionScope scope(Engine::Current());
  GameObject& object = GameObject::Create("TargetUI", parent);
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.SetSizeDelta({150, 150});
  TargetUI& display = object.AddComponent<TargetUI>();
  display.icon =
      &UiFactory::MakePicture("Icon", object.transform(), "block_star", kCentre, {0, 20}, {96, 96});
  display.numCompleteText =
      &UiFactory::MakeText("Count", object.transform(), "0", 46, kCentre, {0, -52}, {150, 60},
                           TextAnchor::MiddleCenter, true, kScoreColour);
  Text& check = UiFactory::MakeText("Check", object.transform(), "\u2713", 64, kCentre, {0, -50},
                                    {150, 70}, TextAnchor::MiddleCenter, true, kCheckColour);
  check.gameObject().SetActive(false);
  display.checkMark = &check.gameObject();
  return display;
}

}  // namespace quadrille
