// A scene shaped like a busy moment of the game, for the frame and drawing benchmarks: 2,000
// board-cell-sized sprites (~48 pixels on a 540 x 960 screen) made from the generated block
// pictures, a tenth of them turning, a seventh of them half transparent, a few bobbing on tweens
// and blinking in routines; and 200 interface objects on a scaled canvas: nine-slice panels and
// buttons, icons, plain colour bars and a few texts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/IRenderBackend.h"
#include "engine/ITextRasterizer.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/ResourceLibrary.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

#ifndef QUADRILLE_BENCH_RESOURCES
#define QUADRILLE_BENCH_RESOURCES ""
#endif

namespace quadrille::bench {

inline constexpr int kSceneWidth = 540;
inline constexpr int kSceneHeight = 960;
inline constexpr int kSceneSprites = 2000;
inline constexpr int kSceneInterfaceObjects = 200;

// Turns its object a little every frame, as a thrown piece does.
class Spinner : public Component {
 protected:
  void Update() override {
    Vector3 angles = transform().localEulerAngles();
    angles.z += 90.0f * engine().deltaTime();
    transform().SetLocalEulerAngles(angles);
  }
};

// Moves its object up and down for ever on tweens, each leg started by the last one's end.
class Bobber : public Component {
 protected:
  void Start() override {
    home_ = transform().localPosition();
    Leg();
  }

 private:
  void Leg() {
    up_ = !up_;
    Tweens::MoveLocal(transform(), home_ + Vector3{0, up_ ? 0.1f : 0.0f, 0}, 0.4f)
        .OnComplete([this] { Leg(); });
  }

  Vector3 home_;
  bool up_ = false;
};

// Blinks its sprite every quarter second in a routine, and nudges it every fixed step.
class Blinker : public Component {
 protected:
  void Start() override {
    sprite_ = GetComponent<SpriteRenderer>();
    StartRoutine(Blink());
  }
  void FixedUpdate() override { ++fixedSteps_; }

 private:
  Routine Blink() {
    for (;;) {
      co_await WaitForSeconds{0.25f};
      if (sprite_ != nullptr) sprite_->color.a = sprite_->color.a > 0.75f ? 0.5f : 1.0f;
    }
  }

  SpriteRenderer* sprite_ = nullptr;
  int fixedSteps_ = 0;
};

// Counts down a value on screen once a second, as the timer of a timed level does.
class Countdown : public Component {
 protected:
  void Start() override { text_ = GetComponent<Text>(); }
  void Update() override {
    elapsed_ += engine().deltaTime();
    if (text_ != nullptr && elapsed_ >= 1.0f) {
      elapsed_ = 0.0f;
      text_->SetText("Time " + std::to_string(--seconds_));
    }
  }

