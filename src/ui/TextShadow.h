// A dark copy of a text drawn just under it and a little offset, so that light words stay
// readable on a light background (the calendar's count and its "complete" text over the bar's
// gold fill). Each frame it takes the words, the scale (a pulse) and the visibility of the text
// it follows; the object it sits on carries a Text of its own, set up like the followed one.
#pragma once

#include "engine/Component.h"

namespace quadrille {

class Text;

class TextShadow : public Component {
 public:
  Text* source = nullptr;

 protected:
  void LateUpdate() override;
};

}  // namespace quadrille
