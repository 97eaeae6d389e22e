// Angle units for the code that turns things: rotations are kept in degrees, while the standard
// library's sine and cosine (and a body's spin from a torque) work in radians.
#pragma once

#include <numbers>

namespace quadrille {

struct Mathf {
  static constexpr float Deg2Rad = std::numbers::pi_v<float> / 180.0f;
  static constexpr float Rad2Deg = 180.0f / std::numbers::pi_v<float>;
};

}  // namespace quadrille
