// The frame's draw list: sprites and canvases in one sorting order, sprites at their world
// placement, sliced, tiled and filled pictures, group alpha in the vertex colour.
#include <gtest/gtest.h>

#include <functional>

#include "InterfaceScene.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace quadrille {
namespace {

using testing::AreaOf;
using testing::BoxOf;
using testing::PixelBox;

void ExpectBox(const PixelBox& box, const PixelBox& expected) {
  EXPECT_NEAR(box.left, expected.left, 0.01f);
  EXPECT_NEAR(box.top, expected.top, 0.01f);
  EXPECT_NEAR(box.right, expected.right, 0.01f);
  EXPECT_NEAR(box.bottom, expected.bottom, 0.01f);
}

// 540 × 960 pixels under a camera at the origin showing 5 units above and below: 96 pixels a
// unit, the world origin at pixel (270, 480).
class SceneRendererTest : public ::testing::Test, public testing::InterfaceScene {
 protected:
  SceneRendererTest() {
    GameObject& eye = engine.CreateGameObject("camera");
    eye.tag = "MainCamera";
    camera = &eye.AddComponent<Camera>();
  }

  SpriteRenderer& MakeSpriteObject(const std::string& name, const Sprite& sprite, int order = 0) {
    SpriteRenderer& made = engine.CreateGameObject(name).AddComponent<SpriteRenderer>();
    made.sprite = &sprite;
    made.sortingOrder = order;
    return made;
  }

  Camera* camera = nullptr;
};

TEST_F(SceneRendererTest, SpritesAndCanvasesDrawInSortingOrder) {
  const Sprite& high = MakeSprite("high", 10, 10);
  const Sprite& low = MakeSprite("low", 10, 10);
  const Sprite& lowLater = MakeSprite("lowLater", 10, 10);
  const Sprite& panel = MakeSprite("panel", 10, 10);
  const Sprite& badge = MakeSprite("badge", 10, 10);
  MakeSpriteObject("high", high, 10);
  MakeSpriteObject("low", low, 0);
  Canvas& canvas = MakeCanvas("canvas", 5);
  MakeImage("panel 1", canvas.transform(), {0, 0}, {50, 50}, &panel);
  // A nested canvas with its own order is left out of its parent's item and drawn on its own.
  RectTransform& nested = MakeRect("nested", canvas.transform(), {0, 0}, {50, 50});
  Canvas& nestedCanvas = nested.gameObject().AddComponent<Canvas>();
  nestedCanvas.overrideSorting = true;
  nestedCanvas.sortingOrder = 20;
  MakeImage("badge", nested.transform(), {0, 0}, {10, 10}, &badge);
  MakeImage("panel 2", canvas.transform(), {60, 0}, {50, 50}, &panel);
  MakeSpriteObject("low later", lowLater, 0);

  const DrawList& list = Draw();
  std::vector<std::string> drawn;
  for (const DrawCommand& command : list.commands) {
    for (const Sprite* s : {&high, &low, &lowLater, &panel, &badge}) {
      if (s->texture == command.texture) drawn.push_back(s->name);
    }
  }
  EXPECT_EQ(drawn, (std::vector<std::string>{"low", "lowLater", "panel", "high", "badge"}));
  // The two panel images follow each other in their canvas, so they share one command.
  EXPECT_EQ(list.commands[2].indexCount, 12u);

  // Raising the low sprite above everything moves it to the end.
  engine.FindObject("low")->GetComponent<SpriteRenderer>()->sortingOrder = 30;
  const DrawList& again = Draw();
  EXPECT_EQ(again.commands.back().texture, low.texture);
}

struct PlacementCase {
  const char* name;
  Vector3 position;
  float rotation;
  float scale;
  Vector2 pivot;
  bool flipX;
  PixelBox expected;
  float leftU;  // texture u at the leftmost vertex, unturned cases
};
void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.name;
}

