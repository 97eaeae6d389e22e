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
  // A root canvas covering the screen at the sorting order, scaled for the 1080 × 1920 layout:
  // a portrait screen balances its width and height by their ratio, a landscape one follows
  // the height (CanvasScaleDisplay), so the layout is never narrower than about 950 units.
  static Canvas& MakeCanvas(const std::string& name, int sortingOrder);
  // A group over the whole of parent for a layout 1080 units wide: on a narrower canvas it is
  // laid out 1080 wide and scaled down to fit (LayoutWidthFit), on a wider one it stretches.
  static Transform& MakeWidthFit(const std::string& name, Transform& parent);
  // A rectangle under parent: anchored at anchor (both corners), pivot in its middle.
  static RectTransform& MakeRect(const std::string& name, Transform& parent, Vector2 anchor,
                                 Vector2 position, Vector2 size);
  // A rectangle that fills its parent, inset by margin on every side.
  static RectTransform& MakeStretched(const std::string& name, Transform& parent, float margin = 0);
  // A sliced picture filling its parent that lets presses through: a row's or a button's face.
  static Image& MakeFace(const std::string& name, Transform& parent, const std::string& sprite);
  static Image& MakeImage(const std::string& name, Transform& parent, const std::string& sprite,
                          Vector2 anchor, Vector2 position, Vector2 size, bool sliced = false);
  // An image that keeps its picture's aspect and lets presses through (icons, pictures).
  static Image& MakePicture(const std::string& name, Transform& parent, const std::string& sprite,
                            Vector2 anchor, Vector2 position, Vector2 size);
  // A dark sliced panel that lets presses through, for displays drawn for the dark header.
  static Image& MakeWell(const std::string& name, Transform& parent, Vector2 anchor,
                         Vector2 position, Vector2 size);
  // A slim progress bar: a well with a slim border and, inset by the given margin, its gold fill
  // growing from the left (empty when made). Returns the fill.
  static Image& MakeGoldBar(const std::string& name, Transform& parent, Vector2 anchor,
                            Vector2 position, Vector2 size, float inset, Color gold);
  static Text& MakeText(const std::string& name, Transform& parent, const std::string& text,
                        int fontSize, Vector2 anchor, Vector2 position, Vector2 size,
                        TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = true,
                        Color color = Color::White());
  // A sliced button sprite with a centred bold label. Buttons click as they are pressed down
  // (SoundButton).
  static Button& MakeButton(const std::string& name, Transform& parent, const std::string& sprite,
                            const std::string& label, Vector2 anchor, Vector2 position,
                            Vector2 size);
  // An icon that is a button: the picture keeps its aspect and is the button's graphic; it clicks
  // as it is pressed down, as every button made here.
  static Button& MakeIconButton(const std::string& name, Transform& parent,
                                const std::string& sprite, Vector2 anchor, Vector2 position,
                                Vector2 size);
};

}  // namespace quadrille
