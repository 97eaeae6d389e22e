#include "presentation/BackgroundSpriteScroller.h"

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
  size.y += scrollSpeed * Time::deltaTime();
  // The sprite grows about its pivot, so its lower edge moves by half the growth: two tiles of
  // height are one tile of the lower edge.
  const Sprite* sprite = spriteRenderer->sprite;
  const float pair = sprite != nullptr ? 2.0f * sprite->WorldSize().y : 0.0f;
  if (pair > 0.0f && size.y - startHeight_ >= pair) size.y -= pair;
  spriteRenderer->size = size;
}

}  // namespace quadrille
