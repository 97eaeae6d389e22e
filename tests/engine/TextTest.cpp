// Texts: colour tags split into runs, the picture made once and again only when something in
// it changes (the scale factor too), placed in the rectangle by its alignment, and its texture
// given back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InterfaceScene.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/Text.h"

namespace quadrille {
namespace {

constexpr Color kBase{0.2f, 0.4f, 0.6f, 1.0f};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

struct RichCase {
  const char* name;
  const char* text;
  std::vector<TextRun> runs;
};
void PrintTo(const RichCase& c, std::ostream* os) {
  *os << c.name;
}

class RichText : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichText, ColourTagsSplitTheTextIntoRuns) {
  const std::vector<TextRun> runs = Text::ParseRichText(GetParam().text, kBase);
  ASSERT_EQ(runs.size(), GetParam().runs.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].utf8, GetParam().runs[i].utf8) << "run " << i;
    EXPECT_EQ(runs[i].color, GetParam().runs[i].color) << "run " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichText,
    ::testing::Values(
        RichCase{"Plain", "Score 10", {{"Score 10", kBase}}},
        RichCase{"OneTag",
                 "Get <color=#FF0000>3</color> stars",
                 {{"Get ", kBase}, {"3", kRed}, {" stars", kBase}}},
        RichCase{"WithAlpha", "<color=#0000FF80>x</color>", {{"x", {0, 0, 1, 128.0f / 255}}}},
        RichCase{"Nested",
                 "a<color=#ff0000>b<color=#0000FF>c</color>d</color>e",
                 {{"a", kBase}, {"b", kRed}, {"c", kBlue}, {"d", kRed}, {"e", kBase}}},
        RichCase{"UnclosedRunsToTheEnd", "a<color=#FF0000>b", {{"a", kBase}, {"b", kRed}}},
        RichCase{"NamedColourIsText", "a<color=red>b</color>", {{"a<color=red>b</color>", kBase}}},
        RichCase{"BadHexIsText", "<color=#12345G>x", {{"<color=#12345G>x", kBase}}},
        RichCase{"ShortHexIsText", "<color=#FFF>x", {{"<color=#FFF>x", kBase}}},
        RichCase{"StrayCloseIsText", "x</color>y", {{"x</color>y", kBase}}},
        RichCase{"EmptyTagLeavesNoRun", "<color=#FF0000></color>x", {{"x", kBase}}},
        RichCase{"SameColourRunsJoin", "<color=#336699>a</color>b", {{"ab", kBase}}},
        RichCase{"Utf8Kept",
                 "Đã <color=#0000FF>xong</color> ✓",
                 {{"Đã ", kBase}, {"xong", kBlue}, {" ✓", kBase}}}),
    [](const auto& p) { return std::string(p.param.name); });

// No camera or scaler: canvas units are pixels. The text's rectangle is 300 × 100 at the
// screen's centre (pixels 120..420 across, 430..530 down); the fake rasterizer makes each code
// point half the pixel size wide and a line the pixel size high.
class TextTest : public ::testing::Test, public testing::InterfaceScene {
 protected:
  Text& MakeText(const std::string& content, Transform* parent = nullptr) {
    RectTransform& rect =
        MakeRect("text", parent ? *parent : canvas.transform(), {0, 0}, {300, 100});
    Text& made = rect.gameObject().AddComponent<Text>();
    made.SetText(content);
    made.fontSize = 20;
    return made;
  }
  size_t rasterized() const { return text.requests.size(); }

  Canvas& canvas = MakeCanvas("canvas");
};

struct TextChangeCase {
  const char* name;
  std::function<void(Text&)> change;
  bool rasterizesAgain;
};

