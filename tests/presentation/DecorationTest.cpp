// The decorations: the scrolling tiled background and the gliding bee.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "presentation/BackgroundSpriteScroller.h"
#include "presentation/BeeFlyOutScreen.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// The sprite turns tiled at start with its size kept; then the drawn height grows by speed x dt
// each frame and the width stays. The tiles' lower edge keeps moving down steadily, also when
// whole pairs of tiles are taken back off.
TEST(BackgroundSpriteScrollerTest, TiledHeightGrowsBySpeedTimesFrameTime) {
  testing::SceneFixture scene;
  Sprite tile;
  tile.width = 200;
  tile.height = 100;
  tile.pixelsPerUnit = 100;  // 2 x 1 world units
  GameObject& object = GameObject::Create("Pattern");
  SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
  sprite.sprite = &tile;
  sprite.SetDrawMode(SpriteRenderer::DrawMode::Sliced);
  sprite.size = {30, 40};
  BackgroundSpriteScroller& scroller = object.AddComponent<BackgroundSpriteScroller>();
  scroller.scrollSpeed = 0.6f;
  scene.StepFrames(1);
  EXPECT_EQ(sprite.drawMode(), SpriteRenderer::DrawMode::Tiled);
  EXPECT_FLOAT_EQ(scroller.size.x, 30.0f);
  EXPECT_NEAR(sprite.size.y, 40.0f + 0.6f * kStep, 1e-4f);

  // Where the tile rows begin, as a phase within one tile: it must fall at the speed's half
  // (the sprite grows about its middle) without a jump.
  const auto phase = [&] {
    const float bottom = sprite.LocalRect().y;
    return bottom - std::floor(bottom);
  };
  float last = phase();
  float travelled = 0;
  // A player moving the mouse keeps the drift going.
  const PlatformEvents playerMoves = {{PlatformEvent::Type::PointerMove, 5.0f, 5.0f}};
  for (int i = 0; i < 600; ++i) {
    scene.engine.Frame(kStep, playerMoves);
    const float now = phase();
    float moved = last - now;
    if (moved < -0.5f) moved += 1.0f;  // wrapped round one tile
    EXPECT_NEAR(moved, 0.3f * kStep, 1e-3f) << "frame " << i;
    travelled += moved;
    last = now;
    EXPECT_FLOAT_EQ(sprite.size.x, 30.0f);
    ASSERT_LT(sprite.size.y, 40.0f + 2.0f + 1e-3f) << "the drawn area stays bounded";
  }
  EXPECT_NEAR(travelled, 0.3f * 10.0f, 1e-2f);
}

// Left alone, the drift slows down after a while without input and then stands still, so an
// idle screen stops changing; the player's next press sets it going again.
TEST(BackgroundSpriteScrollerTest, ComesToRestWithoutInputAndWakesOnIt) {
  testing::SceneFixture scene;
  Sprite tile;
  tile.width = 100;
  tile.height = 100;
  GameObject& object = GameObject::Create("Pattern");
  SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
  sprite.sprite = &tile;
  sprite.size = {10, 10};
  BackgroundSpriteScroller& scroller = object.AddComponent<BackgroundSpriteScroller>();
  scroller.scrollSpeed = 0.6f;
  const auto heightAfter = [&](float seconds, const PlatformEvents& events = {}) {
    const float before = sprite.size.y;
    scene.engine.Frame(seconds, events);
    return sprite.size.y - before;
  };
  scene.StepFrames(1);
  // Full speed until the rest begins, part of it while slowing down, nothing after.
  EXPECT_NEAR(heightAfter(kStep), 0.6f * kStep, 1e-5f);
  while (scene.engine.time() < BackgroundSpriteScroller::kRestAfter)
    scene.StepFrames(1, 0.1f);
  const float slowing = heightAfter(BackgroundSpriteScroller::kSlowDown / 2);
  EXPECT_GT(slowing, 0.0f);
  EXPECT_LT(slowing, 0.6f * BackgroundSpriteScroller::kSlowDown / 2);
  scene.StepFrames(10, 0.2f);
  EXPECT_EQ(heightAfter(kStep), 0.0f);
  EXPECT_EQ(heightAfter(kStep), 0.0f);

  EXPECT_NEAR(heightAfter(kStep, {{PlatformEvent::Type::PointerDown, 1.0f, 1.0f}}), 0.6f * kStep,
              1e-5f);
}

class BeeFlyOutScreenTest : public ::testing::Test {
 protected:
  testing::SceneFixture scene;
  GameObject* body = nullptr;
  Transform* facing = nullptr;
  BeeFlyOutScreen* bee = nullptr;

  void SetUp() override {
    body = &GameObject::Create("Bee");
    body->transform().SetPosition({1, 2, 0});
    facing = &GameObject::Create("Facing", &body->transform()).transform();
    facing->SetLocalScale({-0.8f, 0.8f, 1});
    bee = &body->AddComponent<BeeFlyOutScreen>();
    bee->scalePoint = facing;
  }
};

// Toward x 39.9 it faces as drawn, toward x 40 the other way; the scale's size is kept.
TEST_F(BeeFlyOutScreenTest, FacingTurnsAtFortyAlongX) {
  bee->ActiveFly({39.9f, 0, 0});
  EXPECT_FLOAT_EQ(facing->localScale().x, 0.8f);
  bee->ActiveFly({40.0f, 0, 0});
  EXPECT_FLOAT_EQ(facing->localScale().x, -0.8f);
  bee->ActiveFly({-60.0f, 0, 0});
  EXPECT_FLOAT_EQ(facing->localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(facing->localScale().y, 0.8f);
}

// Each frame a thousandth of the way left; it stops gliding when switched off and takes its own
// tweens with it, no one else's.
TEST_F(BeeFlyOutScreenTest, GlidesAThousandthOfTheRestPerFrameUntilSwitchedOff) {
  GameObject& coin = GameObject::Create("Coin");
  Tweens::Move(coin.transform(), {5, 5, 0}, 1.0f);
  Tweens::MoveLocalY(body->transform(), 10.0f, 5.0f);  // a hover
  scene.StepFrames(1);
  const Vector3 start = body->transform().position();
  const Vector3 target{61, 32, 0};
  bee->ActiveFly(target);
  EXPECT_TRUE(bee->update);
  EXPECT_EQ(scene.engine.tweens().activeCount(), 1u) << "the coin flies on";
  scene.StepFrames(1);
  EXPECT_NEAR(body->transform().position().x, start.x + (target.x - start.x) * 0.001f, 1e-5f);
  scene.StepFrames(99);
  const float left = std::pow(0.999f, 100.0f);
  EXPECT_NEAR(body->transform().position().x, target.x - (target.x - start.x) * left, 1e-3f);
  EXPECT_NEAR(body->transform().position().y, target.y - (target.y - start.y) * left, 1e-3f);

  body->SetActive(false);
  EXPECT_FALSE(bee->update);
  body->SetActive(true);
  const Vector3 stopped = body->transform().position();
  scene.StepFrames(10);
  EXPECT_EQ(body->transform().position(), stopped);
}

}  // namespace
}  // namespace quadrille
