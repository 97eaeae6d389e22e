// The language popup ("language"): the languages as a scrolled list of rows with their flags,
// the one in use highlighted; a tap on another switches the game's language at once.
#pragma once

#include <memory>

#include "localization/LanguageObj.h"
#include "ui/ExpandableListHandler.h"
#include "ui/Popup.h"

namespace quadrille {

class RectTransform;

class LanguagePopup : public Popup {
 public:
  using ListHandler = ui::ExpandableListHandler<LanguageObj>;
  using Popup::Hide;
  using Popup::OnShowing;

  // Set with the scene.
  RectTransform* languageListContainer = nullptr;  // the list's column
  ui::ScrollView* languageScrollRect = nullptr;    // the list's window
  ListHandler::RowTemplate rowTemplate;            // a language row, made under the column
  float expandAnimDuration = 0.5f;  // seconds the list takes to glide to the language in use

  std::unique_ptr<ListHandler> expandableListHandler;  // made once

  // Once: the list over the game manager's language entries.
  void Initialize() override;
  // Brings the language in use into view and sets every shown row up anew.
  void OnShowing(const PopupData& inData) override;
};

}  // namespace quadrille
