// Local and world placement, and re-parenting with and without keeping the world placement.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/ExpectNear.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

using testing::ExpectNear;

// Places a child under a moved, turned and scaled parent and checks the results against positions
// worked out by hand. A local point is scaled by 2, turned 90 degrees, then shifted by 10 in x;
// going from world to local undoes these steps in reverse. The tests share the parent and child,
// which both start as roots.
class TransformTest : public ::testing::Test, public testing::SceneFixture {
 protected:
  // A parent at (10, 0), turned a quarter to the left, scaled by 2.
  GameObject& parent = [] {
    GameObject& p = GameObject::Create("parent");
    p.transform().SetLocalPosition({10, 0, 0});
    p.transform().SetLocalEulerAngles({0, 0, 90});
    p.transform().SetLocalScale({2, 2, 1});
    // A lambda's deduced return type drops references, so the wrapper is what lets the member bind
    // to the object itself and not to a copy.
    return std::ref(p);
  }();
  GameObject& child = GameObject::Create("child");
};

TEST_F(TransformTest, WorldPositionGoesThroughEveryParent) {
  child.transform().SetParent(&parent.transform(), false);
  child.transform().SetLocalPosition({1, 0, 0});
  // (1, 0) doubles to (2, 0), turns to (0, 2) and shifts to (10, 2).
  ExpectNear(child.transform().position(), {10, 2, 0});
  EXPECT_NEAR(child.transform().rotationZ(), 90, 1e-4f);
  ExpectNear(child.transform().lossyScale(), {2, 2, 1});
  child.transform().SetPosition({8, 0, 0});
  ExpectNear(child.transform().localPosition(), {0, 1, 0});
}

TEST_F(TransformTest, SetParentKeepingWorldPlacement) {
  child.transform().SetLocalPosition({10, 4, 0});
  child.transform().SetParent(&parent.transform(), true);
  ExpectNear(child.transform().position(), {10, 4, 0});
  // The offset from the parent is (0, 4); turned back it is (4, 0), and halved (2, 0).
  ExpectNear(child.transform().localPosition(), {2, 0, 0});
  EXPECT_NEAR(child.transform().localEulerAngles().z, -90, 1e-4f);
  ExpectNear(child.transform().localScale(), {0.5f, 0.5f, 1});
  EXPECT_EQ(child.transform().parent(), &parent.transform());
  EXPECT_EQ(parent.transform().GetChild(0), &child.transform());
}

TEST_F(TransformTest, SetParentKeepingLocalPlacement) {
  child.transform().SetLocalPosition({0, 3, 0});
  child.transform().SetParent(&parent.transform(), false);
  ExpectNear(child.transform().localPosition(), {0, 3, 0});
  // (0, 3) doubles to (0, 6), turns to (-6, 0) and shifts to (4, 0).
  ExpectNear(child.transform().position(), {4, 0, 0});
  // Back to the root keeping world placement: local becomes world.
  child.transform().SetParent(nullptr, true);
  ExpectNear(child.transform().localPosition(), {4, 0, 0});
  EXPECT_EQ(engine.rootObjects().back(), &child);
}

TEST_F(TransformTest, CannotBecomeItsOwnAncestor) {
  child.transform().SetParent(&parent.transform());
  // The parent would sit below its own child and close a loop, so the call must leave it a root.
  parent.transform().SetParent(&child.transform());
  EXPECT_EQ(parent.transform().parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderAndFindByPath) {
  GameObject& a = GameObject::Create("a", &parent.transform());
  GameObject& b = GameObject::Create("b", &parent.transform());
  GameObject::Create("leaf", &b.transform());
  b.transform().SetAsFirstSibling();
  EXPECT_EQ(b.transform().GetSiblingIndex(), 0);
  EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
  ASSERT_NE(parent.Find("b/leaf"), nullptr);
  // A bare name also finds a deeper descendant, while a path must match at each step, so a/leaf
  // finds nothing.
  EXPECT_EQ(parent.Find("leaf"), parent.Find("b/leaf"));
  EXPECT_EQ(parent.Find("a/leaf"), nullptr);
}

}  // namespace
}  // namespace quadrille
