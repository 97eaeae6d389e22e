/*
 * Collects the active sprites and canvases of a scene and writes them into a DrawList in one
 * back-to-front order. Objects register themselves into lists kept by draw sequence; Build then
 * picks the camera, updates the layout, merges both kinds into items_ and draws each item. A
 * canvas is drawn by walking its transform tree, with DrawBranch and DrawChildren calling each
 * other and passing down transform, alpha and clip. Coordinates end in output pixels with y
 * pointing down.
 */
#include "engine/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawListWriter.h"
#include "engine/Engine.h"
#include "engine/FocusNavigator.h"
#include "engine/Graphic.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"

namespace quadrille {
namespace {

// Only the order matters, across every engine in the process, so one counter serves them all.
uint64_t drawSequenceCounter = 0;

// Keeps list ascending by sequence; the binary search relies on a sequence not changing while its
// item is registered. Registering the same item twice has no effect.
template <class T>
void InsertBySequence(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) != list.end()) return;
  // Things usually wake in creation order, so this is nearly always an append.
  auto at = std::upper_bound(
      list.begin(), list.end(), item.drawSequence(),
      [](uint64_t sequence, const T* other) { return sequence < other->drawSequence(); });
  list.insert(at, &item);
}

template <class T>
void Remove(std::vector<T*>& list, T& item) {
  list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

// The sorting order decides first and the sequence breaks ties: order 0 with sequence 9 comes
// before order 1 with sequence 2.
bool DrawnBefore(int orderA, uint64_t sequenceA, int orderB, uint64_t sequenceB) {
  return orderA != orderB ? orderA < orderB : sequenceA < sequenceB;
}

}  // namespace

uint64_t SceneRenderer::NextDrawSequence() {
  // Counts up before returning, so the first sequence is 1.
  return ++drawSequenceCounter;
}

void SceneRenderer::Register(SpriteRenderer& sprite) {
  InsertBySequence(sprites_, sprite);
}
void SceneRenderer::Unregister(SpriteRenderer& sprite) {
  Remove(sprites_, sprite);
}
void SceneRenderer::Register(Canvas& canvas) {
  InsertBySequence(canvases_, canvas);
}
void SceneRenderer::Unregister(Canvas& canvas) {
  Remove(canvases_, canvas);
}
void SceneRenderer::Register(Camera& camera) {
  InsertBySequence(cameras_, camera);
}
void SceneRenderer::Unregister(Camera& camera) {
  Remove(cameras_, camera);
}

// A tagged camera wins over an untagged one even if it was created later; within each pass the
// lowest sequence wins.
Camera* SceneRenderer::MainCamera() const {
  for (Camera* camera : cameras_) {
    if (camera->isActiveAndEnabled() && camera->gameObject().tag == "MainCamera") return camera;
  }
  for (Camera* camera : cameras_) {
    if (camera->isActiveAndEnabled()) return camera;
  }
  return nullptr;
}

Affine2D SceneRenderer::WorldToScreen() const {
  const float w = static_cast<float>(engine_.screenWidth());
  const float h = static_cast<float>(engine_.screenHeight());
  if (const Camera* camera = MainCamera()) return camera->WorldToScreenTopDown(w, h);
  // Without a camera, world units are taken as pixels with y upwards, so y is mirrored: y = 0
  // lands on the bottom edge h, and y = h on 0.
  Affine2D flip;
  flip.d = -1.0f;
  flip.ty = h;
  return flip;
}

void SceneRenderer::UpdateLayout() {
  const bool dirty = layoutDirty_;
  // Cleared before the walk, so a layout request made during it is kept for the next call.
  layoutDirty_ = false;
  for (Canvas* canvas : canvases_) {
    if (!canvas->enabled() || !canvas->isRootCanvas()) continue;
    // PlaceCanvas stands first because it must run for every root canvas; the other way round, a
    // dirty layout would skip it.
    if (LayoutRebuilder::PlaceCanvas(*canvas) || dirty) {
      LayoutRebuilder::LayoutChildren(canvas->transform(), canvas->rectTransform()->rect());
      ++layoutWalks_;
    }
  }
}

