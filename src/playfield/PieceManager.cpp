#include "playfield/PieceManager.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Timer.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "levels/CollectTarget.h"
#include "playfield/BoosterUse.h"
#include "playfield/Piece.h"
#include "playfield/PieceCatalogue.h"
#include "playfield/PlacementObserver.h"
#include "playfield/PlayFieldHost.h"
#include "playfield/PlayingManager.h"

namespace quadrille {
namespace {

// The first batch of a level waits for the level's own start sequence: short in the challenge,
// longer where the goals are shown first.
constexpr float kFirstBatchDelayChallenge = 0.3f;
constexpr float kFirstBatchDelay = 1.5f;
// Fit tests: each piece's test is followed by this pause, so a full tray is never tested in one
// frame.
constexpr float kMoveCheckStep = 0.02f;
// Running out of moves is declared this long after the last fit test.
constexpr float kOutOfMoveDelay = 0.3f;
// A batch carries a collect-goal block when r (drawn in [0, 100]) is at most this.
constexpr float kCollectTargetChance = 75.0f;
// A new batch slides in from this far right of each slot (times the slot number from 1).
constexpr float kSlideInDistance = 1000.0f;
constexpr float kSlideInDuration = 0.6f;
// The challenge queue's pieces slide into their new slots in this time.
constexpr float kQueueSlideDuration = 0.1f;
// The tray shrinks away in this time before it is hidden.
constexpr float kHideDuration = 0.1f;

IPlayFieldHost* Game() {
  return IPlayFieldHost::Find();
}

bool IsChallenge() {
  const IPlayFieldHost* game = Game();
  return game != nullptr && game->PlayedMode() == GameMode::CHALLENGE;
}

bool TutorialFlag() {
  const IPlayFieldHost* game = Game();
  return game != nullptr && game->TutorialPending();
}

const std::vector<Piece*>* AllPieces() {
  const PieceCatalogue* catalogue = PieceCatalogue::Instance();
  return catalogue != nullptr ? &catalogue->GetAllPieces() : nullptr;
}

}  // namespace

// ---- creation and level start ------------------------------------------------------------------

void PieceManager::Awake() {
  cloneContainer = &GameObject::Create("Piece Check Can Place Container");
  cloneContainer->transform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
  cloneContainer->transform().SetLocalScale(Vector3::One());
  IPlayFieldHost* game = Game();
  if (game == nullptr) {
    Log::Error("[PieceManager] No game manager to subscribe to");
    return;
  }
  game->GameStarted() += [this] { SetupPlayGame(); };
  game->GameLeft() += [this] { ReturnHome(); };
}

void PieceManager::SetupPlayGame() {
  // Whatever the last game still had pending (its first batch, its move checks) belongs to it.
  Timer::StopSchedule(*this);
  promisedTray_.reset();
  countFailedCreateTarget = 0;
  countSuccessCreateTarget = 0;
  for (Piece* piece : pieces)
    piece->VisibleObj(false);
  // Their clones are free again too; left in use, every level start would make new ones.
  for (Piece* clone : piecesClone)
    clone->VisibleObj(false);
  const float delay = IsChallenge() ? kFirstBatchDelayChallenge : kFirstBatchDelay;
  Timer::Schedule(*this, delay, [this] {
    if (PieceCatalogue* catalogue = PieceCatalogue::Instance())
      randomPieces = catalogue->GetPieces();
    if (InTutorial()) return;  // the tutorial fills the tray itself
    IPlayFieldHost* game = Game();
    LevelData* level = game != nullptr ? game->PlayedLevel() : nullptr;
    if (level == nullptr) {
      Log::Error("[PieceManager] No level is being played; the tray starts with a random batch");
      countPieceOnBoard = totalPieceOnBoard;
    } else {
      // The tray saved with the level's progress, or the level's own first tray.
      CreateNewPieces(false, level->pieces, false);
    }
    if (countPieceOnBoard >= totalPieceOnBoard) {
      countPieceOnBoard = 0;
      CreateNewPieces(true, {}, false);
    }
    StartCheckPieceCanPlaceBoard(kMoveCheckDelay);
  });
}

void PieceManager::ReturnHome() {
  // A move check still under way would otherwise end a game that is no longer played.
  Timer::StopSchedule(*this);
  promisedTray_.reset();
  StartRoutine(VisiblePiecesInGame(false, false));
}

void PieceManager::Reset() {
  StartRoutine(VisiblePiecesInGame(false, false));
}

// ---- batches -----------------------------------------------------------------------------------

BlockDataRef PieceManager::DrawCollectTargetBlock() {
  IPlayFieldHost* game = Game();
  createTarget = !(IsChallenge() ||
                   (game != nullptr && game->PlayedMode() == GameMode::LEVEL && TutorialFlag()));
  const float r = Random::Range(0.0f, 100.0f);
  const int failedBefore = countFailedCreateTarget;

  LevelData* level = game != nullptr ? game->PlayedLevel() : nullptr;
  if (!createTarget || level == nullptr || level->targetType != TargetType::COLLECT) return nullptr;
  std::vector<CollectTarget*> open;
  for (const std::shared_ptr<Target>& target : level->targets) {
    auto* collect = dynamic_cast<CollectTarget*>(target.get());
    if (collect != nullptr && collect->numCollectOnPiece > 0) open.push_back(collect);
  }
  if (open.empty()) return nullptr;
  if (failedBefore > 1 || r <= kCollectTargetChance) {
    if (countSuccessCreateTarget <= 0) {
      countFailedCreateTarget = 0;
      countSuccessCreateTarget += 1;
      const int pick = Random::Range(0, static_cast<int>(open.size()));
      return std::make_shared<BlockData>(open[static_cast<size_t>(pick)]->collectID);
    }
  }
  countFailedCreateTarget += 1;
  countSuccessCreateTarget = 0;
  return nullptr;
}

void PieceManager::CreateNewPieces(bool random, std::span<const PieceData> piecesData,
                                   bool useBooster) {
  // Whatever tray was on its way, this one is now the tray.
  promisedTray_.reset();
  countPieceOnBoard = 0;
  const BlockDataRef targetBlock = DrawCollectTargetBlock();
  const int slots = static_cast<int>(piecesInGame.size());
  const int targetSlot = Random::Range(0, slots);
  const bool inPlace = IsChallenge() || TutorialFlag() || useBooster;
  const std::vector<Piece*>* allPieces = AllPieces();

  for (int i = 0; i < slots; ++i) {
    const size_t slot = static_cast<size_t>(i);
    Piece* pieceTemplate = nullptr;
    int rotation = 0;
    int p = -1;
    if (random) {
      if (!randomPieces.empty()) {
        p = Random::Range(0, static_cast<int>(randomPieces.size()));
        pieceTemplate = randomPieces[static_cast<size_t>(p)];
        rotation = Random::Range(0, pieceTemplate->TotalPieceCanRotation());
      } else {
        Log::Error("[PieceManager] No pieces to draw a batch from");
      }
    } else if (slot < piecesData.size()) {
      p = piecesData[slot].pieceID;
      rotation = piecesData[slot].currentRotationIndex;
      if (p >= 0 && allPieces != nullptr && p < static_cast<int>(allPieces->size())) {
        pieceTemplate = (*allPieces)[static_cast<size_t>(p)];
      } else if (p != -1) {
        Log::Error("[PieceManager] Piece " + std::to_string(p) +
                   " is not in the catalogue; its tray slot stays empty");
        p = -1;
      }
    }
    if (p == -1 || pieceTemplate == nullptr || slot >= pointsPlaceBlock.size()) {
      piecesInGame[slot] = nullptr;
      countPieceOnBoard += 1;
      continue;
    }

    Piece* piece = RegisterPiece(*pieceTemplate, rotation, pointsPlaceBlock[slot], false,
                                 i == targetSlot ? targetBlock : nullptr);
    piece->VisibleObj(true);
    piece->PieceIndex = i;
    Piece* clone =
        RegisterPiece(*pieceTemplate, rotation, &cloneContainer->transform(), true, nullptr);
    clone->VisibleObj(true);
    if (inPlace) {
      piece->transform().SetLocalPosition(piece->GetRange());
    } else {
      piece->transform().SetLocalPosition(Vector3(kSlideInDistance * static_cast<float>(i + 1), 0));
      Tweens::MoveLocal(piece->transform(), piece->GetRange(), kSlideInDuration);
    }
    piece->SetupPieceClone(clone);
    piecesInGame[slot] = piece;
  }
}

Piece* PieceManager::RegisterPiece(Piece& pieceTemplate, int rotationIndex, Transform* placePiece,
                                   bool clone, BlockDataRef blockData) {
  std::vector<Piece*>& pool = clone ? piecesClone : pieces;
  // Any hidden piece of the shape will do, so the pool holds no more pieces of a shape than were
  // ever shown at once and a long game does not keep making new ones.
  Piece* piece = nullptr;
  for (Piece* pooled : pool) {
    if (pooled->GetPieceID() == pieceTemplate.GetPieceID() && !pooled->gameObject().activeSelf()) {
      piece = pooled;
      break;
    }
  }
  if (piece == nullptr) {
    piece = pieceTemplate.Instantiate(nullptr);
    piece->transform().SetParent(placePiece, true);
    piece->transform().SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    pool.push_back(piece);
  } else {
    piece->transform().SetParent(placePiece, true);
  }
  piece->SetLocalScale(clone ? 1.0f : scaleDefault);
  piece->Setup(!clone, std::move(blockData));
  piece->touchArea = clone ? Vector2() : slotTouchSize;
  piece->SetupPieceRotation(rotationIndex);
  return piece;
}

void PieceManager::SetSlotTouchSize(Vector2 size) {
  slotTouchSize = size;
  for (Piece* piece : piecesInGame) {
    if (piece != nullptr) piece->SetTouchArea(size);
  }
}

// ---- after a placement -------------------------------------------------------------------------

void PieceManager::PlacePieceSuccess(Piece& piece, bool destroy) {
  if (PlayingManager* playing = PlayingManager::Instance()) playing->IsDrag = false;
  countPieceOnBoard += 1;
  const int used = piece.PieceIndex;
  const int slots = static_cast<int>(piecesInGame.size());
  if (used < 0 || used >= slots) {
    Log::Error("[PieceManager] A placed piece names no tray slot: " + std::to_string(used));
  } else {
    piecesInGame[static_cast<size_t>(used)] = nullptr;
  }

  if (IsChallenge()) {
    // The queue: the pieces right of the used slot move one slot left, a new one enters last.
    for (int i = used < 0 ? slots : used; i < slots - 1; ++i) {
      Piece* next = piecesInGame[static_cast<size_t>(i + 1)];
      if (next == nullptr || static_cast<size_t>(i) >= pointsPlaceBlock.size()) continue;
      next->transform().SetParent(pointsPlaceBlock[static_cast<size_t>(i)], true);
      next->SetLocalScale(scaleDefault);
      Tweens::MoveLocal(next->transform(), next->GetRange(), kQueueSlideDuration);
      next->PieceIndex = i;
      piecesInGame[static_cast<size_t>(i)] = next;
      piecesInGame[static_cast<size_t>(i + 1)] = nullptr;
    }
    EnterQueueTail();
  } else if (!InTutorial() && countPieceOnBoard >= totalPieceOnBoard) {
    countPieceOnBoard = 0;
    CreateNewPieces(true, {}, false);
  }
  // With lines to destroy, the destruction starts the check once its last cell has gone.
  if (!destroy) StartCheckPieceCanPlaceBoard(kMoveCheckDelay);
}

void PieceManager::EnterQueueTail() {
  const int last = static_cast<int>(piecesInGame.size()) - 1;
  if (randomPieces.empty() || last < 0 || static_cast<size_t>(last) >= pointsPlaceBlock.size()) {
    Log::Error("[PieceManager] The challenge queue has no piece or slot to fill");
    return;
  }
  Piece& pieceTemplate =
      *randomPieces[static_cast<size_t>(Random::Range(0, static_cast<int>(randomPieces.size())))];
  const int rotation = Random::Range(0, pieceTemplate.TotalPieceCanRotation());
  Piece* piece = RegisterPiece(pieceTemplate, rotation, pointsPlaceNextBlock, false, nullptr);
  piece->transform().SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
  piece->transform().SetParent(pointsPlaceBlock[static_cast<size_t>(last)], true);
  piece->VisibleObj(true);
  piece->PieceIndex = last;
  piecesInGame[static_cast<size_t>(last)] = piece;
  Piece* clone =
      RegisterPiece(pieceTemplate, rotation, &cloneContainer->transform(), true, nullptr);
  piece->SetupPieceClone(clone);
  clone->VisibleObj(true);
  Tweens::MoveLocal(piece->transform(), piece->GetRange(), kQueueSlideDuration);
}

// ---- checking for moves ------------------------------------------------------------------------

void PieceManager::StartCheckPieceCanPlaceBoard(float waitTimeBegin) {
  StartRoutine(CheckPieceCanPlaceBoard(waitTimeBegin));
}

Routine PieceManager::CheckPieceCanPlaceBoard(float waitTimeBegin) {
  co_await WaitForSeconds{waitTimeBegin};
  // The tray is read afresh after every wait: a placement or a new batch may have changed it.
  for (size_t i = 0; i < piecesInGame.size(); ++i) {
    Piece* piece = piecesInGame[i];
    if (piece == nullptr) continue;
    piece->CheckPieceCanPlaceBoard();
    co_await WaitForSeconds{kMoveCheckStep};
  }
  CheckOutOfMove();
}

void PieceManager::CheckOutOfMove() {
  Timer::Schedule(*this, kOutOfMoveDelay, [this] { RunCheckOutOfMove(); });
}

void PieceManager::RunCheckOutOfMove() {
  // A tray on its way, or a booster about to change the tray (or letting the player rotate its
  // pieces), brings the next check itself.
  if (promisedTray_) return;
  if (const IBoosterUse* boosters = IBoosterUse::Find();
      boosters != nullptr && boosters->HoldsTray())
    return;
  bool anyPiece = false;
  for (Piece* piece : piecesInGame) {
    if (piece == nullptr) continue;
    if (piece->CanSeleted) return;  // a move exists
    anyPiece = true;
  }
  if (!anyPiece) return;  // a new batch is on its way
  if (IPlacementObserver* observer = IPlacementObserver::Find()) observer->TrayStuck();
}

void PieceManager::OutOfMove() {
  Timer::Schedule(*this, kRescueDelay, [this] { DealRescueBatch(DrawRescueBatch()); });
}

void PieceManager::PromiseTray(const RescueBatch& tray) {
  promisedTray_ = tray;
}

void PieceManager::DealRescueBatch(const RescueBatch& batch) {
  CheckOutOfMove();
  CreateNewPieces(false, batch, false);
}

PieceManager::RescueBatch PieceManager::DrawRescueBatch() {
  // Half of the time the next batch is owed a goal block; otherwise it is not due before the
  // one after.
  if (Random::Range(0, 100) <= 50) {
    countFailedCreateTarget = 2;
    countSuccessCreateTarget = 0;
  } else {
    countFailedCreateTarget = 1;
    countSuccessCreateTarget = 1;
  }

  // The tray still shows its pieces until the new batch replaces them: a move check already on
  // its way must find them as it left them.
  std::array<bool, kSlots> trayCanSelect{};
  for (size_t i = 0; i < piecesInGame.size(); ++i)
    trayCanSelect[i] = piecesInGame[i] != nullptr && piecesInGame[i]->CanSeleted;

  std::vector<Piece*> candidates;
  for (Piece* piece : pieces) {
    // A pooled piece's clone may by now serve another piece of its shape in another rotation:
    // test in the piece's own rotation and give the clone its rotation back.
    Piece* clone = piece->pieceCheckPlaceBoard;
    if (clone == nullptr) continue;
    const int cloneRotation = clone->GetCurrentRotation();
    const bool turned = cloneRotation != piece->GetCurrentRotation();
    if (turned) clone->SetupPieceRotation(piece->GetCurrentRotation());
    piece->CheckPieceCanPlaceBoard();
    if (turned) clone->SetupPieceRotation(cloneRotation);
    if (piece->CanSeleted) candidates.push_back(piece);
  }
  for (size_t i = 0; i < piecesInGame.size(); ++i) {
    if (piecesInGame[i] != nullptr) piecesInGame[i]->CanSeleted = trayCanSelect[i];
  }

  RescueBatch batch;
  batch.fill(PieceData{-1, 0});
  if (candidates.empty()) {
    const std::vector<Piece*>* allPieces = AllPieces();
    if (allPieces == nullptr || allPieces->empty()) {
      Log::Error("[PieceManager] No piece catalogue for the rescue batch");
      return batch;
    }
    candidates.push_back(allPieces->front());
  }
  for (PieceData& data : batch) {
    const Piece* pick =
        candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    data = PieceData{pick->GetPieceID(), pick->GetCurrentRotation()};
  }
  return batch;
}

// ---- showing and hiding ------------------------------------------------------------------------

Routine PieceManager::VisiblePiecesInGame(bool visible, bool skipWaitTime) {
  if (!skipWaitTime) {
    for (Piece* piece : piecesInGame) {
      if (piece != nullptr)
        Tweens::Scale(piece->transform(), Vector3(0.0f, 0.0f, 0.0f), kHideDuration);
    }
    co_await WaitForSeconds{kHideDuration};
  }
  for (Piece* piece : piecesInGame) {
    if (piece == nullptr) continue;
    piece->VisibleObj(visible);
    // A hidden tray piece's clone goes back to its pool with it; otherwise every hidden tray
    // would leave its clones in use and each new one would make new clones.
    if (!visible && piece->pieceCheckPlaceBoard != nullptr) {
      piece->pieceCheckPlaceBoard->VisibleObj(false);
    }
  }
}

}  // namespace quadrille
