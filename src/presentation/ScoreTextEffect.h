// The flying score of the challenge: a body under 2D gravity carrying a combo picture and the
// score in digit sprites. The launcher sets the picture, the number, the gravity scale and the
// push; the effect retires itself a while later.
#pragma once

#include "core/MonoHandler.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace quadrille {

class DestroyByTime;
class Rigidbody2D;
class SpriteNumber;
class SpriteRenderer;

class ScoreTextEffect : public MonoHandler {
 public:
  Rigidbody2D* body = nullptr;
  SpriteRenderer* image = nullptr;  // the combo picture
  SpriteNumber* text = nullptr;     // the score
  DestroyByTime* retire = nullptr;

  // Sets the number shown.
  void SetScore(int score);

  // The rectangle the picture and the number cover, from the effect's own position (upright,
  // as it is launched).
  Rect DrawnExtent() const;
  // Where a flight pushed to this velocity under this downward gravity must start, nearest to
  // from, so that the effect stays inside room while it rises and drifts and until it falls out
  // through room's bottom: its peak clear of the top, its sideways drift clear of the sides.
  Vector3 StartInside(Vector3 from, Vector2 velocity, float gravity, const Rect& room) const;

 protected:
  // Taken from the pool: at rest, upright, not yet launched, nothing shown.
  void OnEnable() override;
};

}  // namespace quadrille
