#include "scene/BlockActionSlots.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "playfield/TargetColorAction.h"
#include "playfield/TargetMagnetAction.h"
#include "playfield/TargetStarAction.h"

namespace quadrille {
namespace {

// The rainbow band of a colour change rests this far above the block's middle (in the look's
// units) and sweeps down to as far below it.
constexpr float kRainbowRestY = 0.3f;

}  // namespace

void BlockActionSlots::Add(SpriteRenderer& look, int slot, int rainbowOrder) {
  GameObject& object = look.gameObject();
  if (slot == BlockTarget::kStarSlot) {
    TargetStarAction& star = object.AddComponent<TargetStarAction>();
    star.icon = &look;
    star.blockImageComplete = &look;
  } else if (slot == BlockTarget::kMagnetSlot) {
    TargetMagnetAction& magnet = object.AddComponent<TargetMagnetAction>();
    magnet.icon = &look;
    magnet.blockImageComplete = &look;
  } else {
    TargetColorAction& color = object.AddComponent<TargetColorAction>();
    color.blockColor = &look;
    color.blockImageComplete = &look;
    GameObject& band = GameObject::Create("RainBow", &object.transform());
    band.transform().SetLocalPosition({0.0f, kRainbowRestY, 0.0f});
    SpriteRenderer& rainbow = band.AddComponent<SpriteRenderer>();
    rainbow.sprite = Resources::GetSprite("color_rainbow");
    rainbow.sortingOrder = rainbowOrder;
    band.SetActive(false);
    color.spriteRainBow = &rainbow;
  }
}

}  // namespace quadrille
