// Bodies in flight: after one simulated second (50 fixed steps) a body stands where the closed
// form of its throw puts it, in 2D (the flying score texts) and 3D (the thrown block pieces).
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/Rigidbody2D.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

// Torque impulses are in radians while the expected rotations are in degrees; one radian is about
// 57.2958 degrees.
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// Tight enough to tell integration schemes apart. Moving by the velocity at the end of each 0.02 s
// step would overshoot a one-second fall by 9.81 * 0.02 / 2 = 0.098 units, about a hundred times
// this tolerance, so each step has to cover its a dt^2 / 2 as well. The same figure serves for
// units and for degrees.
constexpr float kTolerance = 1e-3f;

// Steps one second of 60 frames and checks it held the 50 fixed steps the flights assume.
void FlyOneSecond(testing::SceneFixture& scene) {
  // Taking the difference keeps earlier steps out of the count. A failed ASSERT leaves this helper
  // only; the calling test still goes on to its own checks.
  const int64_t before = scene.engine.fixedStepCount();
  scene.StepFrames(60);
  ASSERT_EQ(scene.engine.fixedStepCount() - before, 50);
}

struct Flight2D {
  // Becomes the suffix of the test's name, so it must be unique within the suite and hold only
  // letters, digits or underscores.
  const char* name;
  std::function<void(Rigidbody2D&)> launch;
  Vector2 position;  // after one second, from (1, 2)
  float rotation;    // degrees after one second, from 0
};

class Rigidbody2DFlightTest : public ::testing::TestWithParam<Flight2D> {
 protected:
  testing::SceneFixture scene;
};

