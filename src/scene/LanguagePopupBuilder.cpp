/*
 * Assembles the popup around a shared frame and leaves the making of rows to a function the popup
 * is given. Build adds the popup component to the frame's root, wires the close button, lays a
 * scroll view into the panel and passes on its content as the container for rows. It makes no row
 * itself: MakeLanguageRow is stored as rowTemplate, and each call to it yields one row with its
 * own click listener.
 */
#include "scene/LanguagePopupBuilder.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "localization/LanguageText.h"
#include "scene/Anchors.h"
#include "scene/PopupTemplates.h"
#include "scene/UiFactory.h"
#include "screens/LanguageItem.h"
#include "screens/LanguagePopup.h"
#include "ui/ScrollView.h"

namespace quadrille {
namespace {

using namespace anchor;

const Color kLanguageRowText = Color::White();

LanguagePopup::ListHandler::Row MakeLanguageRow(Transform& container) {
  Engine::ConstructionScope scope(Engine::Current());
  const float h = LanguagePopupBuilder::kRowHeight;
  GameObject& object = GameObject::Create("Language Row", &container);
  RectTransform& row = object.AddComponent<RectTransform>();
  row.SetSizeDelta({0, h});
  LanguageItem& item = object.AddComponent<LanguageItem>();

  // The face takes the tap; a drag over it goes on to the list.
  RectTransform& faceRect = UiFactory::MakeStretched("Face", row.transform(), 8);
  Image& face = faceRect.gameObject().AddComponent<Image>();
  face.sprite = Resources::GetSprite("panel_dark");
  face.type = Image::Type::Sliced;
  Button& button = faceRect.gameObject().AddComponent<Button>();
  button.targetGraphic = &face;
  // The listener keeps a reference to the item on the row above this button, so the two must be
  // destroyed together.
  button.onClick.AddListener([&item] { item.OnEventLanguageClicked(); });
  item.bkgSelect = &face;

  // Made before the flag and the name so that they are drawn over it. The mark is its child, so
  // switching highLightObj switches both.
  Image& highlight = UiFactory::MakeFace("Highlight", faceRect.transform(), "button_blue");
  UiFactory::MakePicture("Mark", highlight.transform(), "icon_star_small", kRight, {-70, 0},
                         {80, 80});
  item.highLightObj = &highlight.gameObject();
  item.icon = &UiFactory::MakePicture("Flag", faceRect.transform(), "flag_en", kLeft, {100, 0},
                                      {140, h * 0.62f});
  // The position is the text's middle: 200 + 240 with a width of 480 puts the left edge at 200,
  // clear of the flag, which ends at 100 + 70 = 170.
  item.languageNameText =
      &UiFactory::MakeText("Name", faceRect.transform(), "", 56, kLeft, {200 + 240, 0}, {480, h},
                           TextAnchor::MiddleLeft, true, kLanguageRowText);
  return {&row, &item};
}

}  // namespace

LanguagePopup& LanguagePopupBuilder::Build(Transform& parent) {
  PopupFrame frame =
      PopupTemplates::MakeFrame("Language Popup", parent, {kPanelWidth, kPanelHeight}, "Language");
  frame.title->gameObject().AddComponent<LanguageText>(LanguageType::language);
  LanguagePopup& popup = frame.root->AddComponent<LanguagePopup>();
  PopupTemplates::ZoomIn(popup, frame, kAnimDuration);
  popup.canBackClosePopup = true;
  frame.closeButton->onClick.AddListener([&popup] { popup.Hide(true); });

  GameObject& windowObject = GameObject::Create("Language List", &frame.panel->transform());
  RectTransform& window = windowObject.AddComponent<RectTransform>();
  window.SetAnchors({0, 0}, {1, 1});
  window.SetPivot({0.5f, 0.5f});
  // The upper offsets are negative because they reach inwards from the top right corner: a panel
  // of 900 by 1400 leaves 800 by 1110 for the list, about seven rows.
  window.SetOffsetMin({kListSide, kListBottom});
  window.SetOffsetMax({-kListSide, -kListTop});
  Image& catcher = windowObject.AddComponent<Image>();
  catcher.SetColor({0, 0, 0, 0});  // takes drags between the rows, draws nothing
  ui::ScrollView& scroll = windowObject.AddComponent<ui::ScrollView>();
  popup.languageScrollRect = &scroll;
  popup.languageListContainer = &scroll.Content();
  popup.rowTemplate = MakeLanguageRow;
  return popup;
}

}  // namespace quadrille
