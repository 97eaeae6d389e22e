// A tiny scene for drawing and interface tests: a fake renderer and text rasterizer, an engine
// on them, and helpers that make canvases, rectangles, images and sprites, step frames with
// pointer events, and read the draw list back.
#pragma once

#include <algorithm>
#include <deque>
#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlatformEvent.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "support/FakeRenderBackend.h"
#include "support/FakeTextRasterizer.h"

namespace quadrille::testing {

// Pointer events in output pixels, origin top-left, as the platform reports them.
inline PlatformEvent PointerDown(float x, float y) {
  return {PlatformEvent::Type::PointerDown, x, y};
}
inline PlatformEvent PointerMove(float x, float y) {
  return {PlatformEvent::Type::PointerMove, x, y};
}
inline PlatformEvent PointerUp(float x, float y) {
  return {PlatformEvent::Type::PointerUp, x, y};
}
inline PlatformEvent Resized(int w, int h) {
  return {PlatformEvent::Type::Resized, static_cast<float>(w), static_cast<float>(h)};
}

// The pixel box a run of indices covers.
struct PixelBox {
  float left = 0, top = 0, right = 0, bottom = 0;
};

inline PixelBox BoxOf(const DrawList& list, uint32_t firstIndex, uint32_t count) {
  PixelBox box{1e9f, 1e9f, -1e9f, -1e9f};
  for (uint32_t i = firstIndex; i < firstIndex + count; ++i) {
    const DrawVertex& v = list.vertices[static_cast<size_t>(list.indices[i])];
    box = {std::min(box.left, v.x), std::min(box.top, v.y), std::max(box.right, v.x),
           std::max(box.bottom, v.y)};
  }
  return box;
}

inline PixelBox BoxOf(const DrawList& list, const DrawCommand& command) {
  return BoxOf(list, command.firstIndex, command.indexCount);
}

// The area the triangles of a command cover, in square pixels.
inline float AreaOf(const DrawList& list, const DrawCommand& command) {
  float area = 0;
  for (uint32_t i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
    const DrawVertex& a = list.vertices[static_cast<size_t>(list.indices[i])];
    const DrawVertex& b = list.vertices[static_cast<size_t>(list.indices[i + 1])];
    const DrawVertex& c = list.vertices[static_cast<size_t>(list.indices[i + 2])];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

class InterfaceScene {
 public:
  explicit InterfaceScene(int width = 540, int height = 960, bool withText = true)
      : renderer(width, height), engine({&renderer, withText ? &text : nullptr}, Options()) {}

  FakeRenderBackend renderer;  // made before the engine, so it outlives the engine's textures
  FakeTextRasterizer text;
  Engine engine;

  // One frame, with these pointer or window events, drawn.
  void Step(const PlatformEvents& events = {}) { engine.Frame(1.0f / 60.0f, events, true); }
  // A tap: pressed in one frame, released in the next.
  void Tap(float x, float y) {
    Step({PointerDown(x, y)});
    Step({PointerUp(x, y)});
  }
  const DrawList& Draw() { return engine.BuildDrawList(); }

  Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject& object = engine.CreateGameObject(name);
    object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
  }

  // A rectangle anchored at the centre of its parent, pivot at its centre.
  RectTransform& MakeRect(const std::string& name, Transform& parent, Vector2 anchoredPosition,
                          Vector2 size) {
    GameObject& object = engine.CreateGameObject(name, &parent);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
  }

  Image& MakeImage(const std::string& name, Transform& parent, Vector2 anchoredPosition,
                   Vector2 size, const Sprite* sprite = nullptr) {
    RectTransform& rect = MakeRect(name, parent, anchoredPosition, size);
    Image& image = rect.gameObject().AddComponent<Image>();
    image.sprite = sprite;
    return image;
  }

  Button& MakeButton(const std::string& name, Transform& parent, Vector2 anchoredPosition,
                     Vector2 size) {
    Image& image = MakeImage(name, parent, anchoredPosition, size);
    return image.gameObject().AddComponent<Button>();
  }

  // A sprite of w × h pixels at ppu pixels per unit; its file name tells the textures apart.
  Sprite& MakeSprite(const std::string& name, int w, int h, float ppu = 100.0f,
                     Vector2 pivot = {0.5f, 0.5f}) {
    Sprite& sprite = sprites_.emplace_back();
    sprite.name = name;
    sprite.file = name + ".png";
    sprite.width = w;
    sprite.height = h;
    sprite.pixelsPerUnit = ppu;
    sprite.pivot = pivot;
    return sprite;
  }

 private:
  static EngineOptions Options() {
    EngineOptions options;
    options.seed = 1;
    return options;
  }

  std::deque<Sprite> sprites_;  // stable addresses
};

}  // namespace quadrille::testing
