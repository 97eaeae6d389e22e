// The pools of the effects shown when blocks are destroyed, ice breaks, time is added and a
// score flies: each request hands back a ready object from its pool (see TemplatePool).
#pragma once

#include "core/SingletonComponent.h"
#include "presentation/TemplatePool.h"

namespace quadrille {

class EffectObj;
class ScoreTextEffect;

class EffectManager : public SingletonComponent<EffectManager> {
 public:
  TemplatePool<EffectObj> destroyBlocks;
  TemplatePool<EffectObj> destroyBlocksHexa;
  TemplatePool<EffectObj> effectsTime;
  TemplatePool<ScoreTextEffect> scoresTextEffect;

  // Each returns null (logged) when the asset registry has no template for it.
  EffectObj* RegisterEffectDestroyBlock();
  EffectObj* RegisterEffectDestroyBlockStatus();
  EffectObj* RegisterEffectTime();
  ScoreTextEffect* RegisterScoreTextEffect();

 private:
  // Takes the template from the asset registry the first time, parents the pool here, and
  // prepares a newly made effect with EffectObj::Setup.
  EffectObj* RequestEffect(TemplatePool<EffectObj>& pool,
                           const TemplatePool<EffectObj>::Builder& fromAssets);
};

}  // namespace quadrille
