// Cuts what lies below an interface rectangle to that rectangle: children drawn outside it do
// not show, and the pointer does not reach them there (a scrolled list inside its frame). The
// cut is the rectangle's box on the screen, so it suits rectangles that are not turned.
#pragma once

#include "engine/Component.h"

namespace quadrille {

class RectMask2D : public Component {
 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace quadrille
