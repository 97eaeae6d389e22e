#include "presentation/EffectObj.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "presentation/CurveMove.h"

namespace quadrille {
namespace {

constexpr float kFullTurn = 360.0f;
// Shards are launched a little upwards so the burst reads as a block popping out of the board.
constexpr float kShardLift = 1.5f;
// Sparkles are lighter than shards: they fly faster.
constexpr float kSparkSpeedShare = 1.3f;
// How far a direction may stray from its even share of the circle, in shares.
constexpr float kDirectionJitter = 0.35f;
// Fragments start scattered over the middle of the block.
constexpr float kStartScatter = 0.2f;

}  // namespace

void EffectObj::Setup() {
  renderers.clear();
  gameObject().GetComponentsInChildren<SpriteRenderer>(renderers, true);
  std::erase(renderers, flash);
  fragments.assign(renderers.size(), Fragment{});
  offsets_.assign(renderers.size(), Vector2{});
  for (SpriteRenderer* renderer : renderers)
    renderer->gameObject().SetActive(false);
  if (flash != nullptr) flash->gameObject().SetActive(false);
}

void EffectObj::Play() {
  if (!seeded_) {
    // Its own generator: a burst's look never shifts the game's random sequence.
    random_.Seed(Random::NewGeneratorSeed());
    seeded_ = true;
  }
  playing_ = true;
  elapsed_ = 0.0f;
  const int count = static_cast<int>(renderers.size());
  const int shards = std::clamp(shardCount, 0, count);
  for (int i = 0; i < count; ++i) {
    const bool shard = i < shards;
    // Each kind spreads its directions evenly around the circle, with some jitter, so no burst
    // is lopsided; the sparkles fly between the shards.
    const int group = std::max(1, shard ? shards : count - shards);
    const float slot = static_cast<float>(shard ? i : i - shards) + (shard ? 0.0f : 0.5f);
    const float angle =
        (slot + random_.Range(-kDirectionJitter, kDirectionJitter)) * kFullTurn / group;
    const float speed = random_.Range(speedMin, speedMax) * (shard ? 1.0f : kSparkSpeedShare);
    Fragment& f = fragments[static_cast<size_t>(i)];
    f.velocity = {std::cos(angle * Mathf::Deg2Rad) * speed,
                  std::sin(angle * Mathf::Deg2Rad) * speed + (shard ? kShardLift : 0.0f)};
    f.spin = shard ? random_.Range(-spinMax, spinMax) : 0.0f;
    f.startScale = shard ? random_.Range(0.28f, 0.42f) : random_.Range(0.9f, 1.5f);
    f.baseAlpha = 1.0f;
    offsets_[static_cast<size_t>(i)] = {random_.Range(-kStartScatter, kStartScatter),
                                        random_.Range(-kStartScatter, kStartScatter)};

    SpriteRenderer& renderer = *renderers[static_cast<size_t>(i)];
    renderer.sortingOrder = sortingOrder + (shard ? 0 : 1);
    renderer.color = renderer.color.WithAlpha(f.baseAlpha);
    Transform& t = renderer.transform();
    t.SetLocalPosition(offsets_[static_cast<size_t>(i)]);
    // Shards start at any angle; sparkles are little diamonds.
    t.SetLocalEulerAngles({0.0f, 0.0f, shard ? random_.Range(0.0f, kFullTurn) : 45.0f});
    t.SetLocalScale({f.startScale, f.startScale, 1.0f});
    renderer.gameObject().SetActive(true);
  }
  if (flash != nullptr) {
    flash->transform().SetLocalScale(Vector3::One());
    flash->color = flash->color.WithAlpha(flashAlpha);
    flash->sortingOrder = sortingOrder - 1;
    flash->gameObject().SetActive(true);
  }
}

void EffectObj::SetTexture(const Sprite* texture, int index) {
  if (index < 0 || index >= static_cast<int>(renderers.size())) return;
  renderers[static_cast<size_t>(index)]->sprite = texture;
}

void EffectObj::SetColor(Color color, int index) {
  if (index < 0 || index >= static_cast<int>(renderers.size())) return;
  renderers[static_cast<size_t>(index)]->color =
      color.WithAlpha(fragments[static_cast<size_t>(index)].baseAlpha);
}

CurveMove* EffectObj::GetCurveMove() {
  if (curveMove_ == nullptr) curveMove_ = GetComponent<CurveMove>();
  return curveMove_;
}

void EffectObj::Update() {
  if (playing_) Advance(Time::deltaTime());
}

void EffectObj::OnDisable() {
  playing_ = false;
}

void EffectObj::Advance(float dt) {
  elapsed_ += dt;
  if (flash != nullptr && flash->gameObject().activeSelf()) {
    const float f = flashDuration > 0.0f ? elapsed_ / flashDuration : 1.0f;
    if (f >= 1.0f) {
      flash->gameObject().SetActive(false);
    } else {
      const float grown = 1.0f + flashGrowth * f;
      flash->transform().SetLocalScale({grown, grown, 1.0f});
      flash->color = flash->color.WithAlpha(flashAlpha * (1.0f - f));
    }
  }
  const float t = duration > 0.0f ? elapsed_ / duration : 1.0f;
  if (t >= 1.0f) {
    for (SpriteRenderer* renderer : renderers)
      renderer->gameObject().SetActive(false);
    if (flash != nullptr) flash->gameObject().SetActive(false);
    playing_ = false;
    return;
  }
  // Fragments keep their strength at first and fade quickly at the end.
  const float fade = 1.0f - t * t;
  const float shrink = 1.0f + (endScaleShare - 1.0f) * t;
  for (size_t i = 0; i < renderers.size(); ++i) {
    Fragment& f = fragments[i];
    f.velocity.y -= gravity * dt;
    offsets_[i] += f.velocity * dt;
    Transform& transform = renderers[i]->transform();
    transform.SetLocalPosition(offsets_[i]);
    const Vector3 angles = transform.localEulerAngles();
    transform.SetLocalEulerAngles({angles.x, angles.y, angles.z + f.spin * dt});
    const float scale = f.startScale * shrink;
    transform.SetLocalScale({scale, scale, 1.0f});
    renderers[i]->color = renderers[i]->color.WithAlpha(f.baseAlpha * fade);
  }
}

}  // namespace quadrille