class SpritePlacement : public SceneRendererTest,
                        public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SpritePlacement, QuadFollowsWorldPlacementAndPivot) {
  const PlacementCase& c = GetParam();
  // 96 × 48 pixels at 96 per unit: 1 × 0.5 units.
  const Sprite& sprite = MakeSprite("s", 96, 48, 96.0f, c.pivot);
  SpriteRenderer& drawn = MakeSpriteObject("s", sprite);
  drawn.flipX = c.flipX;
  Transform& t = drawn.transform();
  t.SetLocalPosition(c.position);
  t.SetLocalEulerAngles({0, 0, c.rotation});
  t.SetLocalScale({c.scale, c.scale, 1});

  const DrawList& list = Draw();
  ASSERT_EQ(list.commands.size(), 1u);
  ExpectBox(BoxOf(list, list.commands[0]), c.expected);
  if (c.rotation == 0) {
    const auto leftmost =
        std::min_element(list.vertices.begin(), list.vertices.end(),
                         [](const DrawVertex& a, const DrawVertex& b) { return a.x < b.x; });
    EXPECT_FLOAT_EQ(leftmost->u, c.leftU);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePlacement,
    ::testing::Values(
        PlacementCase{
            "CentredAtOrigin", {0, 0, 0}, 0, 1, {0.5f, 0.5f}, false, {222, 456, 318, 504}, 0},
        PlacementCase{"CornerPivotMoved", {1, 1, 0}, 0, 1, {0, 0}, false, {366, 336, 462, 384}, 0},
        PlacementCase{"Scaled", {0, 0, 0}, 0, 2, {0, 0}, false, {270, 384, 462, 480}, 0},
        PlacementCase{"QuarterTurnLeft", {0, 0, 0}, 90, 1, {0, 0}, false, {222, 384, 270, 480}, 0},
        PlacementCase{"FlippedAboutPivot", {0, 0, 0}, 0, 1, {0, 0}, true, {174, 432, 270, 480}, 1}),
    [](const auto& p) { return std::string(p.param.name); });

struct SliceCase {
  const char* name;
  bool sprite;  // a SpriteRenderer, else an Image
  float border;
  size_t vertices;
  size_t indices;
};
void PrintTo(const SliceCase& c, std::ostream* os) {
  *os << c.name;
}

class NineSlice : public SceneRendererTest, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(NineSlice, CornersKeepTheirSizeWhileTheMiddleStretches) {
  const SliceCase& c = GetParam();
  // 30 × 30 pixels with a 10-pixel border, drawn 200 × 100 output pixels large.
  Sprite& art = MakeSprite("panel", 30, 30, 96.0f);
  art.borderLeft = art.borderRight = art.borderTop = art.borderBottom = c.border;
  if (c.sprite) {
    SpriteRenderer& drawn = MakeSpriteObject("panel", art);
    drawn.SetDrawMode(SpriteRenderer::DrawMode::Sliced);
    drawn.size = {200.0f / 96.0f, 100.0f / 96.0f};
  } else {
    art.pixelsPerUnit = 100.0f;  // border pixels are canvas units
    Canvas& canvas = MakeCanvas("canvas");
    MakeImage("panel", canvas.transform(), {0, 0}, {200, 100}, &art).type = Image::Type::Sliced;
  }
  const DrawList& list = Draw();
  ASSERT_EQ(list.vertices.size(), c.vertices);
  EXPECT_EQ(list.indices.size(), c.indices);
  if (c.border > 0) {
    std::vector<float> xs;
    for (const DrawVertex& v : list.vertices)
      xs.push_back(std::round(v.x * 100) / 100);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{170, 180, 360, 370}));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NineSlice,
                         ::testing::Values(SliceCase{"Sprite", true, 10, 16, 54},
                                           SliceCase{"Image", false, 10, 16, 54},
                                           SliceCase{"ImageWithoutBorder", false, 0, 4, 6}),
                         [](const auto& p) { return std::string(p.param.name); });

struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  float amount;
  PixelBox expected;  // of the 200 × 100 rectangle at 170..370 × 430..530
  float uMin, uMax, vMin, vMax;
};
void PrintTo(const FillCase& c, std::ostream* os) {
  *os << c.name;
}