void SceneRenderer::GatherCanvases(bool haveCamera) {
  sortedCanvases_.clear();
  for (Canvas* canvas : canvases_) {
    if (!canvas->isActiveAndEnabled() || !canvas->drawsOnItsOwn()) continue;
    // A world canvas is seen only through a camera.
    if (!haveCamera && canvas->renderMode == Canvas::RenderMode::WorldSpace) continue;
    sortedCanvases_.push_back(canvas);
  }
  std::sort(sortedCanvases_.begin(), sortedCanvases_.end(), [](const Canvas* a, const Canvas* b) {
    return DrawnBefore(a->sortingOrder, a->drawSequence(), b->sortingOrder, b->drawSequence());
  });
}

// The reference is to a shared member that the next call or Build refills, so it should not be
// held across either.
const std::vector<Canvas*>& SceneRenderer::SortedCanvases() {
  GatherCanvases(MainCamera() != nullptr);
  return sortedCanvases_;
}

void SceneRenderer::Build(DrawList& list, int width, int height) {
  list.Clear();
  list.width = width;
  list.height = height;
  const Camera* camera = MainCamera();
  list.clearColor = camera != nullptr ? camera->backgroundColor : Color::Black();
  // An output with no pixels shows nothing; texts are not rasterized for it either.
  if (width <= 0 || height <= 0) return;
  UpdateLayout();

  // The scene is laid out for the engine's screen; the output may be a different size (an
  // off-screen picture), so the screen is stretched onto it.
  const float screenW = static_cast<float>(std::max(1, engine_.screenWidth()));
  // At least 1, so that the divisions below hold for a screen without size.
  const float screenH = static_cast<float>(std::max(1, engine_.screenHeight()));
  Affine2D toOutput;
  // A 1920 wide screen drawn into a 960 wide picture gives a scale of 0.5.
  toOutput.a = static_cast<float>(width) / screenW;
  toOutput.d = static_cast<float>(height) / screenH;
  // Applied from right to left: world to screen first, then screen to output.
  const Affine2D worldToOutput = toOutput * WorldToScreen();
  const float outputScale = toOutput.a;

  items_.clear();
  if (camera != nullptr) {
    for (const SpriteRenderer* sprite : sprites_) {
      if (sprite->sprite == nullptr || sprite->color.a <= 0.0f || !sprite->isActiveAndEnabled()) {
        continue;
      }
      items_.push_back({sprite->sortingOrder, sprite->drawSequence(), sprite, nullptr});
    }
  }
  GatherCanvases(camera != nullptr);
  for (Canvas* canvas : sortedCanvases_) {
    items_.push_back({canvas->sortingOrder, canvas->drawSequence(), nullptr, canvas});
  }
  // Sprites and canvases each come in drawing order of their own, and most frames draw them
  // in that order together too (every sprite below every canvas): then there is nothing to sort.
  const auto drawnBefore = [](const Item& a, const Item& b) {
    return DrawnBefore(a.order, a.sequence, b.order, b.sequence);
  };
  if (!std::is_sorted(items_.begin(), items_.end(), drawnBefore)) {
    std::sort(items_.begin(), items_.end(), drawnBefore);
  }

  DrawListWriter writer(list);
  const Vector2 outputSize{static_cast<float>(width), static_cast<float>(height)};
  for (const Item& item : items_) {
    if (item.sprite != nullptr) {
      item.sprite->Draw(writer, engine_.resources(),
                        worldToOutput * item.sprite->transform().LocalToWorld(), outputSize);
    } else {
      DrawCanvas(writer, *item.canvas, worldToOutput, outputScale);
    }
  }
  // The key focus lies over everything it frames.
  engine_.focusNavigator().Draw(writer, toOutput);
}

void SceneRenderer::DrawCanvas(DrawListWriter& writer, Canvas& canvas,
                               const Affine2D& worldToOutput, float outputScale) {
  const RectTransform* rect = canvas.rectTransform();
  if (rect == nullptr) return;
  const float alpha = CanvasGroup::AlphaAbove(canvas.gameObject());
  if (alpha <= 0.0f) return;
  const Affine2D localToOutput = worldToOutput * canvas.transform().LocalToWorld();
  // Text is rasterized at this many pixels per canvas unit. Under a screen canvas it is the
  // scale factor alone, so camera moves and zooming popups never make the texts redraw.
  float pixelsPerUnit = canvas.scaleFactor() * outputScale;
  // Asks the root, so a canvas nested in a world canvas is measured the same way. The determinant
  // is the area scale, and its root the length scale: a scale of 2 both ways gives 4, then 2. The
  // flipped y makes it negative, hence fabs.
  if (canvas.rootCanvas()->renderMode == Canvas::RenderMode::WorldSpace) {
    const float det = localToOutput.a * localToOutput.d - localToOutput.b * localToOutput.c;
    pixelsPerUnit = std::sqrt(std::fabs(det));
  }
  writer.SetPixelSnap(canvas.pixelPerfect);
  DrawBranch(writer, canvas.transform(), localToOutput, rect->rect(), alpha, pixelsPerUnit);
  // The writer is shared by all items, so snapping is switched off again before the next one.
  writer.SetPixelSnap(false);
}

