// Interface rectangles: size from the anchors, the anchored position against the parent's
// rectangle, and positions kept through screen resizes, parent size changes and re-parenting.
#include <gtest/gtest.h>

#include "InterfaceScene.h"
#include "engine/LayoutRebuilder.h"

namespace quadrille {
namespace {

// Positions pass through float arithmetic, so a thousandth of a unit is allowed for rounding.
void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// The tests use index 0, the lower-left corner, and index 2, the upper-right; that pair fixes an
// unturned rectangle.
Vector2 Corner(const RectTransform& rect, int index) {
  Vector3 corners[4];
  rect.GetWorldCorners(corners);
  return corners[index].XY();
}

// No camera and no scaler: the canvas is the 540 × 960 screen, world units are pixels from the
// lower-left corner. The panel is 400 × 200 at the screen's centre.
class RectTransformTest : public ::testing::Test, public testing::InterfaceScene {
 protected:
  Canvas& canvas = MakeCanvas("canvas");
  // Declared after the canvas because its initialiser uses the canvas as parent.
  RectTransform& panel = MakeRect("panel", canvas.transform(), {0, 0}, {400, 200});

  // The parent is a pointer because a default argument cannot name the member panel; null stands
  // for it. The anchored position is written last, so it is measured against the final anchors and
  // pivot.
  RectTransform& MakeChild(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size,
                           Vector2 anchoredPosition, Transform* parent = nullptr) {
    RectTransform& rect = MakeRect("child", parent ? *parent : panel.transform(), {0, 0}, size);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
  }
};

// The rect is measured from the pivot: a 100 by 50 rectangle with its pivot at (1, 1) starts at
// (-100, -50), and with its pivot at (0, 0) it starts at (0, 0).
struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect rect;              // in the panel of 400 × 200
  Vector2 localPosition;  // of the pivot, from the panel's centre
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; failures then print the case's name instead of its raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

class RectLayout : public RectTransformTest, public ::testing::WithParamInterface<LayoutCase> {};

// The size is the anchors' span of the panel plus sizeDelta: StretchInset gives 400 - 20 = 380 by
// 200 - 10 = 190. The pivot's place is the anchor point plus the anchored position: in
// UpperRightCorner the anchor is (200, 100) from the panel's centre, and (-10, -10) brings it to
// (190, 90).
TEST_P(RectLayout, RectAndPositionFollowTheAnchors) {
  const LayoutCase& c = GetParam();
  RectTransform& rect =
      MakeChild(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition);
  EXPECT_EQ(rect.rect(), c.rect);
  ExpectNear(rect.transform().localPosition().XY(), c.localPosition);
  // And back: the local position read as an anchored position.
  rect.transform().SetLocalPosition(c.localPosition + Vector2{3, 4});
  // The anchor point has not moved, so a shift of the local position by (3, 4) must appear
  // unchanged in the anchored position.
  ExpectNear(rect.anchoredPosition(), c.anchoredPosition + Vector2{3, 4});
}

// The braces follow the field order of LayoutCase. In TopBar the anchors span the full width and
// no height, so the size is 400 + 0 by 0 + 40, and the pivot on the top edge sits at y = 100.
// MiddleHalf spans 0.25 to 0.75 of 400, which is 200.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{"Centre",
                   {.5f, .5f},
                   {.5f, .5f},
                   {.5f, .5f},
                   {100, 50},
                   {10, 20},
                   {-50, -25, 100, 50},
                   {10, 20}},
        LayoutCase{"UpperRightCorner",
                   {1, 1},
                   {1, 1},
                   {1, 1},
                   {100, 50},
                   {-10, -10},
                   {-100, -50, 100, 50},
                   {190, 90}},
        LayoutCase{"LowerLeftCorner",
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {100, 50},
                   {5, 5},
                   {0, 0, 100, 50},
                   {-195, -95}},
        LayoutCase{"StretchInset",
                   {0, 0},
                   {1, 1},
                   {.5f, .5f},
                   {-20, -10},
                   {0, 0},
                   {-190, -95, 380, 190},
                   {0, 0}},
        LayoutCase{"StretchPivotLowerLeft",
                   {0, 0},
                   {1, 1},
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {0, 0, 400, 200},
                   {-200, -100}},
        LayoutCase{
            "TopBar", {0, 1}, {1, 1}, {.5f, 1}, {0, 40}, {0, 0}, {-200, -40, 400, 40}, {0, 100}},
        LayoutCase{"MiddleHalf",
                   {.25f, 0},
                   {.75f, 1},
                   {.5f, .5f},
                   {0, 0},
                   {0, 0},
                   {-100, -100, 200, 200},
                   {0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

// The two pairs of corners describe the same rectangle before and after the window turns from
// portrait to landscape; the anchored position is the same in both.
struct ResizeCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  // World corners (lower-left, upper-right) on 540 × 960, then on 960 × 540.
  Vector2 lowerLeft, upperRight, lowerLeftAfter, upperRightAfter;
};
void PrintTo(const ResizeCase& c, std::ostream* os) {
  *os << c.name;
}

class ScreenResize : public RectTransformTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ScreenResize, ChildrenOfTheCanvasKeepTheirAnchoredPosition) {
  const ResizeCase& c = GetParam();
  // Parented to the canvas and not to the panel, since the canvas is what takes on the new screen
  // size.
  RectTransform& rect = MakeChild(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta,
                                  c.anchoredPosition, &canvas.transform());
  // World corners mean something only after a layout has placed the canvas, so one frame runs
  // before the first check.
  engine.Frame(1.0f / 60);
  ExpectNear(Corner(rect, 0), c.lowerLeft);
  ExpectNear(Corner(rect, 2), c.upperRight);

