// One row of the language popup's list: the language's flag and name, and a highlight on the
// language in use. A tap on another language switches to it. The list recycles rows as it
// scrolls; a row is tied to its entry (the entry's languageItem) only while it shows it, so the
// game manager can take the highlight off the old language's row.
#pragma once

#include "core/MonoHandler.h"
#include "localization/ILanguageMenuRow.h"
#include "localization/LanguageObj.h"
#include "ui/IListItem.h"

namespace quadrille {

class GameObject;
class Image;
class Text;

class LanguageItem : public MonoHandler,
                     public ui::IListItem<LanguageObj>,
                     public ILanguageMenuRow {
 public:
  // Set with the scene.
  Text* languageNameText = nullptr;
  Image* icon = nullptr;
  Image* bkgSelect = nullptr;          // the row's face
  GameObject* highLightObj = nullptr;  // the mark of the language in use

  LanguageObj* languageData = nullptr;  // the entry shown

  void Setup(LanguageObj& dataObject, bool isExpanded) override;
  // The row leaves the list's window: the entry no longer has a row.
  void Removed() override;
  void VisibleHighLight(bool visible);
  void VisibleHightLight(bool visible) override { VisibleHighLight(visible); }
  // Nothing for the language in use; otherwise highlights this row and switches the language.
  void OnEventLanguageClicked();
};

}  // namespace quadrille
