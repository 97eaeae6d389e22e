// The menu's bee: each time its screen shows it sits on its perch by the title, hovering, and
// after a rest flies off the screen (BeeFlyOutScreen), so the menu has a moment of life without
// keeping anything moving for long.
#pragma once

#include "core/MonoHandler.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace quadrille {

class BeeFlyOutScreen;
class RectTransform;

class BeeFlight : public MonoHandler {
 public:
  BeeFlyOutScreen* bee = nullptr;  // on the same object, which has a rectangle
  Vector2 perch;                   // anchored position it rests at
  // Where it flies: far up and to the right, beyond the widest screen.
  Vector3 flyTo{60.0f, 30.0f, 0.0f};
  float restSeconds = 2.5f;
  // The hover while it rests: up and down by this many canvas units, each way this long.
  float hoverHeight = 10.0f;
  float hoverSeconds = 0.7f;

  // Back to the perch, facing left and hovering; it leaves after the rest.
  void Perch();

 private:
  void Hover(float towardY, float otherY);
  Routine Rest();
};

}  // namespace quadrille
