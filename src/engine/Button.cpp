/*
 * Turns pointer events and enabling or disabling into a pressed flag, two events and a tint on the
 * target graphic. The handlers change the flag, and ApplyTint works the colour out afresh from the
 * current state, so it can be called at any time.
 */
#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace quadrille {

void Button::Awake() {
  if (targetGraphic == nullptr) targetGraphic = GetComponent<Graphic>();
  ApplyTint();
}

void Button::OnEnable() {
  ApplyTint();
}

void Button::OnDisable() {
  // Without this, a button disabled while held would look pressed when enabled again.
  pressed_ = false;
  ApplyTint();
}

// The group chain can change from anywhere; the look catches up once a frame before drawing.
void Button::LateUpdate() {
  ApplyTint();
}

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Button::OnPointerDown(const PointerEventData&) {
  pressed_ = true;
  ApplyTint();
  onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
  // Interaction can be turned off between the press and the click, so it is tested again here.
  if (IsInteractable()) onClick.Invoke();
}

void Button::ApplyTint() {
  if (targetGraphic == nullptr) return;
  // IsInteractable is false for a disabled button too, so this case has to come first for it to
  // get the normal colour.
  if (!isActiveAndEnabled()) {
    targetGraphic->SetTint(normalColor);
  } else if (!IsInteractable()) {
    targetGraphic->SetTint(disabledColor);
  } else {
    targetGraphic->SetTint(pressed_ ? pressedColor : normalColor);
  }
}

}  // namespace quadrille
