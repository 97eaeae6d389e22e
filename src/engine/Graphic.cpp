/*
 * Ties a graphic to the single graphic slot of its object's RectTransform, and works out its
 * canvas and drawn colour. Awake claims the slot and OnDestroy gives it back.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"

namespace quadrille {

void Graphic::Awake() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (rect == nullptr) rect = &gameObject().AddComponent<RectTransform>();
  if (rect->graphic_ != nullptr && rect->graphic_ != this) {
    Log::Error(gameObject().name + " has more than one Image or Text; only the first is drawn");
    return;
  }
  rect->graphic_ = this;
}

void Graphic::OnDestroy() {
  // A graphic that found the slot taken in Awake must not clear the owner's entry.
  if (RectTransform* rect = GetComponent<RectTransform>(); rect && rect->graphic_ == this) {
    rect->graphic_ = nullptr;
  }
}

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    Canvas* found = t->gameObject().GetComponent<Canvas>();
    if (found != nullptr && found->enabled()) return found;
  }
  return nullptr;
}

Color Graphic::DrawnColor(float groupAlpha) const {
  Color c = color_ * tint_;
  // Groups fade alpha alone: 0.8 under a group alpha of 0.5 gives 0.4.
  c.a *= groupAlpha;
  return c;
}

}  // namespace quadrille
