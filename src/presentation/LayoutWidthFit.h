// A layout helper for interface groups laid out for a design width: the group covers its parent
// rectangle, and on a parent narrower than the design width it is laid out at the design width
// and scaled down to fit, so a row of elements anchored to both edges never runs into itself on
// a tall, narrow screen. On a wider parent it simply stretches. Fits when it starts and on every
// screen change.
#pragma once

#include "core/MonoHandler.h"

namespace quadrille {

class LayoutWidthFit : public MonoHandler {
 public:
  float designWidth = 1080.0f;  // canvas units

  // Lays the group out for its parent as it is now (the canvas placed for the current screen).
  void Fit();
  // The group's scale on a parent of that width.
  float ScaleFor(float parentWidth) const;

 protected:
  void Start() override;
};

}  // namespace quadrille
