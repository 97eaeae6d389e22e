/*
 * Works in two passes over the children, since the first place depends on how many are active.
 */
#include "levels/TargetRow.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

namespace quadrille {

void TargetRow::Arrange() {
  int shown = 0;
  for (const Transform* child : transform().children()) {
    if (child->gameObject().activeSelf()) ++shown;
  }
  // Three shown at spacing 170 start at -170, then 0 and 170; a single one sits at 0.
  float x = -0.5f * spacing * static_cast<float>(shown - 1);
  for (Transform* child : transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    if (RectTransform* rect = child->gameObject().GetComponent<RectTransform>()) {
      rect->SetAnchoredPosition({x, 0.0f});
    }
    x += spacing;
  }
}

}  // namespace quadrille