void SceneRenderer::DrawBranch(DrawListWriter& writer, Transform& node,
                               const Affine2D& localToOutput, const Rect& rect, float alpha,
                               float pixelsPerUnit) {
  const RectTransform* rectTransform = node.gameObject().GetComponent<RectTransform>();
  if (rectTransform != nullptr) {
    if (const CanvasGroup* group = rectTransform->canvasGroup(); group && group->enabled()) {
      // Groups multiply on the way down: 0.5 inside 0.5 shows at 0.25.
      alpha *= group->alpha;
      if (alpha <= 0.0f) return;  // nothing below can show
    }
    Graphic* graphic = rectTransform->graphic();
    if (graphic != nullptr && graphic->isActiveAndEnabled()) {
      // The node draws before its children, so they lie on top of it, and before its own mask is
      // set, so the mask cuts only the children.
      writer.SetTransform(localToOutput);
      graphic->Draw(writer, {engine_, rect, rectTransform->pivot(), alpha, pixelsPerUnit});
    }
  }
  const RectMask2D* mask = rectTransform != nullptr ? rectTransform->mask() : nullptr;
  if (mask != nullptr && mask->enabled()) {
    const ClipRect outer = writer.clip();
    // Intersecting with the outer clip means a nested mask can only narrow the visible area. The
    // outer clip is put back after the children, so the node's siblings are not cut.
    const ClipRect cut = outer.Intersect(PixelBox(localToOutput, rect));
    if (cut.width <= 0 || cut.height <= 0) return;  // nothing below can show
    writer.SetClip(cut);
    DrawChildren(writer, node, localToOutput, rect, alpha, pixelsPerUnit);
    writer.SetClip(outer);
    return;
  }
  DrawChildren(writer, node, localToOutput, rect, alpha, pixelsPerUnit);
}

ClipRect SceneRenderer::PixelBox(const Affine2D& localToOutput, const Rect& rect) {
  const Vector2 corners[4] = {
      localToOutput.Apply(rect.Min()), localToOutput.Apply({rect.x, rect.y + rect.height}),
      localToOutput.Apply(rect.Max()), localToOutput.Apply({rect.x + rect.width, rect.y})};
  // Flipping and turning change which corner is leftmost or topmost, so all four are compared.
  float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (const Vector2& p : corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // Rounded outwards so partly covered pixels stay in: from 10.2 to 20.5 gives x = 10 and width 21
  // - 10 = 11.
  const int x = static_cast<int>(std::floor(left));
  const int y = static_cast<int>(std::floor(top));
  return {true, x, y, static_cast<int>(std::ceil(right)) - x,
          static_cast<int>(std::ceil(bottom)) - y};
}

void SceneRenderer::DrawChildren(DrawListWriter& writer, Transform& node,
                                 const Affine2D& localToOutput, const Rect& rect, float alpha,
                                 float pixelsPerUnit) {
  for (Transform* child : node.children()) {
    GameObject& object = child->gameObject();
    if (!object.activeInHierarchy()) continue;
    const RectTransform* childRect = object.GetComponent<RectTransform>();
    // Skips the whole subtree here; drawing it again would show it twice and ignore its own
    // sorting order.
    if (childRect != nullptr && childRect->StartsOwnCanvasItem())
      continue;  // drawn as an item of its own
    const Affine2D local = child->LocalToParent();
    // The child's rectangle is worked out from the parent's size on each walk; a child without a
    // RectTransform passes an empty one down, but its children are still visited.
    DrawBranch(writer, *child, localToOutput * local,
               childRect != nullptr ? childRect->RectWithin(rect.Size()) : Rect{}, alpha,
               pixelsPerUnit);
  }
}

}  // namespace quadrille
