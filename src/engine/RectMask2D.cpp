/*
 * Records the mask on the object's RectTransform, adding one if needed; the first mask keeps the
 * slot and only its holder clears it.
 */
#include "engine/RectMask2D.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace quadrille {

void RectMask2D::Awake() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (rect == nullptr) rect = &gameObject().AddComponent<RectTransform>();
  if (rect->mask_ == nullptr) rect->mask_ = this;
}

void RectMask2D::OnDestroy() {
  if (RectTransform* rect = GetComponent<RectTransform>(); rect && rect->mask_ == this) {
    rect->mask_ = nullptr;
  }
}

}  // namespace quadrille
