/*
 * Hands out effects from four pools, each filled from a template that the asset registry supplies.
 * The three EffectObj pools share RequestEffect, while score texts repeat its steps without the
 * Setup call. Callers must be ready for a null result.
 */
#include "presentation/EffectManager.h"

#include "engine/Log.h"
#include "presentation/AssetManager.h"
#include "presentation/EffectObj.h"
#include "presentation/ScoreTextEffect.h"

namespace quadrille {

EffectObj* EffectManager::RequestEffect(TemplatePool<EffectObj>& pool,
                                        const TemplatePool<EffectObj>::Builder& fromAssets) {
  // Set only while empty: if the registry was absent at the first request, a later one tries
  // again.
  if (!pool.builder) pool.builder = fromAssets;
  pool.parent = &transform();
  bool made = false;
  EffectObj* effect = pool.Request(&made);
  // A reused effect skips Setup because its list of renderers was already gathered when it was
  // made.
  if (effect != nullptr && made) effect->Setup();
  return effect;
}

EffectObj* EffectManager::RegisterEffectDestroyBlock() {
  const AssetManager* assets = AssetManager::Instance();
  return RequestEffect(destroyBlocks, assets != nullptr ? assets->effDestroyBlockPrefab : nullptr);
}

EffectObj* EffectManager::RegisterEffectDestroyBlockStatus() {
  const AssetManager* assets = AssetManager::Instance();
  return RequestEffect(destroyBlocksHexa,
                       assets != nullptr ? assets->effDestroyBlockStatusPrefab : nullptr);
}

EffectObj* EffectManager::RegisterEffectTime() {
  const AssetManager* assets = AssetManager::Instance();
  return RequestEffect(effectsTime, assets != nullptr ? assets->effectTime : nullptr);
}

ScoreTextEffect* EffectManager::RegisterScoreTextEffect() {
  // The registry is looked up only until a template has been taken.
  if (!scoresTextEffect.builder) {
    if (const AssetManager* assets = AssetManager::Instance()) {
      scoresTextEffect.builder = assets->scoreTextEffect;
    }
  }
  scoresTextEffect.parent = &transform();
  return scoresTextEffect.Request();
}

}  // namespace quadrille
