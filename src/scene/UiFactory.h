// Small builders for the interface objects the scene is made of: a rectangle, an image, a text,
// a button with its label. Each returns the new object's component so the caller can go on.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/ITextRasterizer.h"
#include "engine/Vector2.h"

namespace quadrille {

class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

class UiFactory {
 public:
  // A root canvas covering the screen at the sorting order, scaled for the 1080 × 1920 layout.
  static Canvas& MakeCanvas(const std::string& name, int sortingOrder);
  // A rectangle under parent: anchored at anchor (both corners), pivot in its middle.
  static RectTransform& MakeRect(const std::string& name, Transform& parent, Vector2 anchor,
                                 Vector2 position, Vector2 size);
  // A rectangle that fills its parent, inset by margin on every side.
  static RectTransform& MakeStretched(const std::string& name, Transform& parent, float margin = 0);
  static Image& MakeImage(const std::string& name, Transform& parent, const std::string& sprite,
                          Vector2 anchor, Vector2 position, Vector2 size, bool sliced = false);
  // An image that keeps its picture's aspect and lets presses through (icons, pictures).
  static Image& MakePicture(const std::string& name, Transform& parent, const std::string& sprite,
                            Vector2 anchor, Vector2 position, Vector2 size);
  // A dark sliced panel that lets presses through, for displays drawn for the dark header.
  static Image& MakeWell(const std::string& name, Transform& parent, Vector2 anchor,
                         Vector2 position, Vector2 size);
  static Text& MakeText(const std::string& name, Transform& parent, const std::string& text,
                        int fontSize, Vector2 anchor, Vector2 position, Vector2 size,
                        TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = true,
                        Color color = Color::White());
  // A sliced button sprite with a centred bold label.
  static Button& MakeButton(const std::string& name, Transform& parent, const std::string& sprite,
                            const std::string& label, Vector2 anchor, Vector2 position,
                            Vector2 size);
  // An icon that is a button: the picture keeps its aspect and is the button's graphic.
  static Button& MakeIconButton(const std::string& name, Transform& parent,
                                const std::string& sprite, Vector2 anchor, Vector2 position,
                                Vector2 size);
};

}  // namespace quadrille
