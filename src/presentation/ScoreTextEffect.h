// The flying score of the challenge: a body under 2D gravity carrying a combo picture and the
// score in digit sprites. The launcher sets the picture, the number, the gravity scale and the
// push; the effect retires itself a while later.
#pragma once

#include "core/MonoHandler.h"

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

 protected:
  // Taken from the pool: at rest, upright, not yet launched, nothing shown.
  void OnEnable() override;
};

}  // namespace quadrille
