#include "scene/EffectTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Rigidbody2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "levels/TargetCollectEffect.h"
#include "presentation/AssetManager.h"
#include "presentation/CurveMove.h"
#include "presentation/DestroyByTime.h"
#include "presentation/EffectObj.h"
#include "presentation/ResourcesMoveEffect.h"
#include "presentation/ScoreTextEffect.h"
#include "presentation/SpriteNumber.h"

namespace quadrille {
namespace {

// A burst is back in its pool a little after its last fragment has gone.
constexpr float kBurstLifetime = 0.5f;
// The flying score has left the screen by then.
constexpr float kScoreTextLifetime = 2.5f;
constexpr Color kSparkColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGoldSparkColor{1.0f, 0.84f, 0.3f, 1.0f};
constexpr int kScoreTextOrder = 70;
// A flying coin, in canvas units: a little smaller than the counter's own coin.
constexpr float kCoinSize = 84.0f;
// A collected block's icon: a little smaller than a cell, over the header (whose canvas draws at
// 50) and under the popups; it crosses the screen in about 0.7 s, bowing out up to a unit aside.
constexpr float kCollectIconScale = 0.8f;
constexpr int kCollectIconOrder = 120;
constexpr float kCollectFlightSpeed = 1.4f;
constexpr Vector2 kCollectBow{-1.0f, 1.0f};
// The magnet link: over the blocks and their icons, gone with the line it clears.
constexpr int kMagnetLinkOrder = 12;
constexpr float kMagnetLinkTime = 0.6f;

EffectObj& BuildBurst(const std::string& name, Transform* parent, const char* shardSprite,
                      int shards, int sparks, Color sparkColor, bool flash) {
  Engine::ConstructionScope scope(Engine::Current());
  GameObject& object = GameObject::Create(name, parent);
  EffectObj& effect = object.AddComponent<EffectObj>();
  effect.shardCount = shards;
  DestroyByTime& retire = object.AddComponent<DestroyByTime>();
  retire.hideObject = true;
  retire.destroyTime = kBurstLifetime;
  if (flash) {
    GameObject& light = GameObject::Create("Flash", &object.transform());
    effect.flash = &light.AddComponent<SpriteRenderer>();
    effect.flash->sprite = Resources::GetSprite("cell_highlight");
  }
  const Sprite* shard = shardSprite != nullptr ? Resources::GetSprite(shardSprite) : nullptr;
  const Sprite* spark = Resources::GetSprite("pixel");
  for (int i = 0; i < shards; ++i) {
    GameObject& fragment = GameObject::Create("Shard_" + std::to_string(i), &object.transform());
    fragment.AddComponent<SpriteRenderer>().sprite = shard;
  }
  for (int i = 0; i < sparks; ++i) {
    GameObject& fragment = GameObject::Create("Spark_" + std::to_string(i), &object.transform());
    SpriteRenderer& renderer = fragment.AddComponent<SpriteRenderer>();
    renderer.sprite = spark;
    renderer.color = sparkColor;
  }
  return effect;
}

}  // namespace

EffectObj& EffectTemplates::BuildBlockBurst(Transform* parent) {
  // The shards take the destroyed block's picture when it is shown.
  return BuildBurst("EffectDestroyBlock", parent, "block_blue", 5, 6, kSparkColor, true);
}

EffectObj& EffectTemplates::BuildIceBurst(Transform* parent) {
  return BuildBurst("EffectDestroyBlockStatus", parent, "ice_half", 6, 4, kSparkColor, true);
}

EffectObj& EffectTemplates::BuildTimeBurst(Transform* parent) {
  return BuildBurst("EffectTime", parent, nullptr, 0, 10, kGoldSparkColor, false);
}

ScoreTextEffect& EffectTemplates::BuildScoreText(Transform* parent) {
  Engine::ConstructionScope scope(Engine::Current());
  GameObject& object = GameObject::Create("ScoreTextEffect", parent);
  ScoreTextEffect& effect = object.AddComponent<ScoreTextEffect>();
  effect.body = &object.AddComponent<Rigidbody2D>();
  effect.body->simulated = false;
  effect.retire = &object.AddComponent<DestroyByTime>();
  effect.retire->hideObject = true;
  effect.retire->destroyTime = kScoreTextLifetime;

  // The score on top, the combo picture below it.
  GameObject& number = GameObject::Create("Score", &object.transform());
  number.transform().SetLocalPosition({0.0f, 0.55f, 0.0f});
  effect.text = &number.AddComponent<SpriteNumber>();
  effect.text->sortingOrder = kScoreTextOrder + 1;
  GameObject& image = GameObject::Create("Image", &object.transform());
  image.transform().SetLocalPosition({0.0f, -0.55f, 0.0f});
  effect.image = &image.AddComponent<SpriteRenderer>();
  effect.image->sortingOrder = kScoreTextOrder;
  return effect;
}

MonoHandler& EffectTemplates::BuildTargetCollectEffect(Transform* parent) {
  Engine::ConstructionScope scope(Engine::Current());
  GameObject& object = GameObject::Create("TargetCollectEffect", parent);
  object.transform().SetLocalScale({kCollectIconScale, kCollectIconScale, 1.0f});
  SpriteRenderer& icon = object.AddComponent<SpriteRenderer>();
  icon.sortingOrder = kCollectIconOrder;
  CurveMove& mover = object.AddComponent<CurveMove>();
  mover.speed = kCollectFlightSpeed;
  mover.addDstX = kCollectBow;
  TargetCollectEffect& effect = object.AddComponent<TargetCollectEffect>();
  effect.icon = &icon;
  return effect;
}

MonoHandler& EffectTemplates::BuildMagnetLink(Transform* parent) {
  Engine::ConstructionScope scope(Engine::Current());
  GameObject& object = GameObject::Create("EffectMagnetConnect", parent);
  SpriteRenderer& bar = object.AddComponent<SpriteRenderer>();
  bar.sprite = Resources::GetSprite("magnet_link");
  bar.sortingOrder = kMagnetLinkOrder;
  DestroyByTime& retire = object.AddComponent<DestroyByTime>();
  retire.hideObject = true;
  retire.destroyTime = kMagnetLinkTime;
  return retire;
}

ResourcesMoveEffect& EffectTemplates::BuildCoin(Transform* parent) {
  Engine::ConstructionScope scope(Engine::Current());
  GameObject& object = GameObject::Create("GoldMoveEffect", parent);
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.SetSizeDelta({kCoinSize, kCoinSize});
  Image& image = object.AddComponent<Image>();
  image.sprite = Resources::GetSprite("coin");
  image.preserveAspect = true;
  image.raycastTarget = false;  // coins never take a press
  return object.AddComponent<ResourcesMoveEffect>();
}

void EffectTemplates::Install(AssetManager& assets) {
  assets.effDestroyBlockPrefab = &EffectTemplates::BuildBlockBurst;
  assets.effDestroyBlockStatusPrefab = &EffectTemplates::BuildIceBurst;
  assets.effectTime = &EffectTemplates::BuildTimeBurst;
  assets.scoreTextEffect = &EffectTemplates::BuildScoreText;
  assets.goldMoveEffectPrefab = &EffectTemplates::BuildCoin;
  assets.targetCollectEffectPrefab = &EffectTemplates::BuildTargetCollectEffect;
  assets.effMagnetConnectPrefab = &EffectTemplates::BuildMagnetLink;
  // A colour block in its goal colour, and in the wrong one.
  assets.imagesTargetColor = {Resources::GetSprite("block_color_right"),
                              Resources::GetSprite("block_color_wrong")};
  // Combo pictures by lines cleared at once: 1, 2, 3, 4, 5 or more.
  assets.textEffects.clear();
  for (const char* name : {"combo_1", "combo_2", "combo_3", "combo_4", "combo_5"}) {
    assets.textEffects.push_back(Resources::GetSprite(name));
  }
}

}  // namespace quadrille
