// Fitting to the screen: the watcher's two notices and their timing, the camera's screen classes
// and zoom, the interface balance, and the width fit of interface groups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/PlatformEvent.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "presentation/CameraSize.h"
#include "presentation/CanvasScaleDisplay.h"
#include "presentation/DeviceScreenChanged.h"
#include "presentation/IScreenFitHost.h"
#include "presentation/LayoutWidthFit.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

PlatformEvents Resize(int width, int height) {
  return {{PlatformEvent::Type::Resized, static_cast<float>(width), static_cast<float>(height)}};
}

EngineOptions Screen(int width, int height) {
  EngineOptions options;
  options.screenWidth = width;
  options.screenHeight = height;
  return options;
}

// A scene with the watcher and a counter of each notice.
struct WatchedScene {
  testing::SceneFixture scene;
  DeviceScreenChanged* watcher = nullptr;
  int starts = 0;
  int updates = 0;

  explicit WatchedScene(int width = 1080, int height = 1920) : scene({}, Screen(width, height)) {
    watcher = &GameObject::Create("Watcher").AddComponent<DeviceScreenChanged>();
    watcher->OnScreenChangedStart += [this] { ++starts; };
    watcher->OnScreenChangedUpdate += [this] { ++updates; };
  }
  void Frame(const PlatformEvents& events = {}, float dt = kFrameTime) {
    scene.engine.Frame(dt, events);
  }
};

TEST(DeviceScreenChangedTest, IsItsScenesInstanceAndKnowsTheSizeFromTheStart) {
  WatchedScene watched(720, 1280);
  EXPECT_EQ(DeviceScreenChanged::instance(), watched.watcher);
  EXPECT_EQ(watched.watcher->currentWidth, 720);
  EXPECT_EQ(watched.watcher->currentHeight, 1280);
  // The one made last is the instance; a scene of its own has its own.
  DeviceScreenChanged& second = GameObject::Create("Second").AddComponent<DeviceScreenChanged>();
  EXPECT_EQ(DeviceScreenChanged::instance(), &second);
  {
    testing::SceneFixture other;
    EXPECT_EQ(DeviceScreenChanged::instance(), nullptr);
  }
  EXPECT_EQ(DeviceScreenChanged::instance(), &second);
}

// Without a change nothing is raised, but for the Update notice on a first frame whose time is 0
// (beginUpdate starts at 0).
TEST(DeviceScreenChangedTest, WithoutAChangeUpdateComesOnlyOnAFrameAtTimeZero) {
  WatchedScene watched;
  watched.Frame({}, 0.0f);
  EXPECT_EQ(watched.updates, 1);
  for (int i = 0; i < 60; ++i)
    watched.Frame();
  EXPECT_EQ(watched.starts, 0);
  EXPECT_EQ(watched.updates, 1);

  WatchedScene later;
  for (int i = 0; i < 60; ++i)
    later.Frame();
  EXPECT_EQ(later.updates, 0);
}

// Start once per change (a rotation is a change); Update on every frame of the 3 s that follow,
// and not after.
TEST(DeviceScreenChangedTest, UpdateIsRaisedEveryFrameForThreeSecondsAfterAChange) {
  WatchedScene watched;
  watched.Frame();
  watched.Frame(Resize(1920, 1080));
  const double changedAt = watched.scene.engine.time();
  EXPECT_EQ(watched.starts, 1);
  EXPECT_EQ(watched.watcher->currentWidth, 1920);
  EXPECT_EQ(watched.watcher->currentHeight, 1080);
  EXPECT_FLOAT_EQ(watched.watcher->beginUpdate, static_cast<float>(changedAt) + 3.0f);
  EXPECT_EQ(watched.updates, 1);
  int frames = 1;
  while (watched.scene.engine.time() + kFrameTime < changedAt + 3.0 - 1e-3) {
    watched.Frame();
    ++frames;
    ASSERT_EQ(watched.updates, frames) << "at " << watched.scene.engine.time() - changedAt;
  }
  // Past the 3 s (give or take the frame that lands on them), it stops.
  watched.Frame();
  watched.Frame();
  const int settled = watched.updates;
  for (int i = 0; i < 30; ++i)
    watched.Frame();
  EXPECT_EQ(watched.updates, settled);
  EXPECT_GE(settled, 180);
  EXPECT_LE(settled, 182);

  // The same size again is no change; a new one starts the 3 s afresh.
  watched.Frame(Resize(1920, 1080));
  EXPECT_EQ(watched.starts, 1);
  watched.Frame(Resize(1080, 1920));
  EXPECT_EQ(watched.starts, 2);
  EXPECT_EQ(watched.updates, settled + 1);
}

