// Makes a tiled background scroll endlessly: its sprite is drawn tiled, and every frame the drawn
// height grows by scrollSpeed x the frame's time, so the tiles, laid from the lower edge, move.
#pragma once

#include "core/MonoHandler.h"
#include "engine/Vector2.h"

namespace quadrille {

class SpriteRenderer;

class BackgroundSpriteScroller : public MonoHandler {
 public:
  float scrollSpeed = 5.0f;  // world units per second the drawn height grows by
  // The sprite it scrolls (the one on its own node when left unset).
  SpriteRenderer* spriteRenderer = nullptr;
  // The drawn size, taken from the sprite when it starts.
  Vector2 size;

 protected:
  // Switches the sprite to tiled drawing and takes its drawn size.
  void Start() override;
  // Grows the drawn height. Whole pairs of tiles are taken back off now and then: that moves
  // the tiles' lower edge by whole tiles, which shows the same picture, and keeps the numbers
  // (and the drawn area) as they began however long the game runs.
  void Update() override;

 private:
  float startHeight_ = 0.0f;
};

}  // namespace quadrille
