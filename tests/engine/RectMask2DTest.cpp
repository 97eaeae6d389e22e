// A mask cuts what lies below its rectangle: the draw commands of its children carry its pixel
// box (nested masks the part both share), and the pointer finds nothing of them outside it.
#include "engine/RectMask2D.h"

#include <gtest/gtest.h>

#include "InterfaceScene.h"
#include "engine/Button.h"

namespace quadrille {
namespace {

using testing::PointerDown;
using testing::PointerUp;

// No camera: canvas units are pixels. The window is 200 × 100 at the screen's centre
// (170..370 across, 430..530 down from the top).
class RectMask2DTest : public ::testing::Test, public testing::InterfaceScene {
 protected:
  RectMask2DTest() {
    window.gameObject().AddComponent<RectMask2D>();
    Step();
  }
  Canvas& canvas = MakeCanvas("canvas");
  RectTransform& window = MakeRect("window", canvas.transform(), {0, 0}, {200, 100});
};

TEST_F(RectMask2DTest, ChildrenAreCutToTheWindowAndOthersAreNot) {
  MakeImage("inside", window.transform(), {150, 0}, {200, 60});  // reaches out on the right
  MakeImage("beside", canvas.transform(), {0, 300}, {50, 50});
  const DrawList& list = Draw();
  ASSERT_EQ(list.commands.size(), 2u);
  const DrawCommand& cut = list.commands[0];
  EXPECT_TRUE(cut.clip);
  EXPECT_EQ(cut.clipX, 170);
  EXPECT_EQ(cut.clipY, 430);
  EXPECT_EQ(cut.clipWidth, 200);
  EXPECT_EQ(cut.clipHeight, 100);
  EXPECT_FALSE(list.commands[1].clip);
}

TEST_F(RectMask2DTest, NestedMasksCutToWhatBothShare) {
  RectTransform& inner = MakeRect("inner", window.transform(), {100, 0}, {100, 200});
  inner.gameObject().AddComponent<RectMask2D>();
  MakeImage("deep", inner.transform(), {0, 0}, {300, 300});
  const DrawList& list = Draw();
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(list.commands[0].clipX, 320);  // the inner mask's left edge
  EXPECT_EQ(list.commands[0].clipWidth, 50);
  EXPECT_EQ(list.commands[0].clipY, 430);  // the outer mask's top and bottom
  EXPECT_EQ(list.commands[0].clipHeight, 100);
}

TEST_F(RectMask2DTest, AMaskCutToNothingDrawsNothingBelow) {
  window.SetSizeDelta({0, 100});
  MakeImage("inside", window.transform(), {0, 0}, {50, 50});
  EXPECT_TRUE(Draw().commands.empty());
}

TEST_F(RectMask2DTest, ThePointerReachesAChildOnlyInsideTheWindow) {
  Button& button = MakeButton("button", window.transform(), {150, 0}, {200, 60});
  int clicks = 0;
  button.onClick.AddListener([&clicks] { ++clicks; });
  Tap(420, 480);  // on the button, outside the window
  EXPECT_EQ(clicks, 0);
  Tap(350, 480);  // on the button, inside
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace quadrille