TEST_F(TextTest, RasterizedOnceAndAgainOnlyWhenThePictureChanges) {
  Text& label = MakeText("Level 1");
  Step();
  Step();
  Step();
  ASSERT_EQ(rasterized(), 1u);
  ASSERT_EQ(renderer.created.size(), 1u);

  const std::vector<TextChangeCase> changes = {
      {"same text", [](Text& t) { t.SetText("Level 1"); }, false},
      {"alpha only", [](Text& t) { t.SetColor(Color::White().WithAlpha(0.3f)); }, false},
      {"tint",
       [](Text& t) {
         t.SetTint({0.5f, 0.5f, 0.5f, 1});
       },
       false},
      {"moved",
       [](Text& t) {
         t.transform().SetLocalPosition({40, 0, 0});
       },
       false},
      {"other text", [](Text& t) { t.SetText("Level 2"); }, true},
      {"colour", [](Text& t) { t.SetColor(kRed); }, true},
      {"font size", [](Text& t) { t.fontSize = 30; }, true},
      {"bold", [](Text& t) { t.bold = true; }, true},
      {"alignment", [](Text& t) { t.alignment = TextAnchor::MiddleRight; }, true},
      {"line spacing", [](Text& t) { t.lineSpacing = 1.5f; }, true},
      {"wrap width",
       [](Text& t) {
         t.rectTransform()->SetSizeDelta({200, 100});
       },
       true},
  };
  for (const TextChangeCase& c : changes) {
    SCOPED_TRACE(c.name);
    const size_t before = rasterized();
    const TextureId old = label.texture();
    c.change(label);
    Step();
    Step();
    EXPECT_EQ(rasterized(), before + (c.rasterizesAgain ? 1 : 0));
    if (c.rasterizesAgain) {
      EXPECT_NE(label.texture(), old);
      EXPECT_EQ(renderer.liveTextures.count(old), 0u);  // the old picture is given back
    } else {
      EXPECT_EQ(label.texture(), old);
    }
  }
  EXPECT_EQ(renderer.liveTextures.size(), 1u);
}

TEST_F(TextTest, RasterizedAgainWhenTheScaleFactorChanges) {
  canvas.gameObject().AddComponent<CanvasScaler>();  // 1080 wide: 0.5 on 540
  Text& label = MakeText("Play");
  label.fontSize = 40;
  Step();
  ASSERT_EQ(rasterized(), 1u);
  EXPECT_EQ(text.requests[0].pixelSize, 20);
  EXPECT_EQ(text.requests[0].wrapWidth, 150);  // 300 canvas units at half a pixel each
  // Drawn one texture pixel to one screen pixel.
  const DrawList& first = Draw();
  testing::PixelBox box = testing::BoxOf(first, first.commands[0]);
  EXPECT_NEAR(box.right - box.left, label.imageWidth(), 1e-3f);

  // The window grows: its drawable area and the screen both become 1080 × 1920.
  renderer.SetOutputSize(1080, 1920);
  Step({testing::Resized(1080, 1920)});
  Step();
  ASSERT_EQ(rasterized(), 2u);
  EXPECT_EQ(text.requests[1].pixelSize, 40);
  EXPECT_EQ(text.requests[1].wrapWidth, 300);
  const DrawList& second = Draw();
  box = testing::BoxOf(second, second.commands[0]);
  EXPECT_NEAR(box.right - box.left, label.imageWidth(), 1e-3f);
}

struct AlignCase {
  const char* name;
  TextAnchor alignment;
  testing::PixelBox box;  // of the 40 × 20 pixel picture of "abcd"
};
void PrintTo(const AlignCase& c, std::ostream* os) {
  *os << c.name;
}

class TextAlignment : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PictureSitsInTheRectangleByItsAlignment) {
  Text& label = MakeText("abcd");
  label.alignment = GetParam().alignment;
  Step();
  ASSERT_EQ(rasterized(), 1u);
  EXPECT_EQ(text.requests[0].alignment, GetParam().alignment);
  EXPECT_EQ(text.requests[0].wrapWidth, 300);
  const DrawList& list = Draw();
  ASSERT_EQ(list.commands.size(), 1u);
  const testing::PixelBox box = testing::BoxOf(list, list.commands[0]);
  EXPECT_NEAR(box.left, GetParam().box.left, 1e-3f);
  EXPECT_NEAR(box.top, GetParam().box.top, 1e-3f);
  EXPECT_NEAR(box.right, GetParam().box.right, 1e-3f);
  EXPECT_NEAR(box.bottom, GetParam().box.bottom, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextAlignment,
    ::testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft, {120, 430, 160, 450}},
                      AlignCase{"UpperRight", TextAnchor::UpperRight, {380, 430, 420, 450}},
                      AlignCase{"MiddleCenter", TextAnchor::MiddleCenter, {250, 470, 290, 490}},
                      AlignCase{"MiddleLeft", TextAnchor::MiddleLeft, {120, 470, 160, 490}},
                      AlignCase{"LowerCenter", TextAnchor::LowerCenter, {250, 510, 290, 530}},
                      AlignCase{"LowerRight", TextAnchor::LowerRight, {380, 510, 420, 530}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TextTest, ColoursGoInThePictureAndAlphaInTheVertices) {
  RectTransform& fading = MakeRect("fading", canvas.transform(), {0, 0}, {300, 100});
  fading.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  Text& label = MakeText("a <color=#0000FF>b</color>", &fading.transform());
  label.SetColor(kRed.WithAlpha(0.5f));
  Step();
  ASSERT_EQ(rasterized(), 1u);
  const std::vector<TextRun>& runs = text.requests[0].runs;
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].color, kRed);  // opaque: alpha is applied when drawing
  EXPECT_EQ(runs[1].color, kBlue);
  const DrawList& list = Draw();
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(list.vertices[0].r, 255);
  EXPECT_EQ(list.vertices[0].g, 255);
  EXPECT_EQ(list.vertices[0].a, 64);  // 0.5 × 0.5

  label.richText = false;
  Step();
  ASSERT_EQ(rasterized(), 2u);
  ASSERT_EQ(text.requests[1].runs.size(), 1u);
  EXPECT_EQ(text.requests[1].runs[0].utf8, "a <color=#0000FF>b</color>");
}

