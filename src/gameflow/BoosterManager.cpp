#include "gameflow/BoosterManager.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Timer.h"
#include "engine/Transform.h"
#include "gameflow/GameManager.h"
#include "levels/LevelData.h"
#include "playfield/Piece.h"
#include "playfield/PieceCatalogue.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "presentation/EffectObj.h"
#include "presentation/SoundManager.h"
#include "ui/PopupManager.h"

namespace quadrille {
namespace {

PieceManager* BoosterTray() {
  return PieceManager::InstanceIfExists();
}

// A piece the rotation booster can act on: one with more than one layout. A piece of one layout
// looks the same after a tap, so it gets no marker and a tray of them is not charged for.
bool CanRotate(const Piece& piece) {
  return piece.TotalPieceCanRotation() > 1;
}

// A piece the hammer can act on: any but the catalogue's first, which it would strike into
// itself.
bool CanStrike(const Piece& piece) {
  return piece.GetPieceID() != 0;
}

}  // namespace

// ---- creation, game start and return home ------------------------------------------------------

void BoosterManager::Awake() {
  // In Awake, not Start: the boosters hear of a new game before the tray and the playing
  // manager, which subscribe in theirs (the scene makes the boosters first).
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr) {
    Log::Error("[BoosterManager] No game manager to subscribe to");
    return;
  }
  game->StartGame += [this] { SetupPlayGame(); };
  game->ReturnHome += [this] { ReturnHome(); };
}

void BoosterManager::Start() {
  for (const HintInfor& hint : hintInfors) {
    if (hint.goldBuyBoosterText != nullptr)
      hint.goldBuyBoosterText->SetText(std::to_string(hint.goldBuy));
  }
}

void BoosterManager::SetupPlayGame() {
  // A booster bought and not yet used stays armed in the new game (a restart from the settings
  // keeps what was paid for); its markers belong to the old tray and go. A strike under way has
  // used its hammer: it ends with the old game, as does a bought tray still on its way.
  const bool struck = striking_;
  Timer::StopSchedule(*this);
  striking_ = false;
  IsRotationTrigger = false;
  VisibleObjs(piecesRotation, false);
  VisibleObjs(hammerObjs, false);
  if (PieceManager* tray = BoosterTray()) {
    for (Piece* piece : tray->pieces)
      piece->RotateImageObj = nullptr;
  }
  if (struck || boosterType == BoosterType::NONE) {
    SetBoosterType(BoosterType::NONE);
    VisibleButtons(true);
  }
}

void BoosterManager::ReturnHome() {
  EndAll();
}

void BoosterManager::EndAll() {
  Timer::StopSchedule(*this);
  striking_ = false;
  IsRotationTrigger = false;
  SetBoosterType(BoosterType::NONE);
  VisibleObjs(piecesRotation, false);
  VisibleObjs(hammerObjs, false);
  if (PieceManager* tray = BoosterTray()) {
    for (Piece* piece : tray->pieces)
      piece->RotateImageObj = nullptr;
  }
  // With no booster left active the buttons respond again, or the next game could buy none.
  VisibleButtons(true);
}

// ---- selling -----------------------------------------------------------------------------------

bool BoosterManager::CanSell() const {
  GameManager* game = GameManager::InstanceIfExists();
  const PlayingManager* playing = PlayingManager::InstanceIfExists();
  const PieceManager* tray = BoosterTray();
  if (game == nullptr || playing == nullptr || tray == nullptr) return false;
  // One sale a frame: a button that hears two presses in one frame charges once.
  if (Time::frameCount() == lastSaleFrame_) return false;
  // An open popup pauses the game; the tutorial leads the first level by the hand.
  if (PopupManager::IsPopupOpen() || game->TutorialMode()) return false;
  if (game->HasLeftGame() || game->IsGameOver() || game->IsWinGame()) return false;
  if (!playing->CanClickPiece) return false;
  // While lines are being cleared the move is not over: the board and the tray it will be saved
  // with are still changing, and its own move check is still to come.
  if (!playing->PendingDestroy().empty()) return false;
  if (boosterType != BoosterType::NONE || striking_ || tray->PromisedTray()) return false;
  for (const Piece* piece : tray->GetPiecesInGame()) {
    if (piece != nullptr) return true;
  }
  return false;  // the first tray of the game has not come yet
}

