/*
 * Assembles the boosters' buttons, tray markers and hammer bursts and leaves pointers to them in
 * the BoosterManager, which also receives the presses. Build goes over the booster ids first,
 * where the id picks the icon, the price entry and the click argument, then over the tray's slots,
 * where the slot index ties two markers and a burst together. The manager's price entries and the
 * tray's slot points must be in place beforehand, because both are read during Build. Markers and
 * bursts start inactive.
 */
#include "scene/BoosterBuilder.h"

#include <string>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "gameflow/BoosterManager.h"
#include "playfield/PieceManager.h"
#include "presentation/EffectObj.h"
#include "scene/Anchors.h"
#include "scene/UiFactory.h"

namespace quadrille {
namespace {

using namespace anchor;

// The icons of the boosters, by booster id.
constexpr const char* kBoosterIcons[BoosterManager::kBoosterCount] = {"icon_new_pieces",
                                                                      "icon_rotate", "icon_hammer"};
// Inside a button: the icon in its upper part, the price pill along its lower edge.
constexpr Vector2 kBoosterIconPosition{0, 16};
constexpr Vector2 kBoosterIconSize{92, 92};
// With the button 150 high, its lower edge is at -75; the pill spans -73 to -27, so it stays 2
// units inside. The icon spans -30 to 62 and dips 3 units behind the pill's top.
constexpr Vector2 kBoosterPricePosition{0, -50};
constexpr Vector2 kBoosterPriceSize{124, 46};
constexpr Vector2 kBoosterCoinPosition{28, 0};  // from the pill's left edge
constexpr Vector2 kBoosterCoinSize{40, 40};
// Measured from the pill's centre, unlike the coin. The text box spans -24 to 56 and the coin -54
// to -14, so the boxes share 10 units; a much longer price would run into the coin.
constexpr Vector2 kBoosterPriceTextPosition{16, 0};
constexpr Vector2 kBoosterPriceTextSize{80, 46};
constexpr int kBoosterPriceFontSize = 32;
constexpr float kBoosterPanelBorderScale = 1.6f;  // the panel's rounded corners at a button's size
const Color kBoosterPriceColour = Color::FromHex(0xFFD45A);

// The hammer's burst: a few chips of the struck piece's colours and sparks, over the tray.
constexpr int kBoosterBurstShards = 5;
constexpr int kBoosterBurstSparks = 10;
constexpr float kBoosterBurstDuration = 0.5f;
const Color kBoosterSparkColour = Color::FromHex(0xFFE9A8);

// The id indexes both kBoosterIcons and the manager's hintInfors, so it must lie in 0 to
// kBoosterCount - 1.
Button& BuildBoosterButton(BoosterManager& boosters, int id, Transform& parent) {
  Image& panel = UiFactory::MakeImage(
      std::string("Booster ") + kBoosterIcons[id], parent, "panel", kCentre, {0, 0},
      {BoosterBuilder::kButtonSize, BoosterBuilder::kButtonSize}, true);
  panel.pixelsPerUnitMultiplier = kBoosterPanelBorderScale;
  Button& button = panel.gameObject().AddComponent<Button>();
  button.targetGraphic = &panel;
  // The id is captured by value because the caller's loop variable is gone by the time of a press;
  // the manager is captured by reference and must outlive the button.
  button.onClick.AddListener([&boosters, id] { boosters.OnEventUseBooster(id); });
  UiFactory::MakePicture("Icon", panel.transform(), kBoosterIcons[id], kCentre,
                         kBoosterIconPosition, kBoosterIconSize);
  Image& price = UiFactory::MakeWell("Price", panel.transform(), kCentre, kBoosterPricePosition,
                                     kBoosterPriceSize);
  UiFactory::MakePicture("Coin", price.transform(), "coin", kLeft, kBoosterCoinPosition,
                         kBoosterCoinSize);
  // The price is turned into text once, here. A later change of goldBuy shows only when someone
  // writes to the text through the pointer kept in the hint.
  HintInfor& hint = boosters.hintInfors[static_cast<size_t>(id)];
  hint.goldBuyBoosterText = &UiFactory::MakeText(
      "Price Text", price.transform(), std::to_string(hint.goldBuy), kBoosterPriceFontSize, kCentre,
      kBoosterPriceTextPosition, kBoosterPriceTextSize, TextAnchor::MiddleCenter, true,
      kBoosterPriceColour);
  return button;
}

// Parented to the slot, so the offset and the size are in the slot's local space and the marker
// follows the slot.
GameObject& BuildBoosterMarker(const std::string& name, const char* sprite, Transform& slot) {
  GameObject& marker = GameObject::Create(name, &slot);
  marker.transform().SetLocalPosition(
      {BoosterBuilder::kMarkerOffset, BoosterBuilder::kMarkerOffset, 0});
  marker.transform().SetLocalScale({BoosterBuilder::kMarkerSize, BoosterBuilder::kMarkerSize, 1});
  SpriteRenderer& renderer = marker.AddComponent<SpriteRenderer>();
  renderer.sprite = Resources::GetSprite(sprite);
  renderer.sortingOrder = BoosterBuilder::kMarkerOrder;
  marker.SetActive(false);
  return marker;
}

// Created without a parent, so a burst does not move with any slot.
EffectObj& BuildHammerBurst(const std::string& name) {
  GameObject& object = GameObject::Create(name);
  EffectObj& effect = object.AddComponent<EffectObj>();
  effect.shardCount = kBoosterBurstShards;
  // One above the markers, 91 against 90, so the burst covers the hammer marker.
  effect.sortingOrder = BoosterBuilder::kMarkerOrder + 1;
  effect.duration = kBoosterBurstDuration;
  const Sprite* shard = Resources::GetSprite("icon_star_small");
  // Shards come before sparks: children 0 to 4 are shards and 5 to 14 sparks. The loop bound is
  // the constant given to shardCount, which keeps the two equal.
  for (int i = 0; i < kBoosterBurstShards; ++i) {
    GameObject& piece = GameObject::Create("Shard_" + std::to_string(i), &object.transform());
    piece.AddComponent<SpriteRenderer>().sprite = shard;
  }
  const Sprite* spark = Resources::GetSprite("sparkle");
  for (int i = 0; i < kBoosterBurstSparks; ++i) {
    GameObject& piece = GameObject::Create("Spark_" + std::to_string(i), &object.transform());
    SpriteRenderer& renderer = piece.AddComponent<SpriteRenderer>();
    renderer.sprite = spark;
    renderer.color = kBoosterSparkColour;
  }
  // Called after the counts, the order and the fragments are set, and before the object is
  // switched off.
  effect.Setup();
  object.SetActive(false);
  return effect;
}

}  // namespace

std::vector<RectTransform*> BoosterBuilder::Build(BoosterManager& boosters, PieceManager& tray,
                                                  Transform& screenRoot) {
  RectTransform& bar = UiFactory::MakeStretched("Booster Buttons", screenRoot);
  std::vector<RectTransform*> rects;
  boosters.buttonsBooster.clear();
  // Ascending ids keep buttonsBooster and the returned rectangles indexed by booster id.
  for (int id = 0; id < BoosterManager::kBoosterCount; ++id) {
    Button& button = BuildBoosterButton(boosters, id, bar.transform());
    boosters.buttonsBooster.push_back(&button);
    rects.push_back(button.GetComponent<RectTransform>());
  }
  boosters.piecesRotation.clear();
  boosters.hammerObjs.clear();
  boosters.hammersEffect.clear();
  // The three lists grow together, so entry i in each belongs to slot i. They were emptied first,
  // since leftover entries would shift that match on a second call. A tray with no slot points
  // leaves them empty.
  for (size_t i = 0; i < tray.pointsPlaceBlock.size(); ++i) {
    Transform& slot = *tray.pointsPlaceBlock[i];
    const std::string n = std::to_string(i);
    boosters.piecesRotation.push_back(
        &BuildBoosterMarker("Rotate Marker " + n, "icon_rotate", slot));
    boosters.hammerObjs.push_back(&BuildBoosterMarker("Hammer Marker " + n, "icon_hammer", slot));
    boosters.hammersEffect.push_back(&BuildHammerBurst("Hammer Effect " + n));
  }
  return rects;
}

}  // namespace quadrille
