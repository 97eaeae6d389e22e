#include "playfield/PlayingManager.h"

#include <algorithm>
#include <string>

#include "core/ConstValue.h"
#include "core/MyExtensions.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics2DQuery.h"
#include "engine/PreferencesBatch.h"
#include "engine/Random.h"
#include "engine/Rigidbody2D.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Timer.h"
#include "levels/LevelData.h"
#include "playfield/BlockBoard.h"
#include "playfield/BoardContainer.h"
#include "playfield/BoosterUse.h"
#include "playfield/IGameMode.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"
#include "playfield/PlacementGuide.h"
#include "playfield/PlacementObserver.h"
#include "playfield/PlayFieldHost.h"
#include "presentation/AssetManager.h"
#include "presentation/EffectManager.h"
#include "presentation/ScoreTextEffect.h"
#include "presentation/SoundManager.h"
#include "ui/PopupManager.h"

namespace quadrille {
namespace {

// Pieces sit on layer 0 and carry this tag; the pointer query looks at nothing else.
constexpr int kPieceLayerMask = 1;
constexpr const char* kPieceTag = "Piece";

// With the rotation booster a press becomes a pick-up once the pointer has moved this far
// (world units) or has been held this long (seconds); a shorter, smaller press is a tap that
// rotates the piece.
constexpr float kRotationDragDistance = 0.4f;
constexpr float kRotationHoldTime = 0.2f;

// The destruction starts this long after the placement, and pays the line gold this long after
// its last cell.
constexpr float kDestroyStartDelay = 0.02f;
constexpr float kLineGoldDelay = 0.04f;
// The line gold flies as this many coins.
constexpr int kLineGoldCoins = 3;
// The tutorial moves on this long after a destruction.
constexpr float kTutorialNextDelay = 1.0f;

// The challenge's flying score: heavy gravity, a push mostly upwards with a little sideways
// spread and a slight spin, so it jumps up and drops out of view.
constexpr float kScoreTextGravityScale = 6.0f;
constexpr float kScoreTextPushX = 2.0f;
constexpr float kScoreTextPushYMin = 22.0f;
constexpr float kScoreTextPushYMax = 23.0f;
constexpr float kScoreTextSpin = 0.1f;
// ... and keeps this far inside the view's sides and below the header (world units).
constexpr float kScoreTextMargin = 0.15f;

// The tutorial hears every pick-up and drop; it decides itself whether a step is waiting.
void TutorialClicked(bool click) {
  if (IPlacementGuide* tutorial = IPlacementGuide::Find()) tutorial->Clicked(click);
}

}  // namespace

// ---- creation and level start ------------------------------------------------------------------

void PlayingManager::Awake() {
  IPlayFieldHost* game = IPlayFieldHost::Find();
  if (game == nullptr) {
    Log::Error("[PlayingManager] No game manager to subscribe to");
    return;
  }
  game->GameStarted() += [this] { SetupPlayGame(); };
  game->GameLeft() += [this] { ReturnHome(); };
}

void PlayingManager::SetupPlayGame() {
  IPlayFieldHost* game = IPlayFieldHost::Find();
  if (game == nullptr) return;
  CanClickPiece = true;
  switch (game->PlayedBoardType()) {
    case BoardType::Classic_8x8:
      lengthX = lengthY = ConstValue::BOARD_8X8;
      currentBoard = boardClassic8x8;
      break;
    case BoardType::Classic_10x10:
      lengthX = lengthY = ConstValue::BOARD_10X10;
      currentBoard = boardClassic10x10;
      break;
    case BoardType::Hexa:
      lengthX = lengthY = ConstValue::BOARD_HEXA;
      currentBoard = game->PlayedBoard();
      break;
  }
  game->SetBoardSide(lengthX);
  gridInGame.assign(static_cast<size_t>(lengthX),
                    std::vector<BlockBoard*>(static_cast<size_t>(lengthY), nullptr));
  IsDrag = false;
  pendingDestroy_.clear();
  // A piece still held when the last game ended belongs to that game; keeping it would swallow
  // the first press of this one.
  selectedPiece = nullptr;
  heldByKeys_ = false;
}

void PlayingManager::ReturnHome() {
  IsDrag = false;
  heldByKeys_ = false;
}

void PlayingManager::AddGameMode(IGameMode& gameMode) {
  gameModes.push_back(&gameMode);
}

// ---- the grid ----------------------------------------------------------------------------------

BlockBoard* PlayingManager::GetGrid(int x, int y) const {
  if (x < 0 || y < 0 || x >= static_cast<int>(gridInGame.size())) return nullptr;
  const auto& column = gridInGame[static_cast<size_t>(x)];
  if (y >= static_cast<int>(column.size())) return nullptr;
  return column[static_cast<size_t>(y)];
}

void PlayingManager::SetGrid(int x, int y, BlockBoard* cell) {
  if (x < 0 || y < 0 || x >= static_cast<int>(gridInGame.size())) return;
  auto& column = gridInGame[static_cast<size_t>(x)];
  if (y >= static_cast<int>(column.size())) return;
  column[static_cast<size_t>(y)] = cell;
}

int PlayingManager::TotalLineDestroy() const {
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  return LinesForCells(TotalBlocksDestroy, game != nullptr ? game->BoardSide() : 0);
}

int PlayingManager::LinesForCells(int cells, int n) {
  if (n <= 0) return 0;
  // Exact in whole numbers: a remainder of exactly half goes to the even quotient.
  const int quotient = cells / n;
  const int twiceRemainder = 2 * (cells % n);
  if (twiceRemainder > n) return quotient + 1;
  if (twiceRemainder == n) return quotient + (quotient % 2);
  return quotient;
}

// ---- input -------------------------------------------------------------------------------------

void PlayingManager::Update() {
  // An open popup pauses the game: the pointer is not read at all, and a held piece stays held.
  if (PopupManager::IsPopupOpen()) return;
  SelectedAndDragPiece();
}

void PlayingManager::SelectedAndDragPiece() {
  if (!CanClickPiece || heldByKeys_) return;
  Camera* camera = Camera::main();
  if (camera == nullptr) return;
  const Vector3 world = camera->ScreenToWorldPoint(Input::pointerPosition());
  const Vector3 pointer(world.x, world.y, 0.0f);

  Piece* hitPiece = nullptr;
  if (Collider2D* hit = Physics2DQuery::OverlapPoint(pointer.XY(), kPieceLayerMask)) {
    if (hit->gameObject().CompareTag(kPieceTag)) hitPiece = hit->GetComponent<Piece>();
  }
  const BoosterType booster = ActiveBooster();
  const bool rotationBooster = booster == BoosterType::PIECE_ROTATION;
  // A press that went down and up within one frame may have stopped early below, before its
  // release was seen; with nothing held it is over, or a hovering mouse would pick pieces up.
  if (IsDrag && selectedPiece == nullptr && !Input::GetPointer() && !Input::GetPointerUp()) {
    IsDrag = false;
  }

  if (Input::GetPointerDown()) {
    // Our own rule: a press on an interface element (a panel or a button over the board) is the
    // interface's, so it never starts a drag here, not even by sliding onto a piece later.
    if (engine().eventSystem().IsPointerOverInterface()) return;
    IsDrag = true;
    if (selectedPiece != nullptr) return;  // a second press while holding: ignored this frame
    if (hitPiece != nullptr) {
      selectedPiece = hitPiece;
      if (booster == BoosterType::HAMMER) {
        if (IBoosterUse* boosters = IBoosterUse::Find()) {
          boosters->UseHammerBooster(*selectedPiece);
        }
        selectedPiece = nullptr;
        IsDrag = false;
        return;
      }
      if (!selectedPiece->CanSeleted && !rotationBooster) {
        if (outOfMoveNotif != nullptr) {
          outOfMoveNotif->SetActive(false);
          outOfMoveNotif->SetActive(true);
        }
        selectedPiece = nullptr;
        return;
      }
      TutorialClicked(true);
      PlaySound("block_selected");
      if (!rotationBooster) {
        selectedPiece->SetSelected(true);
        selectedPiece->SetSelectPosition(selectedPiece->transform().position());
      }
      originPosition = pointer;
      timeClickBlock = Time::time();
      IsDragged = false;
    }
  }

  if (IsDrag) {
    if (selectedPiece != nullptr) {
      HoldPiece(pointer);
    } else if (hitPiece != nullptr) {
      // The press began elsewhere and the pointer slid onto a piece. Under a booster the press
      // itself decides what happens to a piece (a tap rotates or strikes it), so a slide picks
      // nothing up: under the hammer it would carry off a piece the strike is about to deal
      // again.
      if (booster != BoosterType::NONE) return;
      selectedPiece = hitPiece;
      if (!selectedPiece->CanSeleted) {
        selectedPiece = nullptr;
        return;
      }
      PlaySound("block_selected");
      selectedPiece->SetSelected(true);
      selectedPiece->SetSelectPosition(selectedPiece->transform().position());
      originPosition = pointer;
      IsDragged = false;
    }
  }

  if (Input::GetPointerUp()) {
    if (selectedPiece != nullptr) ReleasePiece();
    // Any release ends the press: left on, a pointer that hovers (a mouse) would pick up the
    // next piece it passes over without a press.
    IsDrag = false;
  }
}

void PlayingManager::ReturnHeldPiece() {
  IsDrag = false;
  heldByKeys_ = false;
  if (selectedPiece == nullptr) return;
  Piece& piece = *selectedPiece;
  selectedPiece = nullptr;
  TutorialClicked(false);
  piece.WithdrawPreview();  // no landing place: the piece flies back to its slot
  piece.SetSelected(false);
  // A drag under the rotation booster ends here as a drop ends it, so the next tap turns a piece.
  if (IBoosterUse* boosters = IBoosterUse::Find()) boosters->SetRotationTriggered(false);
}

void PlayingManager::HoldPiece(Vector3 pointer) {
  Piece& piece = *selectedPiece;
  if (Vector3::Distance(originPosition, pointer) >= kTapDistance) IsDragged = true;
  if (ActiveBooster() != BoosterType::PIECE_ROTATION) {
    piece.transform().SetPosition(pointer);
    piece.SetSelectPosition(pointer);
    return;
  }
  IBoosterUse* boosters = IBoosterUse::Find();
  if (boosters == nullptr) return;
  const float distance = Vector3::Distance(originPosition, pointer);
  const bool becomesDrag =
      distance > kRotationDragDistance || Time::time() - timeClickBlock >= kRotationHoldTime;
  if (becomesDrag && !boosters->RotationTriggered()) {
    if (piece.CanSeleted) {
      boosters->SetRotationTriggered(true);
      piece.SetSelected(true);
    } else {
      selectedPiece = nullptr;
    }
  } else if (boosters->RotationTriggered()) {
    piece.transform().SetPosition(pointer);
    piece.SetSelectPosition(pointer);
  }
}

void PlayingManager::ReleasePiece() {
  Piece& piece = *selectedPiece;
  IBoosterUse* boosters = IBoosterUse::Find();
  // Without a drag the landing place the lift alone found is not the player's choice.
  if (!IsDragged) piece.WithdrawPreview();
  if (ActiveBooster() != BoosterType::PIECE_ROTATION || boosters == nullptr) {
    TutorialClicked(false);
    piece.SetSelected(false);
  } else if (boosters->RotationTriggered()) {
    boosters->SetRotationTriggered(false);
    piece.SetSelected(false);
  } else {
    piece.ChangePieceRotation();  // a tap
    // The turned piece is kept with the level's progress, as a move's tray is.
    SaveTray();
  }
  selectedPiece = nullptr;
  IsDrag = false;
}

// ---- keys
// ----------------------------------------------------------------------------------------

bool PlayingManager::PickUpWithKeys(Piece& piece) {
  // The pointer may be holding or pressing; one hand at a time.
  if (!CanClickPiece || selectedPiece != nullptr || IsDrag) return false;
  const BoosterType booster = ActiveBooster();
  IBoosterUse* boosters = IBoosterUse::Find();
  if (booster == BoosterType::HAMMER) {
    if (boosters != nullptr) boosters->UseHammerBooster(piece);
    return false;
  }
  const bool rotationBooster = booster == BoosterType::PIECE_ROTATION && boosters != nullptr;
  if (!piece.CanSeleted) {
    // Under the rotation booster such a piece is let go without a word, as a drag lets it go.
    if (!rotationBooster && outOfMoveNotif != nullptr) {
      outOfMoveNotif->SetActive(false);
      outOfMoveNotif->SetActive(true);
    }
    return false;
  }
  TutorialClicked(true);
  PlaySound("block_selected");
  selectedPiece = &piece;
  // Keys have no tap to tell from a drag: the pick-up is the drag.
  if (rotationBooster) boosters->SetRotationTriggered(true);
  piece.SetSelected(true);
  originPosition = piece.transform().position();
  timeClickBlock = Time::time();
  IsDrag = true;
  IsDragged = true;
  heldByKeys_ = true;
  return true;
}

void PlayingManager::DropWithKeys() {
  if (!heldByKeys_ || selectedPiece == nullptr) return;
  heldByKeys_ = false;
  ReleasePiece();
}

void PlayingManager::PutBackWithKeys() {
  if (heldByKeys_) ReturnHeldPiece();
}

void PlayingManager::RotateWithKeys(Piece& piece) {
  if (!CanClickPiece || selectedPiece != nullptr || IsDrag) return;
  if (ActiveBooster() != BoosterType::PIECE_ROTATION) return;
  piece.ChangePieceRotation();
  SaveTray();
}

// ---- line destruction --------------------------------------------------------------------------

void PlayingManager::DestroyBlock(const std::vector<BlockBoard*>& blocksDestroy,
                                  bool updateAction) {
  StartRoutine(DestroyBlockWaitTime(blocksDestroy, updateAction));
}

Routine PlayingManager::DestroyBlockWaitTime(std::vector<BlockBoard*> blocksDestroy,
                                             bool updateAction) {
  (void)updateAction;
  return DestroyCells(std::move(blocksDestroy), true);
}

void PlayingManager::DestroyMagnetLine(const std::vector<BlockBoard*>& blocksDestroy) {
  IPlacementObserver* observer = IPlacementObserver::Find();
  pendingDestroy_.insert(pendingDestroy_.end(), blocksDestroy.begin(), blocksDestroy.end());
  if (observer != nullptr && !blocksDestroy.empty()) {
    PreferencesBatch batch;
    observer->KeepLineScore(ScoreOf(blocksDestroy));
  }
  StartRoutine(DestroyCells(blocksDestroy, false));
}

Routine PlayingManager::DestroyCells(std::vector<BlockBoard*> blocksDestroy, bool placement) {
  co_await WaitForSeconds{kDestroyStartDelay};
  IPlayFieldHost* game = IPlayFieldHost::Find();
  IPlacementObserver* observer = IPlacementObserver::Find();
  if (game == nullptr || observer == nullptr) co_return;

  TotalBlocksDestroy = static_cast<int>(blocksDestroy.size());
  const int score = ScoreOf(blocksDestroy);
  MyExtensions::Shuffle(blocksDestroy);
  for (BlockBoard* cell : blocksDestroy) {
    co_await WaitForFixedUpdate{};
    if (cell != nullptr) cell->DestroyBlock();
    // The hit has landed: a save from now on finds the cell as it is.
    const auto pending = std::find(pendingDestroy_.begin(), pendingDestroy_.end(), cell);
    if (pending != pendingDestroy_.end()) pendingDestroy_.erase(pending);
  }
  // Everything the end of the destruction writes goes to the store as one commit.
  PreferencesBatch batch;
  if (placement) observer->PlacementSettled();

  if (!blocksDestroy.empty()) {
    const int lines = TotalLineDestroy();
    if (game->PlayedMode() == GameMode::CHALLENGE) {
      LaunchScoreText(score, lines);
    } else if (lines > 1) {
      // The gold was kept with the move when it was placed; now it flies to the counter.
      const int gold = game->GoldPerBonusLine() * lines;
      const Vector3 from = LastPiecePosition;
      Timer::Schedule(*this, kLineGoldDelay, [gold, from] {
        if (IPlacementObserver* o = IPlacementObserver::Find())
          o->SendLineGold(gold, from, kLineGoldCoins);
      });
    }
    observer->PayLineScore(score);
    if (PieceManager* tray = PieceManager::Instance()) {
      tray->StartCheckPieceCanPlaceBoard(PieceManager::kMoveCheckDelay);
    }
    PlaySound("destroy_square");
  }

  const bool tutorial = game->PlayingTutorial();
  if (tutorial && placement) {
    if (IPlacementGuide* guide = IPlacementGuide::Find()) guide->EndStep();
  }
  // The move was kept whole when it was placed; this writes the same state once more, from the
  // cells themselves, so what is kept is what is shown.
  SaveProgress(tutorial);
  if (game->PlayedMode() == GameMode::LEVEL) observer->LinesCleared(TotalLineDestroy());
  if (!placement) co_return;
  Timer::Schedule(*this, kTutorialNextDelay, [] {
    if (!InTutorial()) return;
    if (IPlacementGuide* guide = IPlacementGuide::Find()) guide->ActiveTutorialClassic();
  });
}

void PlayingManager::LaunchScoreText(int score, int lines) {
  EffectManager* effects = EffectManager::Instance();
  ScoreTextEffect* effect = effects != nullptr ? effects->RegisterScoreTextEffect() : nullptr;
  if (effect == nullptr) return;
  if (AssetManager* assets = AssetManager::Instance(); assets != nullptr && effect->image) {
    assets->ShowTextEffect(*effect->image, lines - 1, LastPiecePosition);
  }
  effect->SetScore(score);
  effect->transform().SetPosition(LastPiecePosition);
  if (Rigidbody2D* body = effect->body) {
    body->simulated = true;
    body->gravityScale = kScoreTextGravityScale;
    const float pushX = Random::Range(-kScoreTextPushX, kScoreTextPushX);
    const float pushY = Random::Range(kScoreTextPushYMin, kScoreTextPushYMax);
    // It starts at the placed piece, or as near to it as keeps the whole flight in view and
    // clear of the header: a piece placed near the top or a side moves the start in.
    const Vector2 velocity = body->velocity + Vector2(pushX, pushY) * (1.0f / Rigidbody2D::kMass);
    const float gravity = -Rigidbody2D::kGravity.y * kScoreTextGravityScale;
    effect->transform().SetPosition(
        effect->StartInside(LastPiecePosition, velocity, gravity, ScoreTextRoom()));
    body->AddForce(Vector2(pushX, pushY), ForceMode2D::Impulse);
    body->AddTorque(Random::Range(-kScoreTextSpin, kScoreTextSpin), ForceMode2D::Impulse);
  }
}

Rect PlayingManager::ScoreTextRoom() const {
  const Camera* camera = Camera::main();
  if (camera == nullptr) return {-1e6f, -1e6f, 2e6f, 2e6f};
  const Vector3 a = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
  const Vector3 b = camera->ScreenToWorldPoint(
      {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), 0.0f});
  const float left = std::min(a.x, b.x) + kScoreTextMargin;
  const float right = std::max(a.x, b.x) - kScoreTextMargin;
  const float bottom = std::min(a.y, b.y);
  float top = std::max(a.y, b.y) - kScoreTextMargin;
  if (scoreTextCeiling != nullptr) {
    top = std::min(top, scoreTextCeiling->position().y - kScoreTextMargin);
  }
  return {left, bottom, right - left, std::max(0.0f, top - bottom)};
}

