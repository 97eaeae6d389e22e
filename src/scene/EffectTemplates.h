// The templates of the pooled effects (builder functions) and the asset registry's pictures:
// the block-destroy burst, the ice-break burst, the time effect, the flying score text and the
// flying coin.
#pragma once

namespace quadrille {

class AssetManager;
class EffectObj;
class MonoHandler;
class ResourcesMoveEffect;
class ScoreTextEffect;
class Transform;

class EffectTemplates {
 public:
  // Sets the registry's effect templates and its combo and colour-goal pictures.
  static void Install(AssetManager& assets);

  static EffectObj& BuildBlockBurst(Transform* parent);
  static EffectObj& BuildIceBurst(Transform* parent);
  static EffectObj& BuildTimeBurst(Transform* parent);
  static ScoreTextEffect& BuildScoreText(Transform* parent);
  // The icon of a collected block, flying over the header in the world; the bar between two
  // linked magnets, which hides itself once their line has gone.
  static MonoHandler& BuildTargetCollectEffect(Transform* parent);
  static MonoHandler& BuildMagnetLink(Transform* parent);
  // A coin picture in the interface; its parent is the layer the coins fly in.
  static ResourcesMoveEffect& BuildCoin(Transform* parent);
};

}  // namespace quadrille