 private:
  Text* text_ = nullptr;
  float elapsed_ = 0.0f;
  int seconds_ = 90;
};

// What the scene holds, for benchmarks that want to look at it.
struct Scene {
  std::vector<SpriteRenderer*> sprites;
  std::vector<Graphic*> interface;
};

// Builds the scene in engine, whose resources folder must be the generated one.
inline Scene BuildScene(Engine& engine) {
  Scene scene;
  ResourceLibrary& resources = engine.resources();
  Engine::ConstructionScope scope(engine);

  // 96 pixels per world unit on a 960-pixel screen: a 128-pixel block at scale 0.5 is 48 pixels.
  GameObject& eye = engine.CreateGameObject("Main Camera");
  eye.tag = "MainCamera";
  Camera& camera = eye.AddComponent<Camera>();
  camera.orthographicSize = 5.0f;
  camera.backgroundColor = Color::FromHex(0x1E2A44);

  const char* blocks[] = {"cell_empty",   "block_red",    "block_blue",    "block_green",
                          "block_yellow", "block_purple", "cell_highlight"};
  const float halfWidth = 0.5f * kSceneWidth / 96.0f;
  uint32_t random = 12345;  // a fixed little generator, so every run draws the same scene
  auto next = [&random](float lo, float hi) {
    random = random * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(random >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < kSceneSprites; ++i) {
    GameObject& cell = engine.CreateGameObject("cell " + std::to_string(i));
    SpriteRenderer& sprite = cell.AddComponent<SpriteRenderer>();
    // Runs of a few cells share a picture, as neighbouring cells of the board often do.
    sprite.sprite = resources.GetSprite(blocks[(i / 6) % std::size(blocks)]);
    sprite.sortingOrder = i < 1200 ? 0 : 1;
    cell.transform().SetLocalPosition({next(-halfWidth, halfWidth), next(-5.0f, 5.0f), 0});
    cell.transform().SetLocalScale({0.5f, 0.5f, 1});
    if (i % 7 == 3) sprite.color.a = 0.5f;
    if (i % 10 == 5) {
      cell.transform().SetLocalEulerAngles({0, 0, next(0.0f, 360.0f)});
      cell.AddComponent<Spinner>();
    }
    if (i % 40 == 1) cell.AddComponent<Bobber>();
    if (i % 100 == 2) cell.AddComponent<Blinker>();
    scene.sprites.push_back(&sprite);
  }

  GameObject& root = engine.CreateGameObject("Canvas");
  root.AddComponent<RectTransform>();
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = 5;
  root.AddComponent<CanvasScaler>();  // 1080 x 1920 reference: half a pixel per canvas unit
  const char* pictures[] = {"panel", "button", "coin", "icon_star_small", "pixel", "button_blue"};
  for (int i = 0; i < kSceneInterfaceObjects; ++i) {
    GameObject& object = engine.CreateGameObject("ui " + std::to_string(i), &root.transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchoredPosition({next(-480.0f, 480.0f), next(-900.0f, 900.0f)});
    if (i % 20 == 7) {
      Text& text = object.AddComponent<Text>();
      rect.SetSizeDelta({next(240.0f, 420.0f), 60.0f});
      text.SetText(i % 40 == 7 ? "Score 12345" : "Level 7");
      text.fontSize = 44;
      text.alignment = TextAnchor::MiddleCenter;
      if (i == 7) object.AddComponent<Countdown>();
      scene.interface.push_back(&text);
      continue;
    }
    Image& image = object.AddComponent<Image>();
    const std::string picture = pictures[i % std::size(pictures)];
    image.sprite = picture == "pixel" ? nullptr : resources.GetSprite(picture);
    const float side = next(60.0f, 320.0f);
    rect.SetSizeDelta({side, picture == "pixel" ? side * 0.2f : side * 0.8f});
    if (image.sprite != nullptr && image.sprite->HasBorder()) image.type = Image::Type::Sliced;
    if (i % 3 == 0) image.SetColor(Color(1, 1, 1, 0.6f));
    if (picture == "pixel") image.SetColor(Color::FromHex(0x2D3A5C, 0.8f));
    scene.interface.push_back(&image);
  }
  return scene;
}

inline EngineOptions SceneOptions() {
  EngineOptions options;
  options.resourcesFolder = QUADRILLE_BENCH_RESOURCES;
  options.seed = 1;
  options.screenWidth = kSceneWidth;
  options.screenHeight = kSceneHeight;
  return options;
}

// A renderer that keeps nothing: the engine's side of drawing, measured alone.
class NullRenderBackend final : public IRenderBackend {
 public:
  TextureId LoadTexture(const std::string&) override { return next_++; }
  TextureId CreateTexture(int, int, const uint8_t*) override { return next_++; }
  void DestroyTexture(TextureId) override {}
  int OutputWidth() const override { return kSceneWidth; }
  int OutputHeight() const override { return kSceneHeight; }
  void Render(const DrawList&) override {}
  bool SaveScreenshot(const std::string&) override { return false; }

 private:
  TextureId next_ = 1;
};

// Text as blank boxes of the right size, so the engine's text caching is measured, not fonts.
class BoxTextRasterizer final : public ITextRasterizer {
 public:
  TextImage Rasterize(const TextRasterRequest& request) override {
    TextImage image;
    size_t length = 0;
    for (const TextRun& run : request.runs)
      length += run.utf8.size();
    image.width = std::max(1, static_cast<int>(length) * request.pixelSize / 2);
    image.height = std::max(1, request.pixelSize);
    image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4,
                      255);
    return image;
  }
};

}  // namespace quadrille::bench
