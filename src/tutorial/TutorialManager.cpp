#include "tutorial/TutorialManager.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Timer.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayFieldHost.h"
#include "tutorial/TutorialHost.h"
#include "ui/Popup.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"

namespace quadrille {
namespace {

// The tray is dealt this long after it was hidden, once its pieces have shrunk away.
constexpr float kTrayDelay = 0.202f;

}  // namespace

void TutorialManager::Setup() {
  if (popupCanvas != nullptr) {
    layerPopupOrigin_ = popupCanvas->sortingOrder;
    popupCanvas->sortingOrder = layerPopupTutorial;
  }
  if (PopupManager* popups = PopupManager::Exists() ? PopupManager::Instance() : nullptr;
      popups != nullptr && popups->GetPopupById(PopupIds::FADE_TUTORIAL) != nullptr) {
    popups->Show(PopupIds::FADE_TUTORIAL);
  }
  nextTutorial_ = false;
  if (handObject != nullptr) handObject->SetActive(false);
}

void TutorialManager::ActiveTutorialClassic() {
  if (classicIndex > StepCount() - 1) {
    Finish();
    return;
  }
  // A step only counts here: the tutorial has no step content of its own.
  nextTutorial_ = false;
  ++classicIndex;
}

void TutorialManager::Finish() {
  if (popupCanvas != nullptr) popupCanvas->sortingOrder = layerPopupFinished;
  if (ITutorialHost* host = ITutorialHost::Find()) host->TutorialCompleted();
  PieceManager* tray = PieceManager::Instance();
  if (tray != nullptr) tray->StartRoutine(tray->VisiblePiecesInGame(false, false));
  if (handObject != nullptr) handObject->SetActive(false);
  if (fadePopup != nullptr) fadePopup->Hide(false);
  // After steps, the tray is the tutorial's own and a new random one is dealt. Without any
  // step the level's first tray is still on its way (the tray deals it once the level has
  // started, now that the flag is clear), so dealing here would only replace it.
  const bool stepsPlayed = classicIndex > 0;
  Timer::Schedule(*this, kTrayDelay, [stepsPlayed] {
    if (stepsPlayed) {
      if (PieceManager* pieces = PieceManager::Instance()) pieces->CreateNewPieces(true, {}, false);
    }
    if (IPlayFieldHost* game = IPlayFieldHost::Find()) game->SetGameButtonsInteractable(true);
  });
  FinishTutorial.Invoke();
}

}  // namespace quadrille
