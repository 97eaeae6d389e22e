#include "presentation/ScoreTextEffect.h"

#include "engine/Rigidbody2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "presentation/SpriteNumber.h"

namespace quadrille {

void ScoreTextEffect::SetScore(int score) {
  if (text != nullptr) text->SetNumber(score);
}

void ScoreTextEffect::OnEnable() {
  if (body != nullptr) {
    body->simulated = false;
    body->velocity = {};
    body->angularVelocity = 0.0f;
  }
  transform().SetLocalEulerAngles({});
  if (image != nullptr) image->sprite = nullptr;
  if (text != nullptr) text->SetText("");
}

}  // namespace quadrille
