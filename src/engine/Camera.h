// The orthographic view onto the play field: centred on its object's world position, showing
// orthographicSize world units above and below the centre, as wide as the screen's aspect.
#pragma once

#include <cstdint>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace quadrille {

class Camera : public Component {
 public:
  Camera();

  float orthographicSize = 5.0f;  // half the view's height, world units
  Color backgroundColor = Color::Black();

  // The first enabled camera on an active object tagged "MainCamera", else the first enabled
  // camera; nullptr when there is none (or no engine).
  static Camera* main();

  // Screen pixels from the lower-left corner (as the pointer is reported) to world units and
  // back; z is carried as a distance in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;

  // From world units to screen pixels with the origin at the top-left corner, y down, for a
  // screen of the given size.
  Affine2D WorldToScreenTopDown(float screenWidth, float screenHeight) const;
  // Screen pixels per world unit on a screen of that height.
  float PixelsPerUnit(float screenHeight) const;

  uint64_t drawSequence() const { return drawSequence_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  uint64_t drawSequence_;
};

}  // namespace quadrille
