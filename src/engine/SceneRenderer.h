// Builds one frame's draw list from the scene: sprites under the main camera and interface
// canvases, in one sorting order. It also keeps the scene's cameras, sprites and canvases
// (they enrol when they wake up), so a frame needs no search of the scene.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/DrawList.h"
#include "engine/DrawListWriter.h"
#include "engine/Transform.h"

namespace quadrille {

class Camera;
class Canvas;
class DrawListWriter;
class Engine;
class SpriteRenderer;
struct Rect;

class SceneRenderer {
 public:
  explicit SceneRenderer(Engine& engine) : engine_(engine) {}

  // Fills the list for an output of width × height pixels: the interface layout is brought up
  // to date, then sprites and canvases are drawn from the lowest sorting order up (equal
  // orders: the one made first is drawn first). Reuses the list's and its own storage, so a
  // frame like the last one allocates nothing.
  void Build(DrawList& list, int width, int height);

  // Root canvases take the screen's size and rectangles follow their parents (each frame
  // before the pointer is handled, and before drawing). The canvases are placed every time;
  // the rectangles below them are walked only when a root canvas changed size or something
  // that shapes a rectangle changed since the last walk.
  void UpdateLayout();
  // A rectangle's size, anchors or pivot changed, or an object changed parent.
  void MarkLayoutDirty() { layoutDirty_ = true; }
  // How many times the rectangles below the canvases have been walked.
  int64_t layoutWalks() const { return layoutWalks_; }

  // The canvases drawn as items of their own, visible now, in drawing order.
  const std::vector<Canvas*>& SortedCanvases();

  // World units to screen pixels (origin top-left, y down): through the main camera, or, with
  // no camera, world units are screen pixels from the lower-left corner.
  Affine2D WorldToScreen() const;

  Camera* MainCamera() const;

  void Register(SpriteRenderer& sprite);
  void Unregister(SpriteRenderer& sprite);
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  void Register(Camera& camera);
  void Unregister(Camera& camera);

  // Creation order of the drawn things, for the tie between equal sorting orders.
  static uint64_t NextDrawSequence();

 private:
  struct Item {
    int order = 0;
    uint64_t sequence = 0;
    const SpriteRenderer* sprite = nullptr;
    Canvas* canvas = nullptr;
  };

  void GatherCanvases(bool haveCamera);
  void DrawCanvas(DrawListWriter& writer, Canvas& canvas, const Affine2D& worldToOutput,
                  float outputScale);
  void DrawBranch(DrawListWriter& writer, Transform& node, const Affine2D& localToOutput,
                  const Rect& rect, float alpha, float pixelsPerUnit);
  void DrawChildren(DrawListWriter& writer, Transform& node, const Affine2D& localToOutput,
                    const Rect& rect, float alpha, float pixelsPerUnit);
  // The output pixels a rectangle covers, as a cut.
  static ClipRect PixelBox(const Affine2D& localToOutput, const Rect& rect);

  Engine& engine_;
  std::vector<SpriteRenderer*> sprites_;
  std::vector<Canvas*> canvases_;
  std::vector<Camera*> cameras_;
  std::vector<Item> items_;
  std::vector<Canvas*> sortedCanvases_;
  bool layoutDirty_ = true;
  int64_t layoutWalks_ = 0;
};

}  // namespace quadrille
