/*
 * Carries a pooled score picture through a launch under gravity. OnEnable clears what the last use
 * left, SetScore fills in the digits, and DrawnExtent measures what is showing. StartInside builds
 * on that measurement, so the picture and number must be set before it is called.
 */
#include "presentation/ScoreTextEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/Rigidbody2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "presentation/SpriteNumber.h"

namespace quadrille {

void ScoreTextEffect::SetScore(int score) {
  if (text != nullptr) text->SetNumber(score);
}

Rect ScoreTextEffect::DrawnExtent() const {
  const Vector2 origin = transform().position().XY();
  bool any = false;
  Vector2 low, high;
  auto add = [&](const SpriteRenderer* renderer) {
    if (renderer == nullptr || renderer->sprite == nullptr) return;
    if (!renderer->gameObject().activeInHierarchy()) return;
    const Rect local = renderer->LocalRect();
    const Affine2D toWorld = renderer->transform().LocalToWorld();
    // All four corners are taken, because a turned or mirrored transform can make any of them the
    // outermost.
    for (const Vector2 corner : {local.Min(), local.Max(), Vector2(local.x, local.y + local.height),
                                 Vector2(local.x + local.width, local.y)}) {
      const Vector2 p = toWorld.Apply(corner) - origin;
      low = any ? Vector2(std::min(low.x, p.x), std::min(low.y, p.y)) : p;
      high = any ? Vector2(std::max(high.x, p.x), std::max(high.y, p.y)) : p;
      any = true;
    }
  };
  add(image);
  if (text != nullptr) {
    const std::vector<SpriteRenderer*>& digits = text->GetDigits();
    for (int i = 0; i < text->VisibleDigitCount() && i < static_cast<int>(digits.size()); ++i)
      add(digits[static_cast<size_t>(i)]);
  }
  // With nothing showing the extent is empty, and StartInside then treats the effect as a point.
  if (!any) return {};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector3 ScoreTextEffect::StartInside(Vector3 from, Vector2 velocity, float gravity,
                                     const Rect& room) const {
  const Rect extent = DrawnExtent();
  const float top = extent.y + extent.height;
  Vector3 at = from;
  // The peak of the rise, v^2 / 2g above the start, stays under the room's top.
  const float rise =
      gravity > 0.0f && velocity.y > 0.0f ? velocity.y * velocity.y / (2 * gravity) : 0.0f;
  const float highest = room.y + room.height - top - rise;
  const float lowest = room.y - extent.y;
  // If the room is too low for both limits, highest wins: the peak stays under the top and the
  // bottom edge gives way.
  at.y = std::max(std::min(at.y, highest), std::min(lowest, highest));
  // The flight lasts until the effect's top has fallen through the room's bottom; its drift
  // over that time stays between the sides.
  float flight = 0.0f;
  if (gravity > 0.0f) {
    const float drop = std::max(0.0f, at.y + top - room.y);
    // The later root of the fall equation: upward speed 4, gravity 8 and drop 3 give (4 + 8) / 8 =
    // 1.5 seconds.
    flight = (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * gravity * drop)) / gravity;
  }
  const float drift = velocity.x * flight;
  // Only drift towards a side narrows that side: a drift of -2 moves the left limit 2 to the right
  // and leaves the right limit alone.
  const float left = room.x - extent.x - std::min(0.0f, drift);
  const float right = room.x + room.width - (extent.x + extent.width) - std::max(0.0f, drift);
  // std::clamp needs ordered limits, so a room too narrow for the flight gets the midpoint,
  // sharing the overhang equally.
  at.x = left <= right ? std::clamp(at.x, left, right) : 0.5f * (left + right);
  return at;
}

void ScoreTextEffect::OnEnable() {
  if (body != nullptr) {
    // Keeps gravity off the body until the launcher turns simulation on.
    body->simulated = false;
    body->velocity = {};
    body->angularVelocity = 0.0f;
  }
  transform().SetLocalEulerAngles({});
  if (image != nullptr) image->sprite = nullptr;
  if (text != nullptr) text->SetText("");
}

}  // namespace quadrille
