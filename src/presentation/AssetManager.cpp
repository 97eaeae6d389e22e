/*
 * Hands out pooled screen objects and sets the pictures of effects. Each Register method copies
 * its public template into the pool just before the request, so a template assigned later still
 * takes effect. Destroy effects come from EffectManager's pool instead, and are only dressed,
 * placed and started here.
 */
#include "presentation/AssetManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "presentation/EffectManager.h"
#include "presentation/EffectObj.h"
#include "presentation/ResourcesMoveEffect.h"

namespace quadrille {
namespace {

// Destroy effects are drawn in front of the board plane.
constexpr float kEffectZ = -2.0f;

}  // namespace

MonoHandler* AssetManager::RegisterTargetUI() {
  targetUIs_.builder = targetUIPrefab;
  targetUIs_.parent = &transform();
  bool made = false;
  MonoHandler* element = targetUIs_.Request(&made);
  // Only a newly made element is added; a reused one is already in targetsUI and would be listed
  // twice.
  if (made) targetsUI.push_back(&element->gameObject());
  return element;
}

MonoHandler* AssetManager::RegisterTargetCollectEffect() {
  targetCollectEffects_.builder = targetCollectEffectPrefab;
  return targetCollectEffects_.Request();
}

MonoHandler* AssetManager::RegisterEffectMagnetConnect() {
  magnetLinks_.builder = effMagnetConnectPrefab;
  return magnetLinks_.Request();
}

ResourcesMoveEffect* AssetManager::RegisterGoldMove() {
  goldMoveEffects_.builder = goldMoveEffectPrefab;
  goldMoveEffects_.parent = effectContainer;
  return goldMoveEffects_.Request();
}

void AssetManager::ResetTargetObj() {
  for (GameObject* target : targetsUI) {
    if (target != nullptr) target->SetActive(false);
  }
}

void AssetManager::ShowEffectDestroyBlock(Vector3 position, const Sprite* look) {
  EffectManager* effects = EffectManager::Instance();
  EffectObj* effect = effects != nullptr ? effects->RegisterEffectDestroyBlock() : nullptr;
  if (effect == nullptr) return;
  if (look != nullptr) {
    // The shards come first among the fragments and take the block's picture; the sparkles
    // after them keep their own.
    const int shards =
        std::min<int>(effect->shardCount, static_cast<int>(effect->renderers.size()));
    for (int i = 0; i < shards; ++i)
      effect->SetTexture(look, i);
  }
  effect->transform().SetPosition({position.x, position.y, kEffectZ});
  effect->Play();
}

void AssetManager::ShowTextEffect(SpriteRenderer& image, int index, Vector3 position) {
  (void)position;
  // An empty list must leave here: last would be -1, and std::clamp needs an upper bound no lower
  // than 0. Clearing the sprite also removes a picture left from an earlier use.
  if (textEffects.empty()) {
    image.sprite = nullptr;
    return;
  }
  const int last = static_cast<int>(textEffects.size()) - 1;
  // With 4 pictures, index 6 shows element 3 and index -1 shows element 0.
  image.sprite = textEffects[static_cast<size_t>(std::clamp(index, 0, last))];
}

}  // namespace quadrille
