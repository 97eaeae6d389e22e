// A pooled burst effect: a handful of sprite fragments that fly out from the object's position,
// spin, shrink and fade. The block-destroy effect uses the block's own picture for its shards,
// so a block breaks into pieces of its colour, with a few white sparkles between them.
#pragma once

#include <vector>

#include "core/MonoHandler.h"
#include "engine/Color.h"
#include "engine/RandomSource.h"
#include "engine/Vector2.h"

namespace quadrille {

class CurveMove;
class SpriteRenderer;
struct Sprite;

class EffectObj : public MonoHandler {
 public:
  // One flying fragment, as Play launches it.
  struct Fragment {
    Vector2 velocity;   // world units per second
    float spin = 0.0f;  // degrees per second
    float startScale = 1.0f;
    float baseAlpha = 1.0f;
  };

  // Tuning values of the burst.
  float duration = 0.4f;  // seconds from launch to the last fragment gone
  float speedMin = 2.5f;  // launch speed range, world units per second
  float speedMax = 5.5f;
  float gravity = 9.0f;         // pulls fragments down, units per second squared
  float spinMax = 540.0f;       // degrees per second either way
  float endScaleShare = 0.25f;  // fragments shrink to this share of their start scale
  int sortingOrder = 60;        // above the board's cells and blocks
  int shardCount = 5;           // the first fragments are shards (they take the block's
                                // picture); the rest are sparkles
  float flashDuration = 0.18f;  // the pop of light where the block was
  float flashGrowth = 0.45f;    // the flash grows by this share of its size as it fades
  float flashAlpha = 0.7f;

  // A soft light over the spot the block leaves, not one of the fragments; may be null.
  SpriteRenderer* flash = nullptr;

  // Gathered by Setup: every renderer under the object, and one fragment state each.
  std::vector<SpriteRenderer*> renderers;
  std::vector<Fragment> fragments;

  // Collects the fragment renderers below the object (once, when the effect is made).
  void Setup();
  // Launches every fragment from the object's position.
  void Play();
  // Sets the picture of fragment index.
  void SetTexture(const Sprite* texture, int index);
  // Tints fragment index (alpha is the fragment's starting alpha).
  void SetColor(Color color, int index);
  bool IsPlaying() const { return playing_; }
  CurveMove* GetCurveMove();

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Advance(float dt);

  CurveMove* curveMove_ = nullptr;
  RandomSource random_;
  bool seeded_ = false;
  bool playing_ = false;
  float elapsed_ = 0.0f;
  std::vector<Vector2> offsets_;  // fragment positions relative to the object
};

}  // namespace quadrille
