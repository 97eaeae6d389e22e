// A flying coin: from where gold was earned it hops out a little way in a given direction, then
// flies to the gold counter, where it goes back to its pool and reports the gold it carries.
// Gold is thus added coin by coin as the coins land, not when they leave.
#pragma once

#include <functional>
#include <vector>

#include "core/MonoHandler.h"
#include "engine/Vector3.h"

namespace quadrille {

class RectTransform;

class ResourcesMoveEffect : public MonoHandler {
 public:
  using ResourceArrived = std::function<void(float value)>;

  // Tuning values.
  float radius = 3.0f;  // reach of the first hop, in world units
  float hopDuration = 0.2f;
  float flightDelay = 0.1f;
  float flightDuration = 0.6f;
  // Each reach of the first hop is the radius times a random share in this range.
  float hopShareMin = 0.8f;
  float hopShareMax = 1.3f;

  // The gold this coin carries.
  float value = 0.0f;

  // UpdateResource, raised with the coin's value when it lands. A listener is known by its
  // owner, so an owner can take itself off and on again and be called exactly once.
  void AddUpdateResource(const void* owner, ResourceArrived callback);
  void RemoveUpdateResource(const void* owner);

  // Flies from where the coin stands to target (a world position), carrying amount; angle (in
  // radians, 0 is straight up) gives the direction of the first hop.
  void Move(Vector3 target, float amount, float angle);
  RectTransform* GetRect();

 private:
  void Land();

  struct Listener {
    const void* owner;
    ResourceArrived callback;
  };
  std::vector<Listener> updateResource_;
  RectTransform* rect_ = nullptr;
};

}  // namespace quadrille
