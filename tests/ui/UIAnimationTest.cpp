// Interface animations: easing, loops, delays, reuse per property, and the group they add.
#include "ui/UIAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

// Checks interface animations by playing them on one panel and reading back the property they
// drive after a known number of 0.1 s frames. An animation is a component fetched or made for one
// property of an object; its settings are filled in, Play starts it, and the frames move the value
// until it ends and the component removes itself. References to an animation are therefore good
// just until its last frame, except when it loops. The easing suite skips playing and asks for the
// value at a given time directly.
class UIAnimationTest : public ::testing::Test, public testing::SceneFixture {
 protected:
  GameObject& object = GameObject::Create("panel");
  // Built from the member above, so the two must stay in this order.
  RectTransform& rect = object.AddComponent<RectTransform>();

  // Frames of exactly 0.1 s make the expected values easy to read.
  void Step(int frames) { StepFrames(frames, 0.1f); }
};

struct EaseCase {
  UIAnimation::Style style;
  float expectedAtHalf;
};

class UIAnimationEase : public ::testing::TestWithParam<EaseCase> {};

TEST_P(UIAnimationEase, ValueAtHalfTime) {
  // This suite's base brings no scene, so one has to exist before the object is created.
  testing::SceneFixture scene;
  GameObject& object = GameObject::Create("o");
  UIAnimation& animation = UIAnimation::GetUIAnimation(object, UIAnimation::Type::ScaleX);
  animation.style = GetParam().style;
  animation.duration = 2;
  animation.fromValue = 0;
  animation.toValue = 1;
  // Works out the value from the settings alone; nothing is played and no frame is run.
  EXPECT_FLOAT_EQ(animation.ValueAt(1.0f), GetParam().expectedAtHalf);
  EXPECT_FLOAT_EQ(animation.ValueAt(5.0f), 1.0f);  // past the end it holds the end value
}

// Half time is 1 s of 2 s. Ease-in is cubic, 0.5 * 0.5 * 0.5 = 0.125, and ease-out mirrors it, 1 -
// 0.125 = 0.875. Custom, with no curve set here, gives the same 0.5 as the straight line.
INSTANTIATE_TEST_SUITE_P(Styles, UIAnimationEase,
                         ::testing::Values(EaseCase{UIAnimation::Style::Linear, 0.5f},
                                           EaseCase{UIAnimation::Style::EaseIn, 0.125f},
                                           EaseCase{UIAnimation::Style::EaseOut, 0.875f},
                                           EaseCase{UIAnimation::Style::Custom, 0.5f}));

TEST_F(UIAnimationTest, FromTheCurrentValueToTheTargetThenRemovedWithOneCallback) {
  object.transform().SetLocalScale({0.5f, 1, 1});
  int finished = 0;
  // This overload takes no start value, so the animation begins from the scale of 0.5 set above.
  UIAnimation& animation = UIAnimation::ScaleX(rect, 1.0f, 0.4f);
  animation.OnAnimationFinished = [&](GameObject& o) {
    EXPECT_EQ(&o, &object);
    ++finished;
  };
  animation.Play();
  Step(2);
  // 0.2 s of 0.4 s is halfway from 0.5 to 1.
  EXPECT_NEAR(object.transform().localScale().x, 0.75f, 1e-5f);
  // Runs to 0.5 s, one frame past the end, so an overshoot or a second callback would be seen.
  Step(3);
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(UIAnimation::GetAnimation(object, UIAnimation::Type::ScaleX), nullptr);
}

TEST_F(UIAnimationTest, ZeroDurationAppliesTheEndOnTheFirstFrame) {
  UIAnimation::PositionY(rect, 10, 30, 0).Play();
  Step(1);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 30);
  // The component is gone after that frame, with no further one needed to clear it away.
  EXPECT_EQ(object.GetComponent<UIAnimation>(), nullptr);
}

TEST_F(UIAnimationTest, ASecondRequestForThePropertyTakesTheFirstOver) {
  UIAnimation& first = UIAnimation::PositionX(rect, 100, 1);
  first.Play();
  Step(2);
  // An object holds one animation per property, so this returns the component already playing,
  // with a new target. Two of them would both write x in each frame.
  UIAnimation& second = UIAnimation::PositionX(rect, -50, 1);
  EXPECT_EQ(&first, &second);
  second.Play();
  Step(10);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, -50);
  EXPECT_EQ(object.GetComponents<UIAnimation>().size(), 0u);
}

TEST_F(UIAnimationTest, ReverseLoopGoesBackAndForthWithoutEnd) {
  UIAnimation& animation = UIAnimation::Width(rect, 0, 1, 0.5f);
  // Set before Play, and it keeps the component alive, so the reference is still good after
  // fifteen frames.
  animation.loopType = UIAnimation::LoopType::Reverse;
  animation.Play();
  std::vector<float> widths;
  for (int i = 0; i < 15; ++i) {
    Step(1);
    widths.push_back(rect.sizeDelta().x);
  }
  // Index 4 is the fifth frame, 0.5 s in and the end of the first pass; the turns follow five
  // frames apart.
  EXPECT_FLOAT_EQ(widths[4], 1.0f);   // 0 -> 1
  EXPECT_FLOAT_EQ(widths[9], 0.0f);   // 1 -> 0
  EXPECT_FLOAT_EQ(widths[14], 1.0f);  // 0 -> 1 again
  EXPECT_TRUE(animation.IsPlaying());
}

