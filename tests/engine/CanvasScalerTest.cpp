// The interface's scale: the scaler's factor between width and height, the root canvas as
// the screen in canvas units, and the canvas lying exactly over the camera's view.
#include <gtest/gtest.h>

#include "InterfaceScene.h"
#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/SpriteRenderer.h"

namespace quadrille {
namespace {

struct ScaleCase {
  const char* name;
  float width, height, match, factor;
};
void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.name;
}

class ScalerFactor : public ::testing::TestWithParam<ScaleCase> {};

// Reference 1080 × 1920. On 540 × 960 both sides are halved; on 1080 × 1080 the width is
// whole and the height 0.5625 of it, the balance at 2^lerp(log2 1, log2 0.5625, match).
TEST_P(ScalerFactor, BalancesWidthAndHeightOnALogScale) {
  const ScaleCase& c = GetParam();
  testing::InterfaceScene scene(static_cast<int>(c.width), static_cast<int>(c.height));
  Canvas& canvas = scene.MakeCanvas("canvas");
  CanvasScaler& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
  scaler.matchWidthOrHeight = c.match;
  EXPECT_NEAR(scaler.ScaleFactorFor(c.width, c.height), c.factor, 1e-5f);

  // The root canvas is the screen measured in canvas units of factor pixels each.
  scene.Step();
  EXPECT_NEAR(canvas.scaleFactor(), c.factor, 1e-5f);
  const Rect rect = canvas.rectTransform()->rect();
  EXPECT_NEAR(rect.width, c.width / c.factor, 1e-2f);
  EXPECT_NEAR(rect.height, c.height / c.factor, 1e-2f);
  scene.MakeImage("image", canvas.transform(), {0, 0}, {100, 100});
  const DrawList& list = scene.Draw();
  ASSERT_EQ(list.commands.size(), 1u);
  const testing::PixelBox box = testing::BoxOf(list, list.commands[0]);
  EXPECT_NEAR(box.right - box.left, 100 * c.factor, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScalerFactor,
                         ::testing::Values(ScaleCase{"PhoneMatchWidth", 540, 960, 0, 0.5f},
                                           ScaleCase{"PhoneBalanced", 540, 960, 0.5f, 0.5f},
                                           ScaleCase{"PhoneMatchHeight", 540, 960, 1, 0.5f},
                                           ScaleCase{"SquareMatchWidth", 1080, 1080, 0, 1},
                                           ScaleCase{"SquareBalanced", 1080, 1080, 0.5f, 0.75f},
                                           ScaleCase{"SquareMatchHeight", 1080, 1080, 1, 0.5625f},
                                           ScaleCase{"MatchOutOfRangeIsClamped", 1080, 1080, 3,
                                                     0.5625f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(CanvasScalerTest, ScreenCanvasLiesOverTheCameraView) {
  // Interface and play field share world positions: a stretched panel's corners are the
  // view's corners, and an image and a sprite at one world point draw at one pixel.
  testing::InterfaceScene scene(540, 960);
  GameObject& eye = scene.engine.CreateGameObject("camera");
  eye.transform().SetLocalPosition({3, -1, -10});
  Camera& camera = eye.AddComponent<Camera>();
  camera.orthographicSize = 6;
  Canvas& canvas = scene.MakeCanvas("canvas");
  canvas.gameObject().AddComponent<CanvasScaler>().matchWidthOrHeight = 1;
  RectTransform& fill = scene.MakeRect("fill", canvas.transform(), {0, 0}, {0, 0});
  fill.SetAnchors({0, 0}, {1, 1});
  scene.Step();

  Vector3 corners[4];
  fill.GetWorldCorners(corners);
  const Vector3 lowerLeft = camera.ScreenToWorldPoint({0, 0, 0});
  const Vector3 upperRight = camera.ScreenToWorldPoint({540, 960, 0});
  EXPECT_NEAR(corners[0].x, lowerLeft.x, 1e-4f);
  EXPECT_NEAR(corners[0].y, lowerLeft.y, 1e-4f);
  EXPECT_NEAR(corners[2].x, upperRight.x, 1e-4f);
  EXPECT_NEAR(corners[2].y, upperRight.y, 1e-4f);

  Image& marker = scene.MakeImage("marker", canvas.transform(), {0, 0}, {10, 10});
  marker.transform().SetPosition({4, 1, 0});
  Sprite& dot = scene.MakeSprite("dot", 10, 10);
  SpriteRenderer& sprite = scene.engine.CreateGameObject("dot").AddComponent<SpriteRenderer>();
  sprite.sprite = &dot;
  sprite.transform().SetPosition({4, 1, 0});
  const DrawList& list = scene.Draw();
  ASSERT_EQ(list.commands.size(), 2u);
  const testing::PixelBox a = testing::BoxOf(list, list.commands[0]);
  const testing::PixelBox b = testing::BoxOf(list, list.commands[1]);
  EXPECT_NEAR((a.left + a.right) / 2, (b.left + b.right) / 2, 1e-3f);
  EXPECT_NEAR((a.top + a.bottom) / 2, (b.top + b.bottom) / 2, 1e-3f);
  EXPECT_NEAR((a.left + a.right) / 2, 270 + 80, 1e-3f);  // 1 unit right of centre at 80 px/unit
}

}  // namespace
}  // namespace quadrille