class FilledImage : public SceneRendererTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImage, DrawsOnlyTheFilledPart) {
  const FillCase& c = GetParam();
  Canvas& canvas = MakeCanvas("canvas");
  const Sprite& bar = MakeSprite("bar", 20, 10);
  Image& image = MakeImage("bar", canvas.transform(), {0, 0}, {200, 100}, &bar);
  image.type = Image::Type::Filled;
  image.fillMethod = c.method;
  image.fillOrigin = c.origin;
  image.fillAmount = c.amount;

  const DrawList& list = Draw();
  ASSERT_EQ(list.commands.size(), 1u);
  ExpectBox(BoxOf(list, list.commands[0]), c.expected);
  EXPECT_NEAR(AreaOf(list, list.commands[0]), 20000 * c.amount, 0.5f);
  float uMin = 1, uMax = 0, vMin = 1, vMax = 0;
  for (const DrawVertex& v : list.vertices) {
    uMin = std::min(uMin, v.u);
    uMax = std::max(uMax, v.u);
    vMin = std::min(vMin, v.v);
    vMax = std::max(vMax, v.v);
  }
  EXPECT_NEAR(uMin, c.uMin, 1e-5f);
  EXPECT_NEAR(uMax, c.uMax, 1e-5f);
  EXPECT_NEAR(vMin, c.vMin, 1e-5f);
  EXPECT_NEAR(vMax, c.vMax, 1e-5f);
}