void BoosterManager::OnEventUseBooster(int boosterID) {
  if (boosterID < 0 || boosterID >= static_cast<int>(hintInfors.size())) return;
  if (!CanSell()) return;
  GameManager* game = GameManager::InstanceIfExists();
  const int price = hintInfors[static_cast<size_t>(boosterID)].goldBuy;
  if (!game->CanBuy(price)) return;  // the gold counter pulses

  if (boosterID == kNewPieces) {
    // The new tray is drawn and kept in the same store commit as its payment.
    const bool sold = game->Purchase(price, [this, game] {
      SetBoosterType(BoosterType::NONE);
      game->CreateNewPieces();
    });
    if (sold) lastSaleFrame_ = Time::frameCount();
    return;
  }
  if (boosterID != kRotation && boosterID != kHammer) return;

  // Nothing to act on, or (for the rotation) no rotation that could make a move: nothing is
  // charged and no booster starts.
  const bool useful =
      MarkPieces(boosterID, false) > 0 && (boosterID != kRotation || AnyRotationFits());
  if (!useful) {
    SetBoosterType(BoosterType::NONE);
    VisibleButtons(true);
    return;
  }
  const bool sold = game->Purchase(price, [this, boosterID] {
    MarkPieces(boosterID, true);
    SetBoosterType(boosterID == kRotation ? BoosterType::PIECE_ROTATION : BoosterType::HAMMER);
    VisibleButtons(false);
  });
  if (sold) lastSaleFrame_ = Time::frameCount();
}

int BoosterManager::MarkPieces(int boosterID, bool show) {
  PieceManager* tray = BoosterTray();
  if (tray == nullptr) return 0;
  const std::vector<GameObject*>& markers = boosterID == kRotation ? piecesRotation : hammerObjs;
  int count = 0;
  for (size_t j = 0; j < markers.size() && j < tray->piecesInGame.size(); ++j) {
    Piece* piece = tray->piecesInGame[j];
    if (piece == nullptr) continue;
    if (!(boosterID == kRotation ? CanRotate(*piece) : CanStrike(*piece))) continue;
    ++count;
    if (!show) continue;
    if (markers[j] != nullptr) markers[j]->SetActive(true);
    if (boosterID == kRotation) piece->RotateImageObj = markers[j];
  }
  return count;
}

bool BoosterManager::AnyRotationFits() const {
  PieceManager* tray = BoosterTray();
  if (tray == nullptr) return false;
  for (Piece* piece : tray->piecesInGame) {
    if (piece == nullptr) continue;
    piece->CheckPieceCanPlaceBoard();
    if (piece->CanSeleted) return true;
    if (!CanRotate(*piece)) continue;
    // Each turn runs the piece's fit test; a whole round brings it back to the rotation it had,
    // and the last test is of that rotation again.
    bool fits = false;
    for (int turn = 0; turn < piece->TotalPieceCanRotation(); ++turn) {
      piece->ChangePieceRotation();
      fits = fits || piece->CanSeleted;
    }
    if (fits) return true;
  }
  return false;
}

// ---- using and ending --------------------------------------------------------------------------

void BoosterManager::UseHammerBooster(Piece& selectPiece) {
  // One strike at a time: the tray it deals is already decided.
  if (striking_) return;
  PieceManager* tray = BoosterTray();
  GameManager* game = GameManager::InstanceIfExists();
  if (tray == nullptr || game == nullptr) return;
  int struck = -1;
  for (size_t i = 0; i < pieceDatas.size(); ++i) {
    const Piece* piece = i < tray->piecesInGame.size() ? tray->piecesInGame[i] : nullptr;
    if (piece == nullptr) {
      pieceDatas[i] = PieceData{-1, 0};
      continue;
    }
    pieceDatas[i] = PieceData{piece->GetPieceID(), piece->GetCurrentRotation()};
    if (piece == &selectPiece) struck = static_cast<int>(i);
  }
  if (struck < 0) return;  // not a piece of the tray
  PlaySound("hammerbooster");
  // The first piece takes the struck piece's rotation where it has one; it has fewer layouts
  // than most pieces, so the index goes round them.
  PieceData& hit = pieceDatas[static_cast<size_t>(struck)];
  const PieceCatalogue* catalogue = PieceCatalogue::InstanceIfExists();
  const int layouts = catalogue != nullptr && !catalogue->GetAllPieces().empty()
                          ? catalogue->GetAllPieces().front()->TotalPieceCanRotation()
                          : 1;
  hit.pieceID = 0;
  hit.currentRotationIndex = layouts > 0 ? hit.currentRotationIndex % layouts : 0;

  if (static_cast<size_t>(struck) < hammersEffect.size() && hammersEffect[struck] != nullptr) {
    EffectObj& effect = *hammersEffect[static_cast<size_t>(struck)];
    effect.transform().SetPosition(selectPiece.transform().position());
    effect.gameObject().SetActive(true);
    effect.Play();
  }
  game->SetWinGameAnimation(true);  // the back key waits for the new tray
  VisibleObjs(hammerObjs, false);
  SaveStruckTray();
  striking_ = true;
  Timer::Schedule(*this, kHammerDealDelay, [this] { DealStruckTray(); });
}

