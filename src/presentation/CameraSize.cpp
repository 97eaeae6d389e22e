#include "presentation/CameraSize.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "presentation/DeviceScreenChanged.h"
#include "presentation/IScreenFitHost.h"

namespace quadrille {
namespace {

// The class bounds, as single-precision values.
constexpr float kTabletLow = 1.2f;
constexpr float kTabletHigh = 1.5f;

}  // namespace

float CameraSize::AspectRatio(int width, int height) {
  const float w = static_cast<float>(std::max(width, 1));
  const float h = static_cast<float>(std::max(height, 1));
  return std::max(w, h) / std::min(w, h);
}

CameraSize::ScreenClass CameraSize::ClassOf(float r) {
  if (r > 2.0f) return ScreenClass::Large2;
  if (std::floor(r) == 2.0f) return ScreenClass::Equal2;
  if (r > kTabletLow && r <= kTabletHigh) return ScreenClass::Tablet;
  if (r > kTabletLow && r < 2.0f) return ScreenClass::Normal;
  return ScreenClass::Window;
}

CameraSize::ScreenClass CameraSize::ClassOf(int width, int height) {
  return ClassOf(AspectRatio(width, height));
}

const char* CameraSize::ClassName(ScreenClass screenClass) {
  switch (screenClass) {
    case ScreenClass::Large2:
      return "Large2";
    case ScreenClass::Equal2:
      return "Equal2";
    case ScreenClass::Tablet:
      return "Tablet";
    case ScreenClass::Normal:
      return "Normal";
    case ScreenClass::Window:
      return "Window";
  }
  return "?";
}

float CameraSize::SizeFactor(ScreenClass screenClass, bool tenByTen) const {
  switch (screenClass) {
    case ScreenClass::Large2:
      return tenByTen ? sizeCamera10x10Large2Ratio : sizeCameraLarge2Ratio;
    case ScreenClass::Equal2:
      return tenByTen ? sizeCamera10x10Equal2Ratio : sizeCameraEqual2Ratio;
    case ScreenClass::Tablet:
      return tenByTen ? sizeCamera10x10TabletRatio : sizeCameraTabletRatio;
    case ScreenClass::Normal:
      return tenByTen ? sizeCamera10x10NormalRatio : sizeCameraNormalRatio;
    case ScreenClass::Window:
      return tenByTen ? sizeCamera10x10WindowRatio : sizeCameraWindowRatio;
  }
  return 1.0f;
}

float CameraSize::OffsetY(ScreenClass screenClass, bool tenByTen) const {
  switch (screenClass) {
    case ScreenClass::Large2:
      return positionYLarge2;
    case ScreenClass::Equal2:
      return positionYEqual2;
    case ScreenClass::Tablet:
      return positionYTablet + (tenByTen ? positionY10x10Tablet : positionYTablet);
    case ScreenClass::Normal:
      return positionYNormal;
    case ScreenClass::Window:
      return positionYWindow;
  }
  return 0.0f;
}

void CameraSize::Start() {
  originPosition = transform().position();
  if (cameraObj == nullptr) cameraObj = GetComponent<Camera>();
  if (DeviceScreenChanged* watcher = DeviceScreenChanged::instance()) {
    watcher->OnScreenChangedStart += [this] { SetupPlayGame(); };
  }
  if (IScreenFitHost* host = IScreenFitHost::Find()) {
    host->GameStarted() += [this] { SetupPlayGame(); };
  }
  // The menu is seen before any game starts.
  SetupPlayGame();
}

void CameraSize::SetupPlayGame() {
  const IScreenFitHost* host = IScreenFitHost::Find();
  SetupPlayGame(host != nullptr ? host->PlayedBoardType() : BoardType::Classic_8x8);
}

void CameraSize::SetupPlayGame(BoardType boardType) {
  const int width = Screen::width();
  const int height = Screen::height();
  const float r = AspectRatio(width, height);
  const bool tenByTen = boardType == BoardType::Classic_10x10;
  // A landscape screen is fitted as the square screen of its height. Across a portrait screen
  // the camera shows a fixed width, 2 x sizeCamera, whatever r is (the half-height r x
  // sizeCamera grows with the height), because there the width limits the play field. On a
  // landscape screen the height limits it, and the interface follows the height (its balance is
  // 1), so the header, the play field and the bottom strip take the same shares of the height on
  // every landscape screen as on a square one. r x sizeCamera there would zoom out the wider the
  // window is and leave the board smaller than the height allows; so the camera keeps the
  // square's view, half-height sizeCamera of the Window class with its offset, the extra width
  // is left to the sides, and the board stays the largest square that fits.
  const bool landscape = IsLandscape(width, height);
  const ScreenClass fitted = landscape ? ScreenClass::Window : ClassOf(r);
  sizeCamera = SizeFactor(fitted, tenByTen);
  Vector3 position = originPosition;
  position.y += OffsetY(fitted, tenByTen);
  transform().SetPosition(position);
  if (cameraObj != nullptr) cameraObj->orthographicSize = (landscape ? 1.0f : r) * sizeCamera;
}

}  // namespace quadrille
