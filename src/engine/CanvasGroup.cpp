/*
 * Links a group to its object's rectangle, and answers what the groups over an object do to it by
 * walking up the parents. The walks read the groups' current fields and cache nothing, so a change
 * shows at the next call. Disabled groups have no effect, and MayHaveCanvasGroup spares the
 * component lookup on objects it rules out.
 */
#include "engine/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace quadrille {

void CanvasGroup::Awake() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (rect == nullptr) rect = &gameObject().AddComponent<RectTransform>();
  // A group already linked keeps the rectangle, and OnDestroy clears only its own link.
  if (rect->group_ == nullptr) rect->group_ = this;
}

void CanvasGroup::OnDestroy() {
  if (RectTransform* rect = GetComponent<RectTransform>(); rect && rect->group_ == this) {
    rect->group_ = nullptr;
  }
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  // Starts at the object itself, unlike the two walks below.
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (!t->gameObject().MayHaveCanvasGroup()) continue;
    const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
    if (group != nullptr && group->enabled() && !group->interactable) return false;
  }
  return true;
}

float CanvasGroup::AlphaAbove(const GameObject& object) {
  float alpha = 1.0f;
  for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
    if (!t->gameObject().MayHaveCanvasGroup()) continue;
    const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
    // Nested groups at 0.5 and 0.5 give 0.25.
    if (group != nullptr && group->enabled()) alpha *= group->alpha;
  }
  return alpha;
}

bool CanvasGroup::HiddenFromPointerAbove(const GameObject& object) {
  for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
    if (!t->gameObject().MayHaveCanvasGroup()) continue;
    const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
    if (group != nullptr && group->enabled() && !group->blocksRaycasts) return true;
  }
  return false;
}

}  // namespace quadrille
