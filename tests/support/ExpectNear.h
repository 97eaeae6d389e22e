// Compares vectors of the engine component by component, within a small tolerance.
#pragma once

#include <gtest/gtest.h>

#include "engine/Vector3.h"

namespace quadrille::testing {

inline void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace quadrille::testing
