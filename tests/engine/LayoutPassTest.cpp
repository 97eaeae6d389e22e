// The frame's layout pass walks the rectangles only when something that shapes them changed:
// after any such change one frame leaves every rectangle where a full layout would put it, and
// frames in which nothing changed (or only positions did) walk nothing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "InterfaceScene.h"
#include "engine/CanvasScaler.h"
#include "engine/LayoutRebuilder.h"
#include "engine/SceneRenderer.h"

namespace quadrille {
namespace {

// A canvas with a scaler; a panel at its centre with a badge held 10 units in from the panel's
// right edge and a fill stretched over the badge; and a wider holder on the canvas's bottom edge.
struct LayoutScene : testing::InterfaceScene {
  Canvas& canvas = MakeCanvas("canvas");
  CanvasScaler& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
  RectTransform& panel = MakeRect("panel", canvas.transform(), {0, 0}, {400, 200});
  RectTransform& holder = Anchored(MakeRect("holder", canvas.transform(), {0, 0}, {800, 300}),
                                   {.5f, 0}, {.5f, 0}, {.5f, 0}, {0, 40});
  RectTransform& badge = Anchored(MakeRect("badge", panel.transform(), {0, 0}, {50, 50}), {1, .5f},
                                  {1, .5f}, {1, .5f}, {-10, 0});
  RectTransform& fill = Anchored(MakeRect("fill", badge.transform(), {0, 0}, {0, 0}), {0, 0},
                                 {1, 1}, {.5f, .5f}, {0, 0});

  static RectTransform& Anchored(RectTransform& rect, Vector2 min, Vector2 max, Vector2 pivot,
                                 Vector2 position) {
    rect.SetAnchors(min, max);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    return rect;
  }
  int64_t Walks() { return engine.sceneRenderer().layoutWalks(); }

  // Filled by the cases that need them.
  RectTransform* late = nullptr;
  Vector3 before;
};

struct ChangeCase {
  const char* name;
  std::function<void(LayoutScene&)> change;
  // What must hold besides (may be empty).
  std::function<void(LayoutScene&)> check = {};
};
void PrintTo(const ChangeCase& c, std::ostream* os) {
  *os << c.name;
}

class LayoutPassAfterChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(LayoutPassAfterChange, OneFrameLaysOutAsAFullLayoutWould) {
  const ChangeCase& c = GetParam();
  LayoutScene scene;
  scene.Step();
  GetParam().change(scene);
  scene.Step();
  if (c.check) c.check(scene);
  std::vector<std::pair<RectTransform*, Vector3>> placed;
  for (Component* component : scene.engine.allComponents()) {
    if (auto* rect = dynamic_cast<RectTransform*>(component)) {
      placed.emplace_back(rect, rect->transform().position());
    }
  }
  LayoutRebuilder::LayoutCanvas(scene.canvas);
  for (const auto& [rect, position] : placed) {
    EXPECT_EQ(rect->transform().position(), position)
        << "the pass left " << rect->gameObject().name << " behind";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutPassAfterChange,
    ::testing::Values(
        ChangeCase{"panel resized",
                   [](LayoutScene& s) {
                     s.panel.SetSizeDelta({600, 300});
                   }},
        ChangeCase{"panel stretched by its anchors",
                   [](LayoutScene& s) {
                     s.panel.SetAnchors({0, 0}, {1, .5f});
                   }},
        ChangeCase{"panel pivot moved",
                   [](LayoutScene& s) {
                     s.panel.SetPivot({0, 1});
                   }},
        ChangeCase{"panel edge moved",
                   [](LayoutScene& s) {
                     s.panel.SetOffsetMax({300, 150});
                   }},
        ChangeCase{"badge resized",
                   [](LayoutScene& s) {
                     s.badge.SetSizeDelta({90, 20});
                   }},
        ChangeCase{"screen resized", [](LayoutScene& s) { s.Step({testing::Resized(960, 540)}); }},
        ChangeCase{"scaler reference changed",
                   [](LayoutScene& s) {
                     s.scaler.referenceResolution = {540, 960};
                   }},
        ChangeCase{"badge moved under the holder, the holder then resized",
                   [](LayoutScene& s) {
                     s.badge.transform().SetParent(&s.holder.transform(), false);
                     s.Step();
                     s.before = s.badge.transform().localPosition();
                     s.holder.SetSizeDelta({500, 100});
                   },
                   [](LayoutScene& s) {
                     // Held to the middle of the holder's right edge, which came 150 units
                     // in and, the holder standing on its lower edge, 100 units down.
                     const Vector3 now = s.badge.transform().localPosition();
                     EXPECT_NEAR(now.x, s.before.x - 150, 1e-3f);
                     EXPECT_NEAR(now.y, s.before.y - 100, 1e-3f);
                   }},
        ChangeCase{"new rectangle in the panel, the panel then resized",
                   [](LayoutScene& s) {
                     s.late = &s.MakeRect("late", s.panel.transform(), {0, 0}, {10, 10});
                     s.late->SetAnchors({0, 0}, {0, 0});
                     s.late->SetAnchoredPosition({0, 0});
                     s.Step();
                     s.panel.SetSizeDelta({100, 100});
                   },
                   [](LayoutScene& s) {
                     // Centred on the panel's lower-left corner.
                     Vector3 corners[4];
                     s.panel.GetWorldCorners(corners);
                     EXPECT_NEAR(s.late->transform().position().x, corners[0].x, 1e-3f);
                     EXPECT_NEAR(s.late->transform().position().y, corners[0].y, 1e-3f);
                   }}));

// Idle frames, and frames that only move or show things, walk nothing; a change walks once.
TEST(LayoutPass, WalksOnlyWhenARectangleChanged) {
  LayoutScene scene;
  scene.Step();
  const int64_t settled = scene.Walks();
  for (int i = 0; i < 10; ++i)
    scene.Step();
  scene.badge.SetAnchoredPosition({-30, 5});
  scene.holder.gameObject().SetActive(false);
  scene.panel.SetSizeDelta(scene.panel.sizeDelta());
  scene.Step();
  EXPECT_EQ(scene.Walks(), settled);

  scene.panel.SetSizeDelta({500, 200});
  scene.Step();  // the frame walks before the pointer and again before drawing: once is enough
  scene.Step();
  EXPECT_EQ(scene.Walks(), settled + 1);
}

}  // namespace
}  // namespace quadrille