int PlayingManager::ScoreOf(const std::vector<BlockBoard*>& blocksDestroy) {
  int score = 0;
  for (BlockBoard* cell : blocksDestroy) {
    if (cell != nullptr && cell->gameObject().activeInHierarchy()) ++score;
  }
  return score;
}

void PlayingManager::SaveMove(const std::vector<BlockBoard*>& blocksDestroy) {
  IPlayFieldHost* game = IPlayFieldHost::Find();
  IPlacementObserver* observer = IPlacementObserver::Find();
  if (game == nullptr || observer == nullptr) return;
  PreferencesBatch batch;
  pendingDestroy_.insert(pendingDestroy_.end(), blocksDestroy.begin(), blocksDestroy.end());
  if (!blocksDestroy.empty()) {
    // What the destruction will pay, kept now: its points, and in a level its line gold.
    observer->KeepLineScore(ScoreOf(blocksDestroy));
    const int lines = LinesForCells(static_cast<int>(blocksDestroy.size()), game->BoardSide());
    if (game->PlayedMode() != GameMode::CHALLENGE && lines > 1) {
      observer->KeepLineGold(game->GoldPerBonusLine() * lines);
    }
  }
  if (game->PlayingTutorial()) return;
  LevelData* level = game->PlayedLevel();
  if (level == nullptr) return;
  if (BoardContainer* board = game->PlayedBoard()) board->SaveBoardAfterLines(pendingDestroy_);
  CopyTray(*level);
  observer->SaveLevel(*level);
}

