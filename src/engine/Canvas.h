// A layer of interface objects, drawn as one item at its sorting order: all of its children in
// hierarchy order. A root canvas covers the screen (its rectangle is the screen size divided by
// the scale factor, so one canvas unit is scaleFactor pixels) and sits in front of the main
// camera, so interface and play-field objects share world positions. A nested canvas with
// overrideSorting is an item of its own at its own order.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Rect.h"

namespace quadrille {

class Camera;
class RectTransform;

class Canvas : public Component {
 public:
  enum class RenderMode {
    // Covers the screen in front of the main camera (without a camera, world units are
    // screen pixels from the lower-left corner). The canvas's own placement is set each frame.
    ScreenSpaceCamera,
    // A rectangle in the world like any object, seen through the main camera.
    WorldSpace,
  };

  Canvas();

  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only: draw on its own at sortingOrder
  bool pixelPerfect = false;     // snap its vertices to whole output pixels
  RenderMode renderMode = RenderMode::ScreenSpaceCamera;

  // No enabled canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // A root canvas, or a nested one with overrideSorting: drawn as an item of its own.
  bool drawsOnItsOwn() const { return overrideSorting || isRootCanvas(); }
  // Pixels per canvas unit: the root canvas's scaler factor (1 without a scaler, and for a
  // world canvas).
  float scaleFactor() const;
  RectTransform* rectTransform() const;

  // Sizes and places a root screen canvas for a screen of that size under that camera.
  void PlaceOnScreen(int screenWidth, int screenHeight, const Camera* camera);
  // Only the size: the screen in canvas units.
  void SizeToScreen(int screenWidth, int screenHeight);

  uint64_t drawSequence() const { return drawSequence_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class LayoutRebuilder;

  uint64_t drawSequence_;
  float scaleFactor_ = 1.0f;
  // The rectangle the children were last laid out in by the layout pass.
  bool childrenLaidOut_ = false;
  Rect childrenLaidOutIn_;
};

}  // namespace quadrille