  // A frame without drawing is enough: the layout runs before the pointer is handled.
  engine.Frame(1.0f / 60, {testing::Resized(960, 540)});
  // The resize must show up in the world corners and leave the anchored position as it was
  // written.
  ExpectNear(rect.anchoredPosition(), c.anchoredPosition);
  ExpectNear(Corner(rect, 0), c.lowerLeftAfter);
  ExpectNear(Corner(rect, 2), c.upperRightAfter);
}

// UpperRight shows the sum: its corner is 20 in from the screen's, so (520, 940) on 540 × 960 and
// (940, 520) on 960 × 540. LowerLeft does not move at all. In StretchInset the -40 is split by the
// centred pivot into 20 on each side.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenResize,
                         ::testing::Values(ResizeCase{"Centre",
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {100, 100},
                                                      {0, 0},
                                                      {220, 430},
                                                      {320, 530},
                                                      {430, 220},
                                                      {530, 320}},
                                           ResizeCase{"UpperRight",
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {100, 50},
                                                      {-20, -20},
                                                      {420, 890},
                                                      {520, 940},
                                                      {840, 470},
                                                      {940, 520}},
                                           ResizeCase{"LowerLeft",
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {100, 50},
                                                      {10, 30},
                                                      {10, 30},
                                                      {110, 80},
                                                      {10, 30},
                                                      {110, 80}},
                                           ResizeCase{"StretchInset",
                                                      {0, 0},
                                                      {1, 1},
                                                      {.5f, .5f},
                                                      {-40, -40},
                                                      {0, 0},
                                                      {20, 20},
                                                      {520, 940},
                                                      {20, 20},
                                                      {940, 520}},
                                           ResizeCase{"TopBar",
                                                      {0, 1},
                                                      {1, 1},
                                                      {.5f, 1},
                                                      {0, 100},
                                                      {0, 0},
                                                      {0, 860},
                                                      {540, 960},
                                                      {0, 440},
                                                      {960, 540}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RectTransformTest, ParentSizeChangeMovesAnchoredChildren) {
  // A badge 10 units in from the panel's right edge, and a fill stretched over the badge.
  RectTransform& badge = MakeChild({1, .5f}, {1, .5f}, {1, .5f}, {50, 50}, {-10, 0});
  // A grandchild of the panel, so its corners match the badge's only if the layout also reaches
  // what lies below the badge.
  RectTransform& fill = MakeChild({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, &badge.transform());
  RectTransform& stretched = MakeChild({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
  // Before the first frame, world positions need the layout run once (it places the canvas).
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // The panel's centre is (270, 480), its right edge is 200 further and the badge's pivot is on
  // its own right edge, 10 in. With half the badge's height added, the corner is (460, 505).
  ExpectNear(Corner(badge, 2), {270 + 200 - 10, 480 + 25});

  panel.SetSizeDelta({600, 200});
  // Sizes follow at once; positions when the layout runs, here on demand.
  EXPECT_EQ(stretched.rect().width, 600);
  ExpectNear(badge.anchoredPosition(), {-10, 0});
  // Called on the badge and not on the resized panel: the rebuild must place the rectangle it is
  // given, and the right edge moves from 460 to 560.
  LayoutRebuilder::ForceRebuildLayoutImmediate(badge);
  ExpectNear(Corner(badge, 2), {270 + 300 - 10, 480 + 25});
  ExpectNear(Corner(fill, 0), Corner(badge, 0));
  ExpectNear(Corner(fill, 2), Corner(badge, 2));

  // An anchored position written before the layout ran is kept by it, not moved twice.
  panel.SetSizeDelta({400, 200});
  // Written between the resize and the layout. Narrowing the panel brings its right edge in by
  // 100, so the badge belongs at 270 + 200 - 20 = 450; applying that shift a second time would put
  // it at 350.
  badge.SetAnchoredPosition({-20, 0});
  engine.Frame(1.0f / 60);
  ExpectNear(Corner(badge, 2), {270 + 200 - 20, 480 + 25});
}

TEST_F(RectTransformTest, MovedUnderANewParentAndStretchedItFillsIt) {
  RectTransform& slot = MakeRect("slot", canvas.transform(), {-100, 300}, {200, 120});
  // A page with an off-centre pivot, first a fixed size under the panel.
  RectTransform& page = MakeChild({.5f, .5f}, {.5f, .5f}, {.25f, .75f}, {80, 40}, {15, -5});
  page.transform().SetParent(&slot.transform(), false);
  // The sizeDelta of (80, 40) is still in force, so stretched over a 200 by 120 slot the page is
  // 280 by 160 until the offsets below remove the excess.
  page.SetAnchors({0, 0}, {1, 1});
  ExpectNear(page.anchoredPosition(), {15, -5});  // anchors changed, anchored position kept
  // The two offsets are the distances of the lower-left corner from anchorMin and of the
  // upper-right corner from anchorMax. With both at zero the page coincides with the slot, and
  // sizeDelta, their difference, is zero too.
  page.SetOffsetMin({0, 0});
  page.SetOffsetMax({0, 0});
  ExpectNear(page.sizeDelta(), {0, 0});
  ExpectNear(Corner(page, 0), Corner(slot, 0));
  ExpectNear(Corner(page, 2), Corner(slot, 2));

  // Offsets inset the edges one by one.
  page.SetOffsetMin({10, 20});
  // Inward is negative on this side. The sizeDelta becomes (-30 - 10, -40 - 20) = (-40, -60),
  // leaving a page of 160 by 60.
  page.SetOffsetMax({-30, -40});
  ExpectNear(page.offsetMin(), {10, 20});
  ExpectNear(page.offsetMax(), {-30, -40});
  ExpectNear(Corner(page, 0), Corner(slot, 0) + Vector2{10, 20});
  ExpectNear(Corner(page, 2), Corner(slot, 2) - Vector2{30, 40});
}

}  // namespace
}  // namespace quadrille