void PlayingManager::SaveTray() {
  IPlayFieldHost* game = IPlayFieldHost::Find();
  IPlacementObserver* observer = IPlacementObserver::Find();
  LevelData* level = game != nullptr ? game->PlayedLevel() : nullptr;
  if (level == nullptr) return;
  CopyTray(*level);
  if (!game->PlayingTutorial() && observer != nullptr) observer->SaveLevel(*level);
}

void PlayingManager::CopyTray(LevelData& level) const {
  PieceManager* tray = PieceManager::Instance();
  // A tray paid for and on its way is the level's already; the slots still show the old one.
  if (tray != nullptr && tray->PromisedTray()) {
    const PieceManager::RescueBatch& promised = *tray->PromisedTray();
    for (size_t i = 0; i < level.pieces.size() && i < promised.size(); ++i)
      level.pieces[i] = promised[i];
    return;
  }
  for (size_t i = 0; i < level.pieces.size(); ++i) {
    Piece* piece =
        tray != nullptr && i < tray->piecesInGame.size() ? tray->piecesInGame[i] : nullptr;
    level.pieces[i] = piece != nullptr ? PieceData{piece->GetPieceID(), piece->GetCurrentRotation()}
                                       : PieceData{-1, 0};
  }
}

void PlayingManager::SaveProgress(bool tutorial) {
  IPlayFieldHost* game = IPlayFieldHost::Find();
  IPlacementObserver* observer = IPlacementObserver::Find();
  if (game == nullptr) return;
  LevelData* level = game->PlayedLevel();
  if (!tutorial) {
    // Another move's destruction may still be running: its cells are saved as they will be.
    if (BoardContainer* board = game->PlayedBoard()) board->SaveBoardAfterLines(pendingDestroy_);
  }
  if (level == nullptr) return;
  CopyTray(*level);
  if (!tutorial && observer != nullptr) observer->SaveLevel(*level);
}

}  // namespace quadrille
