// Point queries against the colliders of the scene.
#pragma once

namespace quadrille {

class Physics2D {};

}  // namespace quadrille