TEST_P(Rigidbody2DFlightTest, StandsWhereTheClosedFormPutsItAfterOneSecond) {
  GameObject& object = GameObject::Create("body");
  object.transform().SetLocalPosition({1, 2, 7});
  auto& body = object.AddComponent<Rigidbody2D>();
  GetParam().launch(body);
  FlyOneSecond(scene);
  const Vector3 p = object.transform().position();
  EXPECT_NEAR(p.x, GetParam().position.x, kTolerance);
  EXPECT_NEAR(p.y, GetParam().position.y, kTolerance);
  EXPECT_EQ(p.z, 7.0f);  // the drawing depth is not the body's business
  EXPECT_NEAR(object.transform().rotationZ(), GetParam().rotation, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Flights, Rigidbody2DFlightTest,
    ::testing::Values(
        // A score text: gravity scale 6, thrown up with an impulse and a turning impulse.
        Flight2D{"ThrownWithImpulses",
                 [](Rigidbody2D& b) {
                   // Gravity pulls at 6 * 9.81 = 58.86, so the body rises, falls back and ends at
                   // y = 24 - 29.43 = -5.43. The expected values take mass and inertia as 1: the
                   // impulse is the starting velocity, and 0.1 rad/s turns the body 5.73 degrees.
                   b.gravityScale = 6;
                   b.AddForce({2, 22}, ForceMode2D::Impulse);
                   b.AddTorque(0.1f, ForceMode2D::Impulse);
                 },
                 {1 + 2, 2 + 22 - 0.5f * 9.81f * 6},
                 0.1f * kDegreesPerRadian},
        // A force acts over one step only: 50 N for 0.02 s leaves 1 unit/s, and in that step the
        // body covers a^2 dt / 2 less than at full speed.
        Flight2D{"ForceActsOverOneStep",
                 [](Rigidbody2D& b) {
                   b.gravityScale = 0;
                   // Without a mode the 2D call is a force, not an impulse. The first step covers
                   // 0.5 * 50 * 0.02^2 = 0.01 and the other 49 cover 0.98, so x ends at 1.99. The
                   // torque follows the same sum in radians: 0.99 rad is 56.72 degrees.
                   b.AddForce({50, 0});
                   b.AddTorque(50);
                 },
                 {1 + 1 - 0.5f * 50 * 0.02f * 0.02f, 2},
                 (1 - 0.5f * 50 * 0.02f * 0.02f) * kDegreesPerRadian},
        Flight2D{"VelocitySetDirectly",
                 [](Rigidbody2D& b) {
                   b.velocity = {-3, 0};
                   // Set directly, the angular velocity is in degrees per second, unlike the
                   // radians of AddTorque. The gravity scale keeps its default, which the expected
                   // fall of 4.905 takes to be 1.
                   b.angularVelocity = 90;
                 },
                 {1 - 3, 2 - 0.5f * 9.81f},
                 90},
        Flight2D{"NotSimulatedStaysPut",
                 [](Rigidbody2D& b) {
                   // Neither gravity nor the impulse may show; a simulated body would end at (3,
                   // 19.095).
                   b.simulated = false;
                   b.AddForce({2, 22}, ForceMode2D::Impulse);
                 },
                 {1, 2},
                 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Rigidbody2DTest, BodyUnderAMovedParentFliesInWorldSpace) {
  testing::SceneFixture scene;
  GameObject& parent = GameObject::Create("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  // The quarter turn and doubled scale expose a wrong space: a velocity read in the parent's axes
  // would carry the body from (10, 0) to (10, 2) instead of (11, 0).
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& object = GameObject::Create("body", &parent.transform());
  auto& body = object.AddComponent<Rigidbody2D>();
  body.gravityScale = 0;
  body.velocity = {1, 0};  // world units per second, whatever the parent does
  FlyOneSecond(scene);
  EXPECT_NEAR(object.transform().position().x, 11, kTolerance);
  EXPECT_NEAR(object.transform().position().y, 0, kTolerance);
}

struct Flight3D {
  const char* name;
  std::function<void(Rigidbody&)> launch;
  Vector3 position;  // after one second, from (0, 1, 0)
  Vector3 euler;     // local euler angles after one second, from 0
};

class RigidbodyFlightTest : public ::testing::TestWithParam<Flight3D> {
 protected:
  testing::SceneFixture scene;
};

TEST_P(RigidbodyFlightTest, StandsWhereTheClosedFormPutsItAfterOneSecond) {
  GameObject& object = GameObject::Create("piece");
  object.transform().SetLocalPosition({0, 1, 0});
  auto& body = object.AddComponent<Rigidbody>();
  GetParam().launch(body);
  FlyOneSecond(scene);
  const Vector3 p = object.transform().position();
  // Angles are compared below as plain numbers, without wrapping, so a case must give them in the
  // form localEulerAngles returns: 360 would not match 0.
  const Vector3 e = object.transform().localEulerAngles();
  const Vector3 expectedP = GetParam().position;
  const Vector3 expectedE = GetParam().euler;
  EXPECT_NEAR(p.x, expectedP.x, kTolerance);
  EXPECT_NEAR(p.y, expectedP.y, kTolerance);
  EXPECT_NEAR(p.z, expectedP.z, kTolerance);
  EXPECT_NEAR(e.x, expectedE.x, kTolerance);
  EXPECT_NEAR(e.y, expectedE.y, kTolerance);
  EXPECT_NEAR(e.z, expectedE.z, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Flights, RigidbodyFlightTest,
                         ::testing::Values(Flight3D{"ThrownPieceArcsAndSpins",
                                                    [](Rigidbody& b) {
                                                      // Without a mode the 3D call acts as an impulse,
                                                      // unlike the 2D one: (-3, 8, 2) becomes the velocity
                                                      // at once, and y ends at 9 - 4.905 = 4.095.
                                                      b.AddForce({-3, 8, 2});
                                                      b.angularVelocity = {0, 180, 90};
                                                    },
                                                    {-3, 1 + 8 - 0.5f * 9.81f, 2},
                                                    {0, 180, 90}},
                                           Flight3D{"TurningImpulseIsInRadians",
                                                    [](Rigidbody& b) {
                                                      b.useGravity = false;
                                                      b.AddTorque({0, 0, 1});
                                                    },
                                                    {0, 1, 0},
                                                    {0, 0, kDegreesPerRadian}},
                                           Flight3D{"WithoutGravityGoesStraight",
                                                    [](Rigidbody& b) {
                                                      b.useGravity = false;
                                                      b.velocity = {1, 2, 3};
                                                    },
                                                    {1, 3, 3},
                                                    {0, 0, 0}},
                                           Flight3D{"KinematicStaysPutAndTakesNoPush",
                                                    [](Rigidbody& b) {
                                                      // Gravity stays switched on, so this also shows that
                                                      // a kinematic body does not fall. A free one would
                                                      // end at y = 1 + 10 - 4.905 = 6.095.
                                                      b.isKinematic = true;
                                                      b.AddForce({0, 10, 0});
                                                    },
                                                    {0, 1, 0},
                                                    {0, 0, 0}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quadrille
