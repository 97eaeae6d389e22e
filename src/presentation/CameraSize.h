// Places the game camera and sets its zoom for the screen's shape and the board in play. Screens
// fall into five classes by their aspect ratio r (long side over short side, whatever the
// orientation); each class has a size factor for the 10 x 10 board, one for the others, and a
// vertical offset, all scene data (resources/Scene/CameraSize.json). It fits when it starts,
// when the screen changes and when a game has been set up.
#pragma once

#include "core/BoardType.h"
#include "core/MonoHandler.h"
#include "engine/JsonRecord.h"
#include "engine/Vector3.h"

namespace quadrille {

class Camera;

class CameraSize : public MonoHandler {
 public:
  enum class ScreenClass { Large2, Equal2, Tablet, Normal, Window };

  // Size factors: the camera shows sizeCamera world units either side of its centre across a
  // portrait screen's width. Offsets raise the camera above where it started, in world units.
  float sizeCameraLarge2Ratio = 1.0f;
  float sizeCamera10x10Large2Ratio = 1.0f;
  float positionYLarge2 = 0.0f;
  float sizeCameraEqual2Ratio = 1.0f;
  float sizeCamera10x10Equal2Ratio = 1.0f;
  float positionYEqual2 = 0.0f;
  float sizeCameraTabletRatio = 1.0f;
  float sizeCamera10x10TabletRatio = 1.0f;
  float positionYTablet = 0.0f;
  float positionY10x10Tablet = 0.0f;
  float sizeCameraNormalRatio = 1.0f;
  float sizeCamera10x10NormalRatio = 1.0f;
  float positionYNormal = 0.0f;
  float sizeCameraWindowRatio = 1.0f;
  float sizeCamera10x10WindowRatio = 1.0f;
  float positionYWindow = 0.0f;

  // The camera it zooms (scene-set; the camera on its own node when left unset).
  Camera* cameraObj = nullptr;
  // The factor chosen by the last fit.
  float sizeCamera = 1.0f;
  // The node's position when the component started: every fit is made from it, so fits never
  // drift.
  Vector3 originPosition;

  // r: the longer side over the shorter, at least 1 (a side of zero counts as one pixel).
  static float AspectRatio(int width, int height);
  // The class of a screen of that size, tested in this order: r > 2 Large2; r exactly 2 Equal2;
  // 1.2 < r <= 1.5 Tablet; 1.2 < r < 2 Normal; otherwise (r <= 1.2) Window.
  static ScreenClass ClassOf(int width, int height);
  static ScreenClass ClassOf(float ratio);
  static const char* ClassName(ScreenClass screenClass);
  // Wider than tall.
  static bool IsLandscape(int width, int height) { return width > height; }

  // Fits the camera to the screen and the board type of the game in play.
  void SetupPlayGame();
  // The same for a given board type (the fit the game would make while it plays on that board).
  void SetupPlayGame(BoardType boardType);

 protected:
  // Remembers where it stands, subscribes to the screen changes and the game starts, and fits.
  void Start() override;

 private:
  float SizeFactor(ScreenClass screenClass, bool tenByTen) const;
  float OffsetY(ScreenClass screenClass, bool tenByTen) const;
};

// The scene data: the factors and offsets by their names.
QUADRILLE_JSON_RECORD(CameraSize, sizeCameraLarge2Ratio, sizeCamera10x10Large2Ratio,
                      positionYLarge2, sizeCameraEqual2Ratio, sizeCamera10x10Equal2Ratio,
                      positionYEqual2, sizeCameraTabletRatio, sizeCamera10x10TabletRatio,
                      positionYTablet, positionY10x10Tablet, sizeCameraNormalRatio,
                      sizeCamera10x10NormalRatio, positionYNormal, sizeCameraWindowRatio,
                      sizeCamera10x10WindowRatio, positionYWindow);

}  // namespace quadrille
