// A pressable control: runs onPointerDown when pressed and onClick when released over it,
// while interactable (its own flag and every group above). Its target graphic shows the state
// by a colour tint: normal, pressed, disabled.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/UIEvent.h"

namespace quadrille {

class Graphic;

class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  UIEvent onClick;
  UIEvent onPointerDown;

  // Tinted by the state; the graphic on the button's own object when left unset.
  Graphic* targetGraphic = nullptr;
  Color normalColor = Color::White();
  Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};

  // Its own flag, enabled, and no group above that turns interaction off.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;
  bool AcceptsPointer() const override { return IsInteractable(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ApplyTint();

  bool pressed_ = false;
};

}  // namespace quadrille
