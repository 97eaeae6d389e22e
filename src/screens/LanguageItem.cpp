/*
 * Setup links a row and its language entry both ways, Removed cuts that link, and a tap passes the
 * entry's languageIndex to the game manager. The highlight follows from comparing that index with
 * the saved current language.
 */
#include "screens/LanguageItem.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "gameflow/GameManager.h"

namespace quadrille {
namespace {

// Gives -1 without a game manager, so a row whose index is 0 or more is not marked.
int CurrentLanguage() {
  GameManager* game = GameManager::InstanceIfExists();
  return game != nullptr ? game->GetDataInGame().currentLanguage : -1;
}

}  // namespace

void LanguageItem::Setup(LanguageObj& dataObject, bool /*isExpanded*/) {
  languageData = &dataObject;
  if (icon != nullptr) {
    icon->sprite = Resources::GetSprite(dataObject.icon);
    icon->gameObject().SetActive(icon->sprite != nullptr);  // no blank card for a missing flag
  }
  if (languageNameText != nullptr) languageNameText->SetText(dataObject.name);
  dataObject.languageItem = this;
  VisibleHighLight(dataObject.languageIndex == CurrentLanguage());
}

void LanguageItem::Removed() {
  // Another row may have been set up for the same entry since; its link must survive, so only one
  // still pointing here is cleared.
  if (languageData != nullptr && languageData->languageItem == this) {
    languageData->languageItem = nullptr;
  }
  languageData = nullptr;
}

void LanguageItem::VisibleHighLight(bool visible) {
  if (highLightObj != nullptr) highLightObj->SetActive(visible);
}

void LanguageItem::OnEventLanguageClicked() {
  if (languageData == nullptr || languageData->languageIndex == CurrentLanguage()) return;
  VisibleHighLight(true);
  if (GameManager* game = GameManager::InstanceIfExists()) {
    game->UpdateLanguage(languageData->languageIndex);
  }
}

}  // namespace quadrille
