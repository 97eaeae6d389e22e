#include "presentation/BackgroundSpriteScroller.h"

#include <algorithm>

#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

namespace quadrille {

void BackgroundSpriteScroller::Start() {
  if (spriteRenderer == nullptr) spriteRenderer = GetComponent<SpriteRenderer>();
  if (spriteRenderer == nullptr) return;
  spriteRenderer->SetDrawMode(SpriteRenderer::DrawMode::Tiled);
  size = spriteRenderer->size;
  startHeight_ = size.y;
}

void BackgroundSpriteScroller::Update() {
  if (spriteRenderer == nullptr) return;
  // Full speed while the player is about, then slower to a stop (see the class comment).
  const float resting = std::clamp((Time::sinceInput() - kRestAfter) / kSlowDown, 0.0f, 1.0f);
  if (resting >= 1.0f) return;
  size.y += scrollSpeed * (1.0f - resting) * Time::deltaTime();
  // The sprite grows about its pivot, so its lower edge moves by half the growth: two tiles of
  // height are one tile of the lower edge.
  const Sprite* sprite = spriteRenderer->sprite;
  const float pair = sprite != nullptr ? 2.0f * sprite->WorldSize().y : 0.0f;
  if (pair > 0.0f && size.y - startHeight_ >= pair) size.y -= pair;
  spriteRenderer->size = size;
}

}  // namespace quadrille