// A hidden tab reports an empty output: no screen to fit, and the last size stays.
TEST(DeviceScreenChangedTest, AnEmptyOutputIsNoChange) {
  WatchedScene watched(800, 600);
  watched.Frame(Resize(0, 0));
  watched.Frame(Resize(0, 500));
  EXPECT_EQ(watched.starts, 0);
  EXPECT_EQ(watched.scene.engine.screenWidth(), 800);
  EXPECT_EQ(watched.scene.engine.screenHeight(), 600);
  watched.Frame(Resize(800, 600));
  EXPECT_EQ(watched.starts, 0);
}

struct ClassCase {
  int width, height;
  CameraSize::ScreenClass screenClass;
};
void PrintTo(const ClassCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height;
}

class ScreenClassTable : public ::testing::TestWithParam<ClassCase> {};

// The class is the same for a screen and its rotation.
TEST_P(ScreenClassTable, ClassOfAShapeAndItsRotation) {
  const ClassCase& c = GetParam();
  EXPECT_EQ(CameraSize::ClassOf(c.width, c.height), c.screenClass);
  EXPECT_EQ(CameraSize::ClassOf(c.height, c.width), c.screenClass);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenClassTable,
    ::testing::Values(ClassCase{1080, 1920, CameraSize::ScreenClass::Normal},   // r 1.78
                      ClassCase{1080, 2340, CameraSize::ScreenClass::Large2},   // r 2.17
                      ClassCase{1440, 2880, CameraSize::ScreenClass::Equal2},   // r 2
                      ClassCase{1536, 2048, CameraSize::ScreenClass::Tablet},   // r 1.33
                      ClassCase{1200, 1200, CameraSize::ScreenClass::Window},   // r 1
                      ClassCase{1000, 1200, CameraSize::ScreenClass::Window},   // r 1.2
                      ClassCase{1000, 1201, CameraSize::ScreenClass::Tablet},   // just above
                      ClassCase{1000, 1500, CameraSize::ScreenClass::Tablet},   // r 1.5
                      ClassCase{1000, 1501, CameraSize::ScreenClass::Normal},   // just above
                      ClassCase{1000, 2001, CameraSize::ScreenClass::Large2}),  // just above 2
    [](const auto& param) {
      return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
    });

// The bound 1.2 is the single-precision 1.2, which lies a little above the real 1.2.
TEST(ScreenClassTest, TheTabletBoundIsTheSinglePrecisionValue) {
  EXPECT_EQ(CameraSize::ClassOf(1.2f), CameraSize::ScreenClass::Window);
  EXPECT_EQ(CameraSize::ClassOf(std::nextafter(1.2f, 2.0f)), CameraSize::ScreenClass::Tablet);
  EXPECT_EQ(CameraSize::ClassOf(1.5f), CameraSize::ScreenClass::Tablet);
  EXPECT_EQ(CameraSize::ClassOf(std::nextafter(1.5f, 2.0f)), CameraSize::ScreenClass::Normal);
  EXPECT_EQ(CameraSize::ClassOf(2.0f), CameraSize::ScreenClass::Equal2);
  EXPECT_FLOAT_EQ(CameraSize::AspectRatio(0, 0), 1.0f) << "no division by zero";
}

// The host the camera asks for the board in play.
class FakeFitHost : public Component, public IScreenFitHost {
 public:
  BoardType board = BoardType::Classic_8x8;
  GameEvent started;
  BoardType PlayedBoardType() const override { return board; }
  GameEvent& GameStarted() override { return started; }
};

