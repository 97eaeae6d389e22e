// The tray: three slots of pieces made from the catalogue's templates, each with a hidden clone
// that tests where it fits. It draws the batches (with the collect-goal block rule), runs the
// challenge queue, checks after every move whether any piece still fits, reports running out of
// moves and builds the rescue batch of fitting shapes.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/PieceData.h"
#include "core/SingletonComponent.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "levels/LevelData.h"

namespace quadrille {

class GameObject;
class Piece;
class Transform;

class PieceManager : public SingletonComponent<PieceManager> {
 public:
  static constexpr int kSlots = 3;

  // The tray slots, left to right: as many as piecesInGame.
  std::vector<Transform*> pointsPlaceBlock;
  // Where a new piece enters the challenge queue.
  Transform* pointsPlaceNextBlock = nullptr;
  // Every tray piece and every clone made so far, shown or hidden; the pools only grow.
  std::vector<Piece*> pieces;
  std::vector<Piece*> piecesClone;
  // The tray; an empty slot holds null.
  std::array<Piece*, kSlots> piecesInGame{};
  // Pieces to use before a new batch (levels and daily challenge).
  int totalPieceOnBoard = 3;
  // Pieces used, plus slots left empty by level data, since the last batch.
  int countPieceOnBoard = 0;
  // Uniform local scale of a tray piece under its slot; the scene sets the value that suits it.
  float scaleDefault = 32.0f;
  // The touch target of a resting tray piece: this much of the tray around its slot's centre
  // (world units), so a press anywhere in the slot takes its piece. Zero: the piece's blocks.
  Vector2 slotTouchSize;
  // The templates for random choice, refilled at every level start from the piece catalogue.
  std::vector<Piece*> randomPieces;
  // The collect-goal block rule: a batch carries a goal block 75 % of the time, never twice in
  // a row, and always after two batches without one.
  bool createTarget = false;
  int countFailedCreateTarget = 0;
  int countSuccessCreateTarget = 0;
  // Holds every clone, at the world origin with scale 1.
  GameObject* cloneContainer = nullptr;

  const std::array<Piece*, kSlots>& GetPiecesInGame() const { return piecesInGame; }

  // A new slot size for the pieces in the tray and those to come (the tray was laid out anew).
  void SetSlotTouchSize(Vector2 size);

  // When the host starts a game: the first batch 0.3 s (challenge) or 1.5 s later.
  void SetupPlayGame();
  // When the host leaves play, and at every level start: hides the tray.
  void ReturnHome();
  void Reset();
  // Fills every slot anew: drawn at random, or from piecesData (one entry per slot, pieceID -1
  // for an empty slot). useBooster puts the pieces in place without the slide-in.
  void CreateNewPieces(bool random, std::span<const PieceData> piecesData, bool useBooster);
  // A tray piece (under placePiece, at scaleDefault) or a clone (scale 1) of the template's
  // shape. The first hidden pooled piece of that shape is reused; only when every one of them
  // is shown is a new one made.
  Piece* RegisterPiece(Piece& pieceTemplate, int rotationIndex, Transform* placePiece, bool clone,
                       BlockDataRef blockData);
  // Called by a piece that was placed; destroy tells whether lines are about to go.
  void PlacePieceSuccess(Piece& piece, bool destroy);
  // Runs the fit test of each tray piece, one every 0.02 s after waitTimeBegin, then checks for
  // moves. Start it on the tray: StartRoutine(CheckPieceCanPlaceBoard(t)).
  Routine CheckPieceCanPlaceBoard(float waitTimeBegin);
  // Starts CheckPieceCanPlaceBoard on the tray's own object.
  void StartCheckPieceCanPlaceBoard(float waitTimeBegin);
  // The usual wait before the first fit test: after a placement, a level start or a line clear.
  static constexpr float kMoveCheckDelay = 0.06f;
  // 0.3 s later: when slots hold pieces and none of them fits, the tray reports itself stuck.
  void CheckOutOfMove();
  // A new tray of shapes, in rotations, that fit the board as it is now.
  using RescueBatch = std::array<PieceData, kSlots>;
  // Draws a rescue tray now (and settles when the next goal block is owed), without showing it.
  RescueBatch DrawRescueBatch();
  // 0.2 s later: a new batch of shapes, in rotations, that were just found to fit.
  void OutOfMove();
  // The rescue batch comes this long after it is asked for.
  static constexpr float kRescueDelay = 0.2f;
  // Deals a rescue batch drawn earlier (so it could be saved with its purchase), now.
  void DealRescueBatch(const RescueBatch& batch);
  // A tray that is paid for and on its way (bought new pieces, a rescue, a struck tray). Until
  // the next batch is dealt it is the tray the level keeps, whatever the slots still show, and
  // the tray is not taken for stuck meanwhile.
  void PromiseTray(const RescueBatch& tray);
  const std::optional<RescueBatch>& PromisedTray() const { return promisedTray_; }
  // Shrinks the tray pieces (unless skipWaitTime) and then shows or hides them.
  Routine VisiblePiecesInGame(bool visible, bool skipWaitTime);

 protected:
  // Makes the clone container and subscribes to the play field host's events.
  void Awake() override;

 private:
  BlockDataRef DrawCollectTargetBlock();
  void RunCheckOutOfMove();
  void EnterQueueTail();

  std::optional<RescueBatch> promisedTray_;
};

}  // namespace quadrille
