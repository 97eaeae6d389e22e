/*
 * Builds the list once from the game manager's entries, then on each showing scrolls to the saved
 * language and refreshes the rows.
 */
#include "screens/LanguagePopup.h"

#include "gameflow/GameManager.h"

namespace quadrille {

void LanguagePopup::Initialize() {
  if (expandableListHandler) return;
  GameManager* game = GameManager::Instance();
  // With a part missing the handler stays null: OnShowing then does nothing, and a later
  // Initialize can try again.
  if (game == nullptr || languageListContainer == nullptr || languageScrollRect == nullptr ||
      !rowTemplate) {
    return;
  }
  expandableListHandler =
      std::make_unique<ListHandler>(game->GetLanguageObjs(), rowTemplate, *languageListContainer,
                                    *languageScrollRect, expandAnimDuration);
  expandableListHandler->Setup();
}

void LanguagePopup::OnShowing(const PopupData& /*inData*/) {
  if (!expandableListHandler) return;
  GameManager* game = GameManager::InstanceIfExists();
  // Without a game manager the list goes to item 0.
  const int current = game != nullptr ? game->GetDataInGame().currentLanguage : 0;
  expandableListHandler->ExpandListItem(current, 0, false);
  expandableListHandler->Refresh();
}

}  // namespace quadrille