class CameraSizeTest : public ::testing::Test {
 protected:
  testing::SceneFixture scene{{}, Screen(1080, 1920)};
  DeviceScreenChanged* watcher = nullptr;
  FakeFitHost* host = nullptr;
  Camera* camera = nullptr;
  CameraSize* fit = nullptr;

  void SetUp() override {
    watcher = &GameObject::Create("Watcher").AddComponent<DeviceScreenChanged>();
    host = &GameObject::Create("Host").AddComponent<FakeFitHost>();
    GameObject& node = GameObject::Create("Camera");
    node.transform().SetPosition({0.5f, 2.0f, -10.0f});
    camera = &node.AddComponent<Camera>();
    fit = &node.AddComponent<CameraSize>();
    // Each class's factors and offsets tell which one a fit took.
    fit->sizeCameraLarge2Ratio = 1;
    fit->sizeCamera10x10Large2Ratio = 11;
    fit->positionYLarge2 = 0.1f;
    fit->sizeCameraEqual2Ratio = 2;
    fit->sizeCamera10x10Equal2Ratio = 12;
    fit->positionYEqual2 = 0.2f;
    fit->sizeCameraTabletRatio = 3;
    fit->sizeCamera10x10TabletRatio = 13;
    fit->positionYTablet = 0.3f;
    fit->positionY10x10Tablet = 0.03f;
    fit->sizeCameraNormalRatio = 4;
    fit->sizeCamera10x10NormalRatio = 14;
    fit->positionYNormal = 0.4f;
    fit->sizeCameraWindowRatio = 5;
    fit->sizeCamera10x10WindowRatio = 15;
    fit->positionYWindow = 0.5f;
  }
  void Frame(const PlatformEvents& events = {}) { scene.engine.Frame(kFrameTime, events); }
};

struct FitCase {
  int width, height;
  BoardType board;
  float sizeCamera;
  float halfHeight;
  float raisedBy;
};
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height << " board " << static_cast<int>(c.board);
}

class CameraFitTable : public CameraSizeTest, public ::testing::WithParamInterface<FitCase> {};