TEST_F(UIAnimationTest, RepeatLoopStartsEachPassFromTheFirstStart) {
  object.transform().SetLocalEulerAngles({0, 0, 0});
  UIAnimation& animation = UIAnimation::RotationZ(rect, 90, 0.2f);
  animation.loopType = UIAnimation::LoopType::Repeat;
  animation.Play();
  Step(3);  // one pass, then a tenth of a second into the next
  // At 0.3 s the second 0.2 s pass is half done, 45 of 90 degrees. A pass that started from where
  // the last one ended would stand still at 90.
  EXPECT_NEAR(object.transform().localEulerAngles().z, 45, 1e-4f);
}

TEST_F(UIAnimationTest, StartDelayAndStartOnFirstFrame) {
  UIAnimation& animation = UIAnimation::Height(rect, 5, 15, 0.2f);
  animation.startDelay = 0.3f;
  animation.startOnFirstFrame = true;
  animation.Play();
  EXPECT_FLOAT_EQ(rect.sizeDelta().y, 5);  // applied before the delay
  // The delay does not count as playing, although the start value is already applied.
  EXPECT_FALSE(animation.IsPlaying());
  // Three frames use up the 0.3 s delay and leave the height at its start; the two after them are
  // the whole 0.2 s run.
  Step(3);
  EXPECT_TRUE(animation.IsPlaying());
  EXPECT_FLOAT_EQ(rect.sizeDelta().y, 5);
  Step(2);
  EXPECT_FLOAT_EQ(rect.sizeDelta().y, 15);
}

TEST_F(UIAnimationTest, AlphaAddsAGroupThatLetsThePointerThroughAndRemovesIt) {
  UIAnimation& animation = UIAnimation::Alpha(object, 1, 0, 0.2f);
  animation.Play();
  CanvasGroup* group = object.GetComponent<CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_TRUE(animation.canvasGroupAdded);
  Step(1);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-5f);
  Step(1);
  // The added group goes with the animation, so neither reference nor pointer may be read after
  // this frame.
  EXPECT_EQ(object.GetComponent<CanvasGroup>(), nullptr);
}

TEST_F(UIAnimationTest, AlphaKeepsAGroupItDidNotAdd) {
  CanvasGroup& own = object.AddComponent<CanvasGroup>();
  UIAnimation::Alpha(object, 0, 0.1f).Play();
  // The first frame ends the 0.1 s fade; the second would expose a group removed late.
  Step(2);
  EXPECT_EQ(object.GetComponent<CanvasGroup>(), &own);
  EXPECT_TRUE(own.blocksRaycasts);
  EXPECT_FLOAT_EQ(own.alpha, 0);
}

TEST_F(UIAnimationTest, ColourGoesToTheGraphicClamped) {
  Image& image = object.AddComponent<Image>();
  image.SetColor(Color::Black());
  UIAnimation::Color(image, Color(1, 0.5f, 0, 1), 0.2f).Play();
  Step(1);
  // Halfway from black, each channel has half its target: 0.5 of 1 and 0.25 of 0.5.
  EXPECT_NEAR(image.color().r, 0.5f, 1e-5f);
  EXPECT_NEAR(image.color().g, 0.25f, 1e-5f);
  Step(1);
  EXPECT_EQ(image.color(), Color(1, 0.5f, 0, 1));
}

TEST_F(UIAnimationTest, PositionWithoutARectangleLogsAndDoesNotPlay) {
  std::vector<std::string> errors;
  Log::SetEnabled(true);
  // The sink writes to a local vector, so it has to be taken out again before the test returns.
  Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  GameObject& plain = GameObject::Create("plain");
  UIAnimation& animation = UIAnimation::GetUIAnimation(plain, UIAnimation::Type::PositionX);
  animation.toValue = 5;
  animation.duration = 1;
  animation.Play();
  Log::SetSink({});
  Log::SetEnabled(false);
  EXPECT_FALSE(animation.IsPlaying());
  // Stops the test here if nothing was logged, since the lines below read the first entry.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("PositionX"), std::string::npos);
  EXPECT_NE(errors[0].find("plain"), std::string::npos);
  EXPECT_NE(errors[0].find("RectTransform"), std::string::npos);
}

TEST_F(UIAnimationTest, ByIdPlaysAndStopsTogether) {
  UIAnimation& a = UIAnimation::GetUIAnimation(object, UIAnimation::Type::ScaleX);
  UIAnimation& b = UIAnimation::GetUIAnimation(object, UIAnimation::Type::ScaleY);
  a.id = b.id = "pulse";
  a.duration = b.duration = 1;
  a.toValue = b.toValue = 2;
  // No frame is run in this test, so neither animation can end by itself and be removed before it
  // is checked.
  a.fromValue = b.fromValue = 1;
  UIAnimation::PlayAllById(object, "pulse");
  EXPECT_TRUE(a.IsPlaying() && b.IsPlaying());
  EXPECT_EQ(UIAnimation::GetAnimationsById(object, "pulse").size(), 2u);
  UIAnimation::StopAllById(object, "pulse");
  EXPECT_FALSE(a.IsPlaying() || b.IsPlaying());
  // Stopping leaves both components on the object, as the reads above rely on; this call removes
  // them, after which a and b must not be used.
  UIAnimation::DestroyAllAnimations(object);
  EXPECT_EQ(UIAnimation::GetAnimation(object, UIAnimation::Type::ScaleY), nullptr);
}

}  // namespace
}  // namespace quadrille
