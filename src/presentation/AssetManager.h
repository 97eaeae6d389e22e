// The one place where the game finds its templates, pictures and pooled screen objects: the
// effect templates, the combo-text pictures, and the pools of goal elements and flying coins.
// The goal elements are held as the scene components they are; the game flow, which knows them,
// casts what it requests.
#pragma once

#include <vector>

#include "core/SingletonComponent.h"
#include "engine/Vector3.h"
#include "presentation/TemplatePool.h"

namespace quadrille {

class EffectObj;
class GameObject;
class ResourcesMoveEffect;
class ScoreTextEffect;
class SpriteRenderer;
class Transform;
struct Sprite;

class AssetManager : public SingletonComponent<AssetManager> {
 public:
  // Effect templates; the pools live in EffectManager.
  TemplatePool<EffectObj>::Builder effDestroyBlockPrefab;        // a block destroyed
  TemplatePool<EffectObj>::Builder effDestroyBlockStatusPrefab;  // an ice layer broken
  TemplatePool<ScoreTextEffect>::Builder scoreTextEffect;        // the flying score
  TemplatePool<EffectObj>::Builder effectTime;                   // the time effect

  // Goal elements shown in the header; the pool fills with the goals. targetsUI holds every
  // element made so far, by its object.
  TemplatePool<MonoHandler>::Builder targetUIPrefab;
  std::vector<GameObject*> targetsUI;

  // The flying coins: their template, and the layer they fly in (the pool's parent).
  TemplatePool<ResourcesMoveEffect>::Builder goldMoveEffectPrefab;
  Transform* effectContainer = nullptr;

  // The icon that flies from a collected block to its goal element, and the bar shown between
  // two linked magnets (it hides itself). Held as scene components; callers cast.
  TemplatePool<MonoHandler>::Builder targetCollectEffectPrefab;
  TemplatePool<MonoHandler>::Builder effMagnetConnectPrefab;

  // Element 0: a colour block in its correct colour, 1: in its wrong colour.
  std::vector<const Sprite*> imagesTargetColor;
  // Combo pictures, indexed by lines cleared at once minus one.
  std::vector<const Sprite*> textEffects;
  // The ranking's medals: elements 0, 1 and 2 for places 1, 2 and 3.
  std::vector<const Sprite*> avatarsRanking;

  // A goal element from the pool (made under this object when all are in use); null, logged,
  // without a template.
  MonoHandler* RegisterTargetUI();
  // Hides every goal element (at every game set-up).
  void ResetTargetObj();
  // A flying goal icon, and a magnet link, from their pools; null, logged, without a template.
  MonoHandler* RegisterTargetCollectEffect();
  MonoHandler* RegisterEffectMagnetConnect();
  // A coin from the pool (made under effectContainer when all are in flight); null, logged,
  // without a template.
  ResourcesMoveEffect* RegisterGoldMove();
  const std::vector<ResourcesMoveEffect*>& GetGoldMoveEffects() const {
    return goldMoveEffects_.items;
  }
  // Plays the block-destroy effect at (x, y, -2); look is the destroyed block's picture, whose
  // colour the fragments take (null: plain sparkles).
  void ShowEffectDestroyBlock(Vector3 position, const Sprite* look = nullptr);
  // Shows combo picture index (clamped into the list) on image. position is kept for callers
  // that place the picture themselves.
  void ShowTextEffect(SpriteRenderer& image, int index, Vector3 position);

 private:
  TemplatePool<MonoHandler> targetUIs_;
  TemplatePool<MonoHandler> targetCollectEffects_;
  TemplatePool<MonoHandler> magnetLinks_;
  TemplatePool<ResourcesMoveEffect> goldMoveEffects_;
};

}  // namespace quadrille