void BoosterManager::SaveStruckTray() {
  // A game closed before the new tray shows resumes with it: the strike was paid for.
  GameManager* game = GameManager::InstanceIfExists();
  LevelData* level = game != nullptr ? game->GetPlayingLevel() : nullptr;
  if (level == nullptr || game->TutorialMode()) return;
  // Until it is dealt, every save of the level keeps this tray, not the one the slots show.
  if (PieceManager* tray = BoosterTray()) tray->PromiseTray(pieceDatas);
  for (size_t i = 0; i < level->pieces.size() && i < pieceDatas.size(); ++i)
    level->pieces[i] = pieceDatas[i];
  game->SaveLevelAsKept(*level);
}

void BoosterManager::DealStruckTray() {
  striking_ = false;
  PieceManager* tray = BoosterTray();
  GameManager* game = GameManager::InstanceIfExists();
  // A game won or lost during the strike has its own end under way: its win animation keeps the
  // back key off, and its tray stays hidden.
  const bool decided = game != nullptr && (game->IsWinGame() || game->IsGameOver());
  if (game != nullptr && !game->IsWinGame()) game->SetWinGameAnimation(false);
  if (tray != nullptr && !decided) {
    tray->StartRoutine(tray->VisiblePiecesInGame(false, true));
    tray->CreateNewPieces(false, pieceDatas, true);
    tray->StartCheckPieceCanPlaceBoard(kHammerCheckDelay);
  }
  UseBoosterComplete(BoosterType::HAMMER);
}

void BoosterManager::UseBoosterComplete(BoosterType type) {
  VisibleButtons(true);
  if (type == BoosterType::HAMMER) {
    VisibleObjs(hammerObjs, false);
  } else if (type == BoosterType::PIECE_ROTATION) {
    VisibleObjs(piecesRotation, false);
    if (PieceManager* tray = BoosterTray()) {
      for (Piece* piece : tray->piecesInGame) {
        if (piece != nullptr) piece->RotateImageObj = nullptr;
      }
    }
  }
  SetBoosterType(BoosterType::NONE);
}

bool BoosterManager::HoldsTray() const {
  if (striking_) return true;
  // An armed booster keeps the tray from counting as stuck only while it can still make a move:
  // one carried into a new game may face a tray it cannot help, and that game must still end.
  switch (boosterType) {
    case BoosterType::PIECE_ROTATION:
      return AnyRotationFits();
    case BoosterType::HAMMER: {
      const PieceManager* tray = BoosterTray();
      if (tray == nullptr) return false;
      for (const Piece* piece : tray->piecesInGame)
        if (piece != nullptr && CanStrike(*piece)) return true;
      return false;
    }
    default:
      return false;
  }
}

void BoosterManager::SetBoosterType(BoosterType type) {
  boosterType = type;
  if (type == BoosterType::NONE) destroyObj = nullptr;
}

void BoosterManager::VisibleButtons(bool visible) {
  for (Button* button : buttonsBooster) {
    if (button != nullptr) button->interactable = visible;
  }
}

void BoosterManager::VisibleObjs(const std::vector<GameObject*>& objects, bool visible) {
  for (GameObject* object : objects) {
    if (object != nullptr) object->SetActive(visible);
  }
}

}  // namespace quadrille
