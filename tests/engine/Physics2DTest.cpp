// Point queries: shapes that follow their object's world placement, layer masks, which colliders
// take part, and which one wins where they overlap.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Physics2DQuery.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

struct Probe {
  Vector2 point;
  bool inside;
};

// The collider comes from a function because the cases are built when the suite is registered,
// before a fixture, and so an engine, exists to hold any object.
struct ShapeCase {
  const char* name;
  std::function<Collider2D&()> build;
  std::vector<Probe> probes;
};

// Turns about z alone, in degrees. Size and offset are written after AddComponent, so the tests
// also depend on the collider honouring values set once it is already attached.
BoxCollider2D& Box(Vector2 size, Vector3 position = {}, float degrees = 0,
                   Vector3 scale = {1, 1, 1}, Vector2 offset = {}) {
  GameObject& object = GameObject::Create("box");
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalEulerAngles({0, 0, degrees});
  object.transform().SetLocalScale(scale);
  auto& box = object.AddComponent<BoxCollider2D>();
  box.size = size;
  box.offset = offset;
  return box;
}

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {
 protected:
  // Constructed with the fixture, so the engine is there before the test body calls build().
  testing::SceneFixture scene;
};

// Every probe is asked twice, of the collider itself and through the scene query. The case's
// collider is the only one in the scene, so the query must return exactly it or null.
TEST_P(ShapeTest, ContainsExactlyThePointsOfItsWorldShape) {
  Collider2D& collider = GetParam().build();
  for (const Probe& probe : GetParam().probes) {
    SCOPED_TRACE("point (" + std::to_string(probe.point.x) + ", " + std::to_string(probe.point.y) +
                 ")");
    EXPECT_EQ(collider.OverlapPoint(probe.point), probe.inside);
    EXPECT_EQ(Physics2DQuery::OverlapPoint(probe.point), probe.inside ? &collider : nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{
            "BoxEdgesCountAsInside",
            []() -> Collider2D& {
              // Half extents are 1 and 0.5, so (1, 0.5) is exactly a corner and 1.01 or 0.51 is
              // just past an edge.
              return Box({2, 1});
            },
            {{{1, 0.5f}, true}, {{-1, -0.5f}, true}, {{1.01f, 0}, false}, {{0, 0.51f}, false}}},
        ShapeCase{"BoxTurnsWithItsObject",
                  []() -> Collider2D& {
                    // Turned by 45 degrees, the corners lie on the axes at about 1.414, so 1.4 is
                    // inside. The point (0.9, 0.9) is 1.27 from the centre along a diagonal whose
                    // edge is at 1; an unturned box would contain it.
                    return Box({2, 2}, {}, 45);
                  },
                  {{{1.4f, 0}, true}, {{0, -1.4f}, true}, {{0.9f, 0.9f}, false}}},
        ShapeCase{"BoxStretchesWithItsObject",
                  []() -> Collider2D& {
                    // The world size is 4 by 0.5, which puts the edges at x = 2 and y = 0.25.
                    return Box({1, 1}, {}, 0, {4, 0.5f, 1});
                  },
                  {{{1.9f, 0}, true}, {{2.1f, 0}, false}, {{0, 0.3f}, false}}},
        ShapeCase{"OffsetIsInLocalUnits",
                  []() -> Collider2D& {
                    // The offset (1, 0) is scaled to (2, 0) and then turned to (0, 2). The box is
                    // 2 by 2 in the world, so it covers y from 1 to 3; (2, 0) is where the centre
                    // would be if the offset were not turned.
                    return Box({1, 1}, {}, 90, {2, 2, 1}, {1, 0});
                  },
                  {{{0, 2.9f}, true}, {{0, 1.1f}, true}, {{0, 0.9f}, false}, {{2, 0}, false}}},
        ShapeCase{"MirroredBoxMirrorsItsOffset",
                  []() -> Collider2D& {
                    // The negative scale carries the offset to (-1, 0), so the box covers x from
                    // -1.5 to -0.5.
                    return Box({1, 1}, {}, 0, {-1, 1, 1}, {1, 0});
                  },
                  {{{-1, 0}, true}, {{1, 0}, false}}},
        ShapeCase{"BoxUnderATurnedParent",
                  []() -> Collider2D& {
                    GameObject& parent = GameObject::Create("parent");
                    parent.transform().SetLocalPosition({5, 0, 0});
                    parent.transform().SetLocalEulerAngles({0, 0, 90});
                    // SetParent with false keeps (1, 0) as the local position, which the parent's
                    // turn and shift carry to (5, 1). The long side then runs along y: x from 4.75
                    // to 5.25, y from 0 to 2. Without the turn the centre would be at (6, 0).
                    BoxCollider2D& box = Box({2, 0.5f}, {1, 0, 0});
                    box.transform().SetParent(&parent.transform(), false);
                    return box;
                  },
                  {{{5, 1.9f}, true}, {{5.2f, 1}, true}, {{5.9f, 1}, false}, {{6, 0}, false}}},
        ShapeCase{"ZeroScaleBoxContainsNothing",
                  []() -> Collider2D& {
                    // The shape collapses to a point and its scale has no inverse; even its own
                    // centre must count as outside.
                    return Box({1, 1}, {}, 0, {0, 0, 1});
                  },
                  {{{0, 0}, false}}},
        ShapeCase{"CircleGrowsByTheLargerScale",
                  []() -> Collider2D& {
                    GameObject& object = GameObject::Create("circle");
                    object.transform().SetLocalPosition({1, 1, 0});
                    object.transform().SetLocalScale({0.5f, -3, 1});
                    auto& circle = object.AddComponent<CircleCollider2D>();
                    // The world radius is 1 times the larger of |0.5| and |-3|, so 3 around (1,
                    // 1). The point (4, 1) is exactly on the edge, while (3.2, 3.2) is 3.11 away,
                    // though a bounding square would hold it.
                    circle.radius = 1;
                    return circle;
                  },
                  {{{1, 3.9f}, true}, {{4, 1}, true}, {{1, 4.1f}, false}, {{3.2f, 3.2f}, false}}}),
    [](const auto& test) { return std::string(test.param.name); });

class Physics2DTest : public ::testing::Test, public testing::SceneFixture {
 protected:
  // Two unit boxes over the origin, made in this order.
  BoxCollider2D& below = Box({1, 1});
  // Members are initialised in declaration order, after the SceneFixture base, so swapping the two
  // declarations would change which box wins.
  BoxCollider2D& above = Box({1, 1});
  std::vector<Collider2D*> hits;
};

TEST_F(Physics2DTest, LaterMadeColliderWinsAndAllListsTopmostFirst) {
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}), &above);
  Physics2DQuery::OverlapPointAll({0, 0}, ~0, hits);
  EXPECT_EQ(hits, (std::vector<Collider2D*>{&above, &below}));
  // The list still holds the two hits of the previous call, so an empty result shows that the
  // query clears it first.
  Physics2DQuery::OverlapPointAll({3, 0}, ~0, hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(Physics2DTest, LayerMaskPicksByTheObjectsLayer) {
  below.gameObject().layer = 0;
  above.gameObject().layer = 5;
  struct MaskCase {
    int mask;
    Collider2D* expected;
  };
  // Bit n of the mask admits layer n. For example, 1 | (1 << 5) is 33 and admits both boxes, so
  // the topmost wins, while 1 << 4 matches neither layer.
  for (const MaskCase& c :
       {MaskCase{1, &below}, MaskCase{1 << 5, &above}, MaskCase{1 | (1 << 5), &above},
        MaskCase{~0, &above}, MaskCase{1 << 4, nullptr}, MaskCase{0, nullptr}}) {
    SCOPED_TRACE("mask " + std::to_string(c.mask));
    EXPECT_EQ(engine.physics().OverlapPoint({0, 0}, c.mask), c.expected);
  }
  // Layer 31 uses the sign bit, so the mask is a negative int; the match has to test bits and not
  // whether the result is above zero.
  above.gameObject().layer = 31;
  EXPECT_EQ(engine.physics().OverlapPoint({0, 0}, 1 << 31), &above);
}

TEST_F(Physics2DTest, DisabledColliderIsSkippedAndKeepsItsPlaceWhenEnabledAgain) {
  above.SetEnabled(false);
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}), &below);
  below.SetEnabled(false);
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}), nullptr);
  // Enabled again in the other order: the one made later is still on top.
  above.SetEnabled(true);
  below.SetEnabled(true);
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}), &above);
}

TEST_F(Physics2DTest, InactiveObjectsAndRemovedCollidersAreSkipped) {
  GameObject& parent = GameObject::Create("parent");
  above.transform().SetParent(&parent.transform());
  parent.SetActive(false);  // above is inactive in the hierarchy, though active itself
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}), &below);
  parent.SetActive(true);
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}), &above);
  // The reference is dead once the frame below ends, so nothing after this line reads it.
  above.gameObject().RemoveComponent(above);
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}), &below);
  StepFrames(1);  // freed at the frame's end; the query must not reach it
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}), &below);
}

TEST_F(Physics2DTest, ColliderBuiltInAConstructionScopeTakesPartWhenTheScopeEnds) {
  BoxCollider2D* late = nullptr;
  {
    Engine::ConstructionScope scope(engine);
    late = &Box({1, 1});
    // The new box already exists over the origin, yet the query still answers with the older one.
    EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}), &above);
  }
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}), late);
}

}  // namespace
}  // namespace quadrille
