// Makes a tiled background scroll endlessly: its sprite is drawn tiled, and every frame the drawn
// height grows by scrollSpeed x the frame's time, so the tiles, laid from the lower edge, move.
//
// The drift is decoration, not something the player watches: it does not count as the screen
// moving. While the player plays it drifts at full speed; once nobody has touched the game for
// kRestAfter seconds it slows to a stop over kSlowDown seconds, and the first touch sets it going
// again. A still background lets an idle window draw nothing at all, where even a slow drift
// drawn a few times a second would cost an idle window more than the rest of the screen.
#pragma once

#include "core/MonoHandler.h"
#include "engine/Vector2.h"

namespace quadrille {

class SpriteRenderer;

class BackgroundSpriteScroller : public MonoHandler {
 public:
  // Seconds without input after which the drift slows down, and how long it takes to stop.
  static constexpr float kRestAfter = 4.0f;
  static constexpr float kSlowDown = 1.5f;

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
