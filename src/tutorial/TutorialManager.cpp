#include "tutorial/TutorialManager.h"

#include "core/MyExtensions.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Timer.h"
#include "engine/Transform.h"
#include "localization/LanguageText.h"
#include "playfield/BoardContainer.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayFieldHost.h"
#include "playfield/PlayingManager.h"
#include "tutorial/TutorialBoardData.h"
#include "tutorial/TutorialHost.h"
#include "ui/Popup.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"

namespace quadrille {
namespace {

// The tray is dealt this long after it was hidden, once its pieces have shrunk away.
constexpr float kTrayDelay = TutorialBoardData::kTrayDelay;

void ShowFade() {
  PopupManager* popups = PopupManager::InstanceIfExists();
  if (popups != nullptr && popups->GetPopupById(PopupIds::FADE_TUTORIAL) != nullptr) {
    popups->Show(PopupIds::FADE_TUTORIAL);
  }
}

void SetButtonsInteractable(bool interactable) {
  if (IPlayFieldHost* game = IPlayFieldHost::Find()) game->SetGameButtonsInteractable(interactable);
}

bool InTutorialMode() {
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  return game != nullptr && game->PlayingTutorial();
}

}  // namespace

void TutorialManager::Start() {
  if (IPlayFieldHost* game = IPlayFieldHost::Find()) {
    game->GameLeft() += [this] { ReturnHome(); };
  }
}

TutorialBoardData* TutorialManager::CurrentTutorialBoardData() const {
  if (classicIndex < 1 || classicIndex > StepCount()) return nullptr;
  return tutorialBoardDatasClassic[static_cast<size_t>(classicIndex - 1)];
}

void TutorialManager::Setup() {
  // A tutorial still under way (its level set up anew without going home) starts over.
  if (TutorialBoardData* step = CurrentTutorialBoardData()) step->EndStep();
  classicIndex = 0;
  running_ = true;
  if (popupCanvas != nullptr) {
    // Kept from the first set-up only: a second one before the tutorial ended would keep the
    // tutorial's own order.
    if (!layerLowered_) layerPopupOrigin_ = popupCanvas->sortingOrder;
    popupCanvas->sortingOrder = layerPopupTutorial;
    layerLowered_ = true;
  }
  ShowFade();
  nextTutorial_ = false;
  VisibleHand(false);
}

void TutorialManager::ActiveTutorialClassic() {
  // Only a tutorial that was set up moves on, and a step in progress only once it has ended: a
  // call left over from a game abandoned in its last second must neither start the tutorial on
  // the menu nor skip a step of the next game's.
  if (!running_ || (classicIndex >= 1 && !nextTutorial_)) return;
  if (TutorialBoardData* done = CurrentTutorialBoardData()) done->EndStep();
  if (classicIndex > StepCount() - 1) {
    Finish();
    return;
  }
  nextTutorial_ = false;
  TutorialBoardData& step = *tutorialBoardDatasClassic[static_cast<size_t>(classicIndex)];
  MyExtensions::SetActive(highLightPiecePlace, true);
  ShowHint(step);
  ShowFade();
  SetButtonsInteractable(false);
  step.Setup();
  ++classicIndex;
}

void TutorialManager::Finish() {
  if (popupCanvas != nullptr) popupCanvas->sortingOrder = layerPopupFinished;
  layerLowered_ = false;
  running_ = false;
  if (ITutorialHost* host = ITutorialHost::Find()) host->TutorialCompleted();
  if (PieceManager* tray = PieceManager::Instance()) {
    tray->StartRoutine(tray->VisiblePiecesInGame(false, false));
  }
  VisibleHand(false);
  isUpdate = false;
  HideFade();
  MyExtensions::SetActive(highLightPiecePlace, false);
  // After steps, the tray is the tutorial's own and a new random one is dealt. Without any
  // step the level's first tray is still on its way (the tray deals it once the level has
  // started, now that the flag is clear), so dealing here would only replace it.
  const bool stepsPlayed = classicIndex > 0;
  classicIndex = 0;
  Timer::Schedule(*this, kTrayDelay, [stepsPlayed] {
    if (stepsPlayed) {
      if (PieceManager* pieces = PieceManager::Instance()) pieces->CreateNewPieces(true, {}, false);
    }
    SetButtonsInteractable(true);
  });
  FinishTutorial.Invoke();
}

void TutorialManager::EndStep() {
  if (PlayingManager* playing = PlayingManager::Instance()) {
    if (BoardContainer* board = playing->GetCurrentBoard()) board->Reset();
  }
  HideFade();
  MyExtensions::SetActive(highLightPiecePlace, false);
  Clicked(true);
  nextTutorial_ = true;
}

void TutorialManager::Clicked(bool click) {
  if (nextTutorial_ || !InTutorialMode()) return;
  VisibleHand(!click);
  if (click || handObject == nullptr) return;
  // The hand starts over from the tray, from rest.
  handObject->transform().SetPosition(from);
  velocity = {};
}

bool TutorialManager::CanPlacePiece(const std::vector<BlockBoard*>& cells) const {
  const TutorialBoardData* step = CurrentTutorialBoardData();
  // Between steps nothing may land: the next board is about to be laid out.
  return step != nullptr && !nextTutorial_ && step->CanPlacePiece(cells);
}

void TutorialManager::MoveHand(Vector3 handFrom, Vector3 handTo) {
  Timer::Schedule(*this, kHandDelay, [this, handFrom, handTo] {
    VisibleHand(true);
    if (handObject != nullptr) handObject->transform().SetPosition(handFrom);
    from = handFrom;
    to = handTo;
    velocity = {};
    isUpdate = true;
  });
}

void TutorialManager::Update() {
  if (!isUpdate || handObject == nullptr) return;
  Transform& hand = handObject->transform();
  hand.SetPosition(
      Vector3::SmoothDamp(hand.position(), to, velocity, smoothSpeed, Time::deltaTime()));
  if (Vector3::Distance(hand.position(), to) < kHandArrived) {
    hand.SetPosition(from);
    velocity = {};
  }
}

void TutorialManager::ReturnHome() {
  Timer::StopSchedule(*this);
  if (TutorialBoardData* step = CurrentTutorialBoardData()) step->EndStep();
  // Only a tutorial that lowered the layer puts it back: any game going home passes here.
  if (popupCanvas != nullptr && layerLowered_) popupCanvas->sortingOrder = layerPopupOrigin_;
  layerLowered_ = false;
  classicIndex = 0;
  running_ = false;
  VisibleHand(false);
  isUpdate = false;
  HideFade();
  nextTutorial_ = false;
  MyExtensions::SetActive(highLightPiecePlace, false);
}

void TutorialManager::HideFade() {
  if (fadePopup == nullptr) return;
  // A popup ignores a hide while it still fades in; the darkening must go all the same (the
  // player may leave the moment a step has begun), so it is switched off then.
  if (fadePopup->isPlayingAnimation) {
    fadePopup->gameObject().SetActive(false);
  } else {
    fadePopup->Hide(false);
  }
}

void TutorialManager::VisibleHand(bool visible) {
  MyExtensions::SetActive(handObject, visible);
}

void TutorialManager::ShowHint(const TutorialBoardData& step) {
  if (hintText == nullptr) return;
  hintText->languageType = step.hint;
  hintText->UpdateLanguage();
}

}  // namespace quadrille
