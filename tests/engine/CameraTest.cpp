// The orthographic camera: screen and world points on screens of either shape, and which
// camera is the main one.
#include <gtest/gtest.h>

#include "InterfaceScene.h"
#include "engine/Camera.h"
#include "engine/Engine.h"

namespace quadrille {
namespace {

struct PointCase {
  const char* name;
  int width, height;
  Vector2 screen;  // pixels from the lower-left corner
  Vector2 world;
};
void PrintTo(const PointCase& c, std::ostream* os) {
  *os << c.name;
}

class CameraPoints : public ::testing::TestWithParam<PointCase> {};

// A camera at (1, 2) showing 5 units above and below its centre: on 540 × 960 that is 96
// pixels a unit and 2.8125 units either side; on 960 × 540, 54 pixels and 8.889 units.
TEST_P(CameraPoints, ScreenAndWorldPointsMapBothWays) {
  const PointCase& c = GetParam();
  testing::InterfaceScene scene(c.width, c.height);
  GameObject& eye = scene.engine.CreateGameObject("camera");
  eye.transform().SetLocalPosition({1, 2, -10});
  Camera& camera = eye.AddComponent<Camera>();

  const Vector3 world = camera.ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
  EXPECT_NEAR(world.x, c.world.x, 1e-4f);
  EXPECT_NEAR(world.y, c.world.y, 1e-4f);
  EXPECT_NEAR(world.z, 0, 1e-4f);  // ten units in front of the camera
  const Vector3 back = camera.WorldToScreenPoint(world);
  EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
  EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
  EXPECT_NEAR(back.z, 10, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraPoints,
    ::testing::Values(PointCase{"PortraitCentre", 540, 960, {270, 480}, {1, 2}},
                      PointCase{"PortraitLowerLeft", 540, 960, {0, 0}, {1 - 2.8125f, -3}},
                      PointCase{"PortraitUpperRight", 540, 960, {540, 960}, {1 + 2.8125f, 7}},
                      PointCase{"PortraitUpperLeft", 540, 960, {0, 960}, {1 - 2.8125f, 7}},
                      PointCase{"LandscapeLowerRight", 960, 540, {960, 0}, {1 + 80.0f / 9, -3}},
                      PointCase{"LandscapeCentre", 960, 540, {480, 270}, {1, 2}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CameraTest, ResizedScreenChangesTheVisibleWidth) {
  testing::InterfaceScene scene(540, 960);
  Camera& camera = scene.engine.CreateGameObject("camera").AddComponent<Camera>();
  scene.Step({testing::Resized(960, 540)});
  EXPECT_NEAR(camera.ScreenToWorldPoint({960, 540, 0}).x, 80.0f / 9, 1e-4f);
  camera.orthographicSize = 10;
  EXPECT_NEAR(camera.ScreenToWorldPoint({960, 540, 0}).y, 10, 1e-4f);
}

TEST(CameraTest, MainIsTheFirstUsableTaggedCameraElseTheFirstUsable) {
  testing::InterfaceScene scene;
  EXPECT_EQ(Camera::main(), nullptr);

  Camera& plain = scene.engine.CreateGameObject("plain").AddComponent<Camera>();
  GameObject& taggedObject = scene.engine.CreateGameObject("tagged");
  taggedObject.tag = "MainCamera";
  Camera& tagged = taggedObject.AddComponent<Camera>();
  Camera& plainLater = scene.engine.CreateGameObject("later").AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &tagged);

  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &plain);
  tagged.SetEnabled(true);
  taggedObject.SetActive(false);
  EXPECT_EQ(Camera::main(), &plain);
  plain.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &plainLater);
  plainLater.gameObject().RemoveComponent(plainLater);
  EXPECT_EQ(Camera::main(), nullptr);

  // The main camera's background is the frame's clear colour.
  taggedObject.SetActive(true);
  tagged.backgroundColor = Color::FromHex(0x204060);
  EXPECT_EQ(scene.Draw().clearColor, Color::FromHex(0x204060));
}

}  // namespace
}  // namespace quadrille
