// The base of the interface's visible parts (Image, Text): a colour, a tint that controls lay
// over it, and whether the pointer can hit it. A graphic fills its object's RectTransform,
// adding one when the object has none; it enrols there when it wakes, so a subclass that
// overrides Awake or OnDestroy calls the base.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"

namespace quadrille {

class Canvas;
class DrawListWriter;
class Engine;
class RectTransform;

// What a graphic needs to draw itself; the writer's transform already maps its local space.
struct GraphicDrawContext {
  Engine& engine;
  Rect rect;                   // its rectangle, local space
  Vector2 pivot;               // its rectangle's pivot
  float alpha = 1.0f;          // the product of the groups above and on it
  float pixelsPerUnit = 1.0f;  // output pixels per canvas unit of its canvas, for text
};

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Multiplies the colour when drawn; a button's pressed and disabled looks set it, so the
  // colour the game chose (and animates) is kept.
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  // The pointer stops at this graphic (when its rectangle holds the point).
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The nearest enabled canvas on the object or above it; nullptr outside any canvas.
  Canvas* canvas() const;

  virtual void Draw(DrawListWriter& writer, const GraphicDrawContext& context) = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

  // colour × tint, with the groups' alpha.
  Color DrawnColor(float groupAlpha) const;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
};

}  // namespace quadrille