// Portrait: half-height r x the class's factor for the board, raised by the class's offset (the
// tablet's twice, or with its 10 x 10 part). Landscape: the square's view, the Window class's
// factor without r.
TEST_P(CameraFitTable, ZoomAndPlaceFollowTheClassAndTheBoard) {
  const FitCase& c = GetParam();
  host->board = c.board;
  Frame(Resize(c.width, c.height));
  EXPECT_FLOAT_EQ(fit->sizeCamera, c.sizeCamera);
  EXPECT_NEAR(camera->orthographicSize, c.halfHeight, 1e-4f);
  EXPECT_NEAR(camera->transform().position().y, 2.0f + c.raisedBy, 1e-5f);
  EXPECT_FLOAT_EQ(camera->transform().position().x, 0.5f);
  EXPECT_FLOAT_EQ(camera->transform().position().z, -10.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CameraFitTable,
    ::testing::Values(FitCase{1080, 1920, BoardType::Classic_8x8, 4, 1920.0f / 1080 * 4, 0.4f},
                      FitCase{1080, 1920, BoardType::Classic_10x10, 14, 1920.0f / 1080 * 14, 0.4f},
                      FitCase{1080, 2340, BoardType::Hexa, 1, 2340.0f / 1080, 0.1f},
                      FitCase{1080, 2340, BoardType::Classic_10x10, 11, 2340.0f / 1080 * 11, 0.1f},
                      FitCase{1440, 2880, BoardType::Classic_8x8, 2, 4, 0.2f},
                      FitCase{1536, 2048, BoardType::Classic_8x8, 3, 2048.0f / 1536 * 3, 0.6f},
                      FitCase{1536, 2048, BoardType::Classic_10x10, 13, 2048.0f / 1536 * 13, 0.33f},
                      FitCase{1200, 1200, BoardType::Classic_10x10, 15, 15, 0.5f},
                      FitCase{2048, 1536, BoardType::Classic_8x8, 5, 5, 0.5f},
                      FitCase{2880, 1440, BoardType::Classic_10x10, 15, 15, 0.5f},
                      FitCase{1920, 1080, BoardType::Hexa, 5, 5, 0.5f}));

// It fits when it starts, on a game's start (the board may differ) and on screen changes, always
// from where it started, so fits never drift.
TEST_F(CameraSizeTest, FitsOnStartOnGameStartAndOnChangesFromItsStartingPlace) {
  Frame();
  EXPECT_NEAR(camera->orthographicSize, 1920.0f / 1080 * 4, 1e-4f);
  host->board = BoardType::Classic_10x10;
  host->started.Invoke();
  EXPECT_NEAR(camera->orthographicSize, 1920.0f / 1080 * 14, 1e-4f);
  for (int i = 0; i < 3; ++i) {
    Frame(Resize(1200, 1200));
    Frame(Resize(1080, 1920));
  }
  EXPECT_NEAR(camera->transform().position().y, 2.4f, 1e-5f);
  EXPECT_EQ(fit->originPosition, Vector3(0.5f, 2.0f, -10.0f));
}

// The interface balance: a portrait screen's width-to-height ratio, 1 on landscape and square
// screens; set at start and on every change.
TEST(CanvasScaleDisplayTest, BalanceFollowsTheShapeOnRotation) {
  testing::SceneFixture scene({}, Screen(1080, 1920));
  GameObject::Create("Watcher").AddComponent<DeviceScreenChanged>();
  GameObject& node = GameObject::Create("Canvas");
  node.AddComponent<RectTransform>();
  node.AddComponent<Canvas>();
  CanvasScaler& scaler = node.AddComponent<CanvasScaler>();
  node.AddComponent<CanvasScaleDisplay>();
  scene.engine.Frame(kFrameTime);
  EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, 1080.0f / 1920.0f);
  scene.engine.Frame(kFrameTime, Resize(1920, 1080));
  EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, 1.0f);
  scene.engine.Frame(kFrameTime, Resize(1200, 1200));
  EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, 1.0f);
  scene.engine.Frame(kFrameTime, Resize(900, 2000));
  EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, 0.45f);
  EXPECT_FLOAT_EQ(CanvasScaleDisplay::BalanceFor(0, 0), 1.0f) << "no division by zero";
}

// A group laid out 1080 wide covers its canvas: shrunk on a narrower one, stretched on a wider.
TEST(LayoutWidthFitTest, GroupCoversTheCanvasAndShrinksBelowTheDesignWidth) {
  testing::SceneFixture scene({}, Screen(1080, 1920));
  GameObject::Create("Watcher").AddComponent<DeviceScreenChanged>();
  GameObject& root = GameObject::Create("Canvas");
  root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>();
  CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
  root.AddComponent<CanvasScaleDisplay>().scaler = &scaler;
  GameObject& group = GameObject::Create("Group", &root.transform());
  group.AddComponent<RectTransform>();
  group.AddComponent<LayoutWidthFit>();
  scene.engine.Frame(kFrameTime);

  for (const auto& [w, h] :
       std::vector<std::pair<int, int>>{{1080, 2400}, {1920, 1080}, {540, 960}}) {
    scene.engine.Frame(kFrameTime, Resize(w, h));
    const Rect canvas = root.GetComponent<RectTransform>()->rect();
    const Rect rect = group.GetComponent<RectTransform>()->rect();
    const float scale = group.transform().localScale().x;
    EXPECT_GE(rect.width, 1080.0f - 1e-2f) << w << "x" << h;
    EXPECT_NEAR(rect.width * scale, canvas.width, 1e-2f) << w << "x" << h;
    EXPECT_NEAR(rect.height * scale, canvas.height, 1e-2f) << w << "x" << h;
    EXPECT_LE(scale, 1.0f);
  }
}

}  // namespace
}  // namespace quadrille