using FM = Image::FillMethod;
INSTANTIATE_TEST_SUITE_P(
    Cases, FilledImage,
    ::testing::Values(FillCase{"HorizontalFromLeft",
                               FM::Horizontal,
                               Image::kOriginLeft,
                               0.5f,
                               {170, 430, 270, 530},
                               0,
                               0.5f,
                               0,
                               1},
                      FillCase{"HorizontalFromRight",
                               FM::Horizontal,
                               Image::kOriginRight,
                               0.5f,
                               {270, 430, 370, 530},
                               0.5f,
                               1,
                               0,
                               1},
                      // Texture rows run top to bottom, so the lower half is v 0.5..1.
                      FillCase{"VerticalFromBottom",
                               FM::Vertical,
                               Image::kOriginBottom,
                               0.5f,
                               {170, 480, 370, 530},
                               0,
                               1,
                               0.5f,
                               1},
                      FillCase{"VerticalFromTop",
                               FM::Vertical,
                               Image::kOriginTop,
                               0.5f,
                               {170, 430, 370, 480},
                               0,
                               1,
                               0,
                               0.5f},
                      // Clockwise from the bottom: through the left side to the top.
                      FillCase{"RadialHalfFromBottom",
                               FM::Radial360,
                               Image::kRadialBottom,
                               0.5f,
                               {170, 430, 270, 530},
                               0,
                               0.5f,
                               0,
                               1},
                      FillCase{"RadialHalfFromTop",
                               FM::Radial360,
                               Image::kRadialTop,
                               0.5f,
                               {270, 430, 370, 530},
                               0.5f,
                               1,
                               0,
                               1},
                      FillCase{"RadialQuarterFromBottom",
                               FM::Radial360,
                               Image::kRadialBottom,
                               0.25f,
                               {170, 480, 270, 530},
                               0,
                               0.5f,
                               0.5f,
                               1},
                      // All but the upper-right quarter.
                      FillCase{"RadialThreeQuartersFromRight",
                               FM::Radial360,
                               Image::kRadialRight,
                               0.75f,
                               {170, 430, 370, 530},
                               0,
                               1,
                               0,
                               1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SceneRendererTest, PreservedAspectFitsTheSpriteInsideByThePivot) {
  // A 2:1 sprite in a 200 × 200 rectangle at 170..370 × 380..580: 200 × 100, where the pivot
  // puts it.
  const Sprite& wide = MakeSprite("wide", 20, 10);
  Canvas& canvas = MakeCanvas("canvas");
  Image& image = MakeImage("icon", canvas.transform(), {0, 0}, {200, 200}, &wide);
  image.preserveAspect = true;
  ExpectBox(BoxOf(Draw(), Draw().commands[0]), {170, 430, 370, 530});
  // Pivot at the lower-left: the rectangle now spans 270..470 × 280..480, the band at its foot.
  image.rectTransform()->SetPivot({0, 0});
  ExpectBox(BoxOf(Draw(), Draw().commands[0]), {270, 380, 470, 480});
}

TEST_F(SceneRendererTest, EmptyFillDrawsNothing) {
  Canvas& canvas = MakeCanvas("canvas");
  Image& image = MakeImage("bar", canvas.transform(), {0, 0}, {200, 100});
  image.type = Image::Type::Filled;
  image.fillAmount = 0;
  EXPECT_TRUE(Draw().commands.empty());
}

struct TileCase {
  const char* name;
  Vector2 size;
  size_t quads;
  float lastWidth;  // pixels of the last quad
};
void PrintTo(const TileCase& c, std::ostream* os) {
  *os << c.name;
}

class TiledSprite : public SceneRendererTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(TiledSprite, RepeatsAtItsWorldSizeAndCutsTheLastTile) {
  const TileCase& c = GetParam();
  const Sprite& tile = MakeSprite("tile", 96, 96, 96.0f, {0, 0});  // one unit square
  SpriteRenderer& drawn = MakeSpriteObject("background", tile);
  drawn.SetDrawMode(SpriteRenderer::DrawMode::Tiled);
  EXPECT_EQ(drawn.size, Vector2(1, 1));  // the sprite's own size until changed
  drawn.size = c.size;

  const DrawList& list = Draw();
  EXPECT_EQ(list.vertices.size(), c.quads * 4);
  const DrawVertex* last = &list.vertices[list.vertices.size() - 4];
  EXPECT_NEAR(std::abs(last[2].x - last[0].x), c.lastWidth, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TiledSprite,
    ::testing::Values(TileCase{"Whole", {3, 1}, 3, 96}, TileCase{"CutLast", {2.5f, 1}, 3, 48},
                      // From the screen's centre to its right edge (2.8 units) only three show.
                      TileCase{"FarPastTheScreen", {1000, 1}, 3, 96}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SceneRendererTest, VertexColourIsColourTimesGroupAlpha) {
  Canvas& canvas = MakeCanvas("canvas");
  RectTransform& outer = MakeRect("outer", canvas.transform(), {0, 0}, {100, 100});
  RectTransform& inner = MakeRect("inner", outer.transform(), {0, 0}, {100, 100});
  outer.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  CanvasGroup& innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
  innerGroup.alpha = 0.5f;
  Image& image = MakeImage("image", inner.transform(), {0, 0}, {10, 10});
  image.SetColor({1.0f, 0.5f, 0.0f, 0.8f});

  const DrawList& list = Draw();
  ASSERT_EQ(list.vertices.size(), 4u);
  const DrawVertex& v = list.vertices[0];
  EXPECT_EQ(v.r, 255);
  EXPECT_EQ(v.g, 128);
  EXPECT_EQ(v.b, 0);
  EXPECT_EQ(v.a, 51);  // 0.8 × 0.5 × 0.5

  innerGroup.alpha = 0;
  EXPECT_TRUE(Draw().vertices.empty());
}

TEST_F(SceneRendererTest, InactiveDisabledAndSpritelessRenderersAreSkipped) {
  const Sprite& art = MakeSprite("art", 10, 10);
  MakeSpriteObject("inactive", art).gameObject().SetActive(false);
  MakeSpriteObject("disabled", art).SetEnabled(false);
  MakeSpriteObject("empty", art).sprite = nullptr;
  MakeSpriteObject("clear", art).color = Color::Clear();
  Canvas& hidden = MakeCanvas("hidden canvas");
  MakeImage("image", hidden.transform(), {0, 0}, {10, 10});
  hidden.gameObject().SetActive(false);
  EXPECT_TRUE(Draw().commands.empty());

  // Without a camera nothing in the world is seen, but a screen canvas still is.
  MakeSpriteObject("visible", art);
  camera->SetEnabled(false);
  hidden.gameObject().SetActive(true);
  const DrawList& list = Draw();
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(list.commands[0].texture, kNoTexture);  // the image has no sprite
}

TEST_F(SceneRendererTest, WorldCanvasIsSeenThroughTheCamera) {
  // A canvas on a play-field object: its units are world units, so a 1 × 1 panel at (1, 0)
  // covers one 96-pixel cell right of the centre.
  Canvas& board = MakeCanvas("board canvas", 0);
  board.renderMode = Canvas::RenderMode::WorldSpace;
  board.rectTransform()->SetSizeDelta({1, 1});
  board.transform().SetLocalPosition({1, 0, 0});
  MakeImage("panel", board.transform(), {0, 0}, {1, 1});
  const DrawList& list = Draw();
  ASSERT_EQ(list.commands.size(), 1u);
  ExpectBox(BoxOf(list, list.commands[0]), {318, 432, 414, 528});

  // Pixel-perfect drawing puts every vertex on a whole pixel.
  board.pixelPerfect = true;
  board.transform().SetLocalPosition({1.003f, 0.004f, 0});
  for (const DrawVertex& v : Draw().vertices) {
    EXPECT_EQ(v.x, std::round(v.x));
    EXPECT_EQ(v.y, std::round(v.y));
  }
  camera->SetEnabled(false);
  EXPECT_TRUE(Draw().commands.empty());
}

TEST_F(SceneRendererTest, LargerOutputStretchesTheScreen) {
  // An off-screen picture twice the window's size shows the same frame at twice the size.
  Canvas& canvas = MakeCanvas("canvas");
  MakeImage("image", canvas.transform(), {0, 0}, {100, 100});
  renderer.SetOutputSize(1080, 1920);
  const DrawList& list = Draw();
  EXPECT_EQ(list.width, 1080);
  ExpectBox(BoxOf(list, list.commands[0]), {440, 860, 640, 1060});
}

// A window is drawn only when its picture changes: a still scene once, then again after a move,
// a new picture, an exposed or resized window. What moves wholly off the output changes nothing.
TEST_F(SceneRendererTest, FramesAreDrawnOnlyWhenThePictureChanges) {
  const Sprite& first = MakeSprite("first", 10, 10);
  const Sprite& second = MakeSprite("second", 10, 10);
  SpriteRenderer& sprite = MakeSpriteObject("sprite", first);
  const auto drawsAfter = [&](const std::function<void()>& change, PlatformEvents events = {}) {
    change();
    const int before = renderer.renderCount;
    Step(events);
    return renderer.renderCount - before;
  };
  const auto nothing = [] {};
  Step();
  EXPECT_EQ(renderer.renderCount, 1);
  EXPECT_EQ(drawsAfter(nothing), 0);
  EXPECT_EQ(drawsAfter([&] { sprite.transform().SetPosition({1, 0, 0}); }), 1);
  EXPECT_EQ(drawsAfter(nothing), 0);
  EXPECT_EQ(drawsAfter([&] { sprite.sprite = &second; }), 1);
  EXPECT_EQ(drawsAfter(nothing, {{PlatformEvent::Type::Exposed, 0, 0}}), 1);
  renderer.SetOutputSize(600, 900);
  EXPECT_EQ(drawsAfter(nothing, {{PlatformEvent::Type::Resized, 600, 900}}), 1);
  EXPECT_EQ(engine.framesDrawn(), renderer.renderCount);

  // Leaving the output is a change; moving on out there is not.
  EXPECT_EQ(drawsAfter([&] { sprite.transform().SetPosition({20, 0, 0}); }), 1);
  EXPECT_EQ(drawsAfter([&] { sprite.transform().SetPosition({25, 3, 0}); }), 0);
  EXPECT_TRUE(renderer.lastRendered.vertices.empty());
  // A frame not drawn still builds its list: what a screenshot or a test reads is current.
  EXPECT_FALSE(engine.lastFrameDrawn());
}

}  // namespace
}  // namespace quadrille