TEST(TextWithoutServices, NothingIsRasterizedOrDrawn) {
  struct Setup {
    const char* name;
    bool renderer, rasterizer;
  };
  for (const Setup setup : {Setup{"no rasterizer", true, false}, Setup{"no renderer", false, true},
                            Setup{"neither", false, false}}) {
    SCOPED_TRACE(setup.name);
    testing::FakeRenderBackend renderer;
    testing::FakeTextRasterizer rasterizer;
    Engine engine({setup.renderer ? &renderer : nullptr, setup.rasterizer ? &rasterizer : nullptr},
                  {});
    GameObject& canvas = engine.CreateGameObject("canvas");
    canvas.AddComponent<Canvas>();
    GameObject& object = engine.CreateGameObject("text", &canvas.transform());
    object.AddComponent<Text>().SetText("Hello");
    engine.Frame(1.0f / 60, {}, true);
    EXPECT_TRUE(engine.BuildDrawList().commands.empty());
    EXPECT_TRUE(rasterizer.requests.empty());
    EXPECT_TRUE(renderer.created.empty());
  }
}

TEST(TextTextures, GivenBackWhenTheTextIsRemovedOrTheSceneEnds) {
  testing::FakeRenderBackend renderer;
  testing::FakeTextRasterizer rasterizer;
  {
    Engine engine({&renderer, &rasterizer}, {});
    GameObject& canvas = engine.CreateGameObject("canvas");
    canvas.AddComponent<Canvas>();
    auto makeText = [&](const char* content) -> Text& {
      GameObject& object = engine.CreateGameObject(content, &canvas.transform());
      Text& made = object.AddComponent<Text>();
      made.SetText(content);
      return made;
    };
    Text& removed = makeText("removed");
    makeText("kept");
    engine.Frame(1.0f / 60, {}, true);
    ASSERT_EQ(renderer.liveTextures.size(), 2u);
    const TextureId gone = removed.texture();
    removed.gameObject().RemoveComponent(removed);
    EXPECT_EQ(renderer.liveTextures.count(gone), 0u);
    engine.Frame(1.0f / 60, {}, true);
    EXPECT_EQ(renderer.liveTextures.size(), 1u);
  }
  EXPECT_TRUE(renderer.liveTextures.empty());
}

}  // namespace
}  // namespace quadrille

namespace quadrille {
namespace {

// A text too big for its 300 × 100 box: its font shrinks toward the floor (15 of 20) on its own
// lines first, then wraps at the largest size that fits, and only when even the floor cannot
// hold it goes below; the picture always stays inside the box.
class TextFit : public TextTest {};

TEST_F(TextFit, ShrinksThenWrapsAndNeverLeavesItsBox) {
  struct Case {
    int length;
    int minSize, maxSize;  // the size it is drawn at
    int lines;
  };
  const Case cases[] = {
      {4, 20, 20, 1},     // fits as it is
      {40, 15, 19, 1},    // shrinks, one line
      {100, 20, 20, 4},   // cannot fit one line above the floor: wraps at full size
      {250, 15, 15, 6},   // wraps at the floor
      {1000, 1, 14, 10},  // below the floor only as the last resort
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Text& label = MakeText(std::string(static_cast<size_t>(c.length), 'a'));
    Step();
    EXPECT_GE(label.drawnPixelSize(), c.minSize);
    EXPECT_LE(label.drawnPixelSize(), c.maxSize);
    EXPECT_EQ(label.imageHeight(), c.lines * label.drawnPixelSize());
    EXPECT_LE(label.imageWidth(), 300);
    EXPECT_LE(label.imageHeight(), 100);
    label.gameObject().SetActive(false);
  }
  // Without fitting the text keeps its size and spills below.
  Text& fixed = MakeText(std::string(400, 'a'));
  fixed.bestFit = false;
  Step();
  EXPECT_EQ(fixed.drawnPixelSize(), 20);
  EXPECT_GT(fixed.imageHeight(), 100);
}

}  // namespace
}  // namespace quadrille
