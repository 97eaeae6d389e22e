#include "engine/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/DrawListWriter.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/IKeyCursor.h"
#include "engine/RectTransform.h"
#include "engine/SceneRenderer.h"

namespace quadrille {
namespace {

// The frame: a bright band inside a dark one, so it shows on light and dark pictures alike.
// Widths are a share of the output's shorter side, at least a few pixels.
constexpr Color kFrameInner{1.0f, 0.86f, 0.2f, 1.0f};
constexpr Color kFrameOuter{0.08f, 0.06f, 0.12f, 0.9f};
constexpr float kFrameShare = 0.006f;
constexpr float kFrameMinPixels = 3.0f;
// The frame stands this far (a share of its width) outside what it frames.
constexpr float kFrameMargin = 0.5f;

// A move of the focus prefers buttons straight ahead: sideways distance counts this much more.
constexpr float kSidewaysWeight = 2.0f;

Rect Grow(const Rect& r, float by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

void DrawOutline(DrawListWriter& writer, const Rect& r, float width) {
  const Rect uv{0, 0, 1, 1};
  writer.Quad({r.x, r.y, r.width, width}, uv);
  writer.Quad({r.x, r.y + r.height - width, r.width, width}, uv);
  writer.Quad({r.x, r.y + width, width, r.height - 2 * width}, uv);
  writer.Quad({r.x + r.width - width, r.y + width, width, r.height - 2 * width}, uv);
}

}  // namespace

void FocusNavigator::Process(InputState& input) {
  // A player who picks the pointer up again does not want the frame in the way.
  if (input.pointerDown()) keysInUse_ = false;
  if (input.controllerRemoved() && cursor_ != nullptr) cursor_->ControllerRemoved();

  const bool cursorActive = cursor_ != nullptr && cursor_->WantsKeys();
  if (input.backPressed() && cursorActive && focused_ == nullptr && cursor_->BackCursor()) {
    input.ConsumeBack();
  }
  if (!input.anyKeyDown()) return;
  keysInUse_ = true;
  if (focused_ != nullptr && !Reachable(*focused_)) focused_ = nullptr;
  const bool fromController = input.keysFromController();

  const bool cursorHolds = cursorActive && focused_ == nullptr && cursor_->Holding();
  for (int i = 0; i < input.keyPresses(PlayKey::Next) && !cursorHolds; ++i)
    Cycle(+1, cursorActive);
  for (int i = 0; i < input.keyPresses(PlayKey::Previous) && !cursorHolds; ++i)
    Cycle(-1, cursorActive);

  struct Arrow {
    PlayKey key;
    int dx, dy;
  };
  static constexpr Arrow kArrows[] = {
      {PlayKey::Left, -1, 0}, {PlayKey::Right, 1, 0}, {PlayKey::Up, 0, 1}, {PlayKey::Down, 0, -1}};
  for (const Arrow& arrow : kArrows) {
    for (int i = 0; i < input.keyPresses(arrow.key); ++i) {
      if (focused_ != nullptr) {
        MoveFocus(Vector2(static_cast<float>(arrow.dx), static_cast<float>(arrow.dy)));
      } else if (cursorActive) {
        cursor_->MoveCursor(arrow.dx, arrow.dy, fromController);
      } else {
        Cycle(+1, false);  // the first arrow on a screen of buttons focuses the first one
      }
    }
  }
  if (input.keyDown(PlayKey::Confirm)) {
    if (focused_ != nullptr) {
      Press(*focused_);
    } else if (cursorActive) {
      cursor_->ConfirmCursor(fromController);
    } else {
      Cycle(+1, false);
    }
  }
  if (input.keyDown(PlayKey::Rotate) && focused_ == nullptr && cursorActive)
    cursor_->RotateCursor();
}

bool FocusNavigator::Reachable(const Button& button) {
  if (!button.IsInteractable()) return false;
  const Rect screen = ScreenRect(button);
  if (screen.width <= 0.0f || screen.height <= 0.0f) return false;
  const Vector2 centre = screen.Center();
  // The event system takes points from the lower-left corner.
  const Vector2 point{centre.x, static_cast<float>(engine_.screenHeight()) - centre.y};
  return engine_.eventSystem().PressTargetAt(point) == &button;
}

std::vector<Button*> FocusNavigator::ReachableButtons() {
  struct Found {
    Button* button;
    Rect rect;
  };
  std::vector<Found> found;
  for (Component* c : engine_.allComponents()) {
    auto* button = dynamic_cast<Button*>(c);
    if (button == nullptr || !button->isActiveAndEnabled() || !Reachable(*button)) continue;
    found.push_back({button, ScreenRect(*button)});
  }
  // Reading order: buttons whose centres lie within half a height of each other share a row.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    const float rowGap = 0.5f * std::min(a.rect.height, b.rect.height);
    const float dy = a.rect.Center().y - b.rect.Center().y;
    if (std::fabs(dy) > rowGap) return dy < 0;
    return a.rect.Center().x < b.rect.Center().x;
  });
  std::vector<Button*> buttons;
  buttons.reserve(found.size());
  for (const Found& f : found)
    buttons.push_back(f.button);
  return buttons;
}

