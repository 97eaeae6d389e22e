/*
 * Makes the game's canvases, images, texts and buttons from code. Nearly everything rests on two
 * placements: MakeRect gives a fixed size around an anchor point, and MakeStretched follows the
 * parent's size. The image, text and button makers add their components to such a rect and return
 * the component the caller is likely to adjust. Decorations and labels have raycastTarget switched
 * off so that presses reach what lies beneath them, while the images under buttons keep it as the
 * component sets it.
 */
#include "scene/UiFactory.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "presentation/CanvasScaleDisplay.h"
#include "presentation/LayoutWidthFit.h"
#include "ui/SoundButton.h"

namespace quadrille {

// Makes a root object without a parent. Sizes given to things under it are in units of the 1080 x
// 1920 reference, not in screen pixels.
Canvas& UiFactory::MakeCanvas(const std::string& name, int sortingOrder) {
  GameObject& object = GameObject::Create(name);
  object.AddComponent<RectTransform>();
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  // The balance follows the screen's shape from the start, and again on every change.
  scaler.matchWidthOrHeight = CanvasScaleDisplay::BalanceFor(Screen::width(), Screen::height());
  object.AddComponent<CanvasScaleDisplay>().scaler = &scaler;
  return canvas;
}

// Returns the group itself, to be used as the parent of what should be fitted to the layout's
// width.
Transform& UiFactory::MakeWidthFit(const std::string& name, Transform& parent) {
  RectTransform& group = MakeStretched(name, parent);
  group.gameObject().AddComponent<LayoutWidthFit>();
  return group.transform();
}

RectTransform& UiFactory::MakeRect(const std::string& name, Transform& parent, Vector2 anchor,
                                   Vector2 position, Vector2 size) {
  GameObject& object = GameObject::Create(name, &parent);
  RectTransform& rect = object.AddComponent<RectTransform>();
  // With both anchors at one point the size delta is the rect's real size, and the position is
  // that of its centre from the anchor. Anchor {0, 0}, position {100, 50} and size {200, 100} fill
  // the parent's lower left corner exactly.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

RectTransform& UiFactory::MakeStretched(const std::string& name, Transform& parent, float margin) {
  GameObject& object = GameObject::Create(name, &parent);
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5f, 0.5f});
  // The delta is taken from the parent's size, and the margin counts once for each side: margin 10
  // in a 300 x 80 parent gives 280 x 60. A negative margin reaches beyond the parent.
  rect.SetSizeDelta({-2 * margin, -2 * margin});
  rect.SetAnchoredPosition({0, 0});
  return rect;
}

Image& UiFactory::MakeFace(const std::string& name, Transform& parent, const std::string& sprite) {
  RectTransform& rect = MakeStretched(name, parent);
  Image& image = rect.gameObject().AddComponent<Image>();
  image.sprite = Resources::GetSprite(sprite);
  image.type = Image::Type::Sliced;
  image.raycastTarget = false;
  return image;
}

Image& UiFactory::MakeImage(const std::string& name, Transform& parent, const std::string& sprite,
                            Vector2 anchor, Vector2 position, Vector2 size, bool sliced) {
  RectTransform& rect = MakeRect(name, parent, anchor, position, size);
  // raycastTarget is left at the component's default, because the buttons below need their image
  // to take the press. Callers that want plain decoration switch it off themselves.
  Image& image = rect.gameObject().AddComponent<Image>();
  image.sprite = Resources::GetSprite(sprite);
  image.type = sliced ? Image::Type::Sliced : Image::Type::Simple;
  return image;
}

Image& UiFactory::MakePicture(const std::string& name, Transform& parent, const std::string& sprite,
                              Vector2 anchor, Vector2 position, Vector2 size) {
  Image& image = MakeImage(name, parent, sprite, anchor, position, size);
  // The size is a box for the picture to fit in, so a sprite of another shape is not distorted.
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

Image& UiFactory::MakeWell(const std::string& name, Transform& parent, Vector2 anchor,
                           Vector2 position, Vector2 size) {
  Image& well = MakeImage(name, parent, "panel_dark", anchor, position, size, true);
  well.raycastTarget = false;
  return well;
}

// Returns the fill, not the track, since the fill is what changes; the track is its parent. The
// inset must stay below half the bar's height, or no room is left for the fill.
Image& UiFactory::MakeGoldBar(const std::string& name, Transform& parent, Vector2 anchor,
                              Vector2 position, Vector2 size, float inset, Color gold) {
  Image& track = MakeWell(name, parent, anchor, position, size);
  track.pixelsPerUnitMultiplier = 2.5f;  // a slim border for a slim bar
  RectTransform& area = MakeStretched("Fill", track.transform(), inset);
  Image& fill = area.gameObject().AddComponent<Image>();
  fill.sprite = Resources::GetSprite("pixel");
  fill.SetColor(gold);
  // The fill's rect keeps its full size and fillAmount decides how much of it shows, from the
  // left. A 400 x 24 bar with inset 4 has a fill of 392 x 16, and an amount of 0.25 shows its
  // first 98 units. It starts empty until the caller sets an amount.
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.fillOrigin = Image::kOriginLeft;
  fill.fillAmount = 0.0f;
  fill.raycastTarget = false;
  return fill;
}

Text& UiFactory::MakeText(const std::string& name, Transform& parent, const std::string& content,
                          int fontSize, Vector2 anchor, Vector2 position, Vector2 size,
                          TextAnchor alignment, bool bold, Color color) {
  RectTransform& rect = MakeRect(name, parent, anchor, position, size);
  Text& text = rect.gameObject().AddComponent<Text>();
  text.SetText(content);
  text.fontSize = fontSize;
  text.alignment = alignment;
  text.bold = bold;
  text.SetColor(color);
  text.raycastTarget = false;  // labels never take the pointer from what they label
  return text;
}

namespace {
// Room the button label leaves on each side, and the share of the height it may fill.
constexpr float kButtonLabelInset = 28.0f;
constexpr float kButtonLabelHeight = 0.8f;
}  // namespace

Button& UiFactory::MakeButton(const std::string& name, Transform& parent, const std::string& sprite,
                              const std::string& label, Vector2 anchor, Vector2 position,
                              Vector2 size) {
  // All label measures come from the button's size. At 400 x 120 the font size is 50 (50.4 cut to
  // a whole number) and the label's box is 400 - 56 = 344 by 96, raised 6 units from the centre. A
  // button must be wider than 56 units to leave its label any room.
  Image& image = MakeImage(name, parent, sprite, anchor, position, size, true);
  Button& button = image.gameObject().AddComponent<Button>();
  button.targetGraphic = &image;
  image.gameObject().AddComponent<SoundButton>();
  // The label keeps clear of the rounded ends and the bevel, so a long word shrinks before it
  // touches the edge.
  MakeText(name + " Label", image.transform(), label, static_cast<int>(size.y * 0.42f),
           {0.5f, 0.5f}, {0, 6}, {size.x - kButtonLabelInset * 2, size.y * kButtonLabelHeight});
  return button;
}

Button& UiFactory::MakeIconButton(const std::string& name, Transform& parent,
                                  const std::string& sprite, Vector2 anchor, Vector2 position,
                                  Vector2 size) {
  // Drawn unsliced and in its own proportions, unlike MakeButton's face, so the icon is not
  // stretched. The whole image is the button, and no label is made.
  Image& image = MakeImage(name, parent, sprite, anchor, position, size);
  image.preserveAspect = true;
  Button& button = image.gameObject().AddComponent<Button>();
  button.targetGraphic = &image;
  image.gameObject().AddComponent<SoundButton>();
  return button;
}

}  // namespace quadrille