void FocusNavigator::Forget(const Component& component) {
  if (focused_ == &component) focused_ = nullptr;
}

void FocusNavigator::Cycle(int step, bool cursorActive) {
  const std::vector<Button*> buttons = ReachableButtons();
  if (buttons.empty()) {
    focused_ = nullptr;
    return;
  }
  const auto at = std::find(buttons.begin(), buttons.end(), focused_);
  if (at == buttons.end()) {
    focused_ = step > 0 ? buttons.front() : buttons.back();
    return;
  }
  const auto index = static_cast<int>(at - buttons.begin()) + step;
  const auto count = static_cast<int>(buttons.size());
  if (index >= 0 && index < count) {
    focused_ = buttons[static_cast<size_t>(index)];
  } else if (cursorActive) {
    focused_ = nullptr;  // past either end: back to the play cursor
  } else {
    focused_ = buttons[static_cast<size_t>((index + count) % count)];
  }
}

void FocusNavigator::MoveFocus(Vector2 direction) {
  // Screen rectangles run downwards; the direction runs up.
  const Vector2 from = ScreenRect(*focused_).Center();
  Button* best = nullptr;
  float bestScore = 0.0f;
  for (Button* button : ReachableButtons()) {
    if (button == focused_) continue;
    const Vector2 centre = ScreenRect(*button).Center();
    const Vector2 offset{centre.x - from.x, from.y - centre.y};
    const float ahead = offset.x * direction.x + offset.y * direction.y;
    if (ahead <= 0.5f) continue;
    const float sideways = std::fabs(offset.x * direction.y - offset.y * direction.x);
    const float score = ahead + kSidewaysWeight * sideways;
    if (best == nullptr || score < bestScore) {
      best = button;
      bestScore = score;
    }
  }
  if (best != nullptr) focused_ = best;
}

void FocusNavigator::Press(Button& button) {
  // Exactly what a tap gives: a button a tap could not reach now is not pressed.
  if (!Reachable(button)) return;
  const Vector2 centre = ScreenRect(button).Center();
  const PointerEventData data{
      {centre.x, static_cast<float>(engine_.screenHeight()) - centre.y}, {}, {}, {}};
  button.OnPointerDown(data);
  button.OnPointerUp(data);
  button.OnPointerClick(data);
}

Rect FocusNavigator::ScreenRect(const Button& button) const {
  const RectTransform* rect = button.gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return {};
  Vector3 corners[4];
  rect->GetWorldCorners(corners);
  const Affine2D toScreen = engine_.sceneRenderer().WorldToScreen();
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector2 p = toScreen.Apply(corners[i].XY());
    minX = i == 0 ? p.x : std::min(minX, p.x);
    minY = i == 0 ? p.y : std::min(minY, p.y);
    maxX = i == 0 ? p.x : std::max(maxX, p.x);
    maxY = i == 0 ? p.y : std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Rect FocusNavigator::WorldToScreenRect(Rect world) const {
  const Affine2D toScreen = engine_.sceneRenderer().WorldToScreen();
  const Vector2 a = toScreen.Apply(world.Min());
  const Vector2 b = toScreen.Apply(world.Max());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void FocusNavigator::Draw(DrawListWriter& writer, const Affine2D& screenToOutput) {
  if (!keysInUse_) return;
  Rect frame;
  if (focused_ != nullptr && Reachable(*focused_)) {
    frame = ScreenRect(*focused_);
  } else if (focused_ == nullptr && cursor_ != nullptr && cursor_->WantsKeys()) {
    Rect world;
    if (!cursor_->CursorFrame(world)) return;
    frame = WorldToScreenRect(world);
  } else {
    return;
  }
  const float shorter = static_cast<float>(std::min(writer.list().width, writer.list().height));
  const float width = std::max(kFrameMinPixels, kFrameShare * shorter);
  // In output pixels: the frame keeps its width whatever the output's size.
  const Vector2 lo = screenToOutput.Apply(frame.Min());
  const Vector2 hi = screenToOutput.Apply(frame.Max());
  const Rect out = Grow({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, kFrameMargin * width);
  writer.SetTransform(Affine2D{});
  writer.SetTexture(kNoTexture);
  writer.SetClip({});
  writer.SetColor(kFrameOuter);
  DrawOutline(writer, Grow(out, width), 3 * width);
  writer.SetColor(kFrameInner);
  DrawOutline(writer, out, width);
}

}  // namespace quadrille
