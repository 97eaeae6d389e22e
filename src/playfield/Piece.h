// A piece: a rigid group of up to five blocks with its authored rotations. A tray piece follows
// the pointer while held, previews where it would land and which lines it would complete, and
// places itself or flies back on release. Its hidden clone is moved over the board by the fit
// test to find out whether the piece fits anywhere, without disturbing the piece itself.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/MonoHandler.h"
#include "engine/Vector3.h"
#include "levels/LevelData.h"
#include "playfield/BlockRotationDataGroup.h"
#include "playfield/BoardGeometry.h"
#include "playfield/PieceShape.h"

namespace quadrille {

class BlockBoard;
class BlockObj;
class BoardContainer;
class BoxCollider2D;
class GameObject;
class Transform;

class Piece : public MonoHandler {
 public:
  // Makes a fresh piece object tree of one shape under parent (local placement as authored).
  using Builder = std::function<Piece&(Transform* parent)>;

  // A block matches a cell within this distance (world units).
  static constexpr float kMatchDistance = 0.5f;
  // A preview is kept while any block stays closer than this to its previewed cell.
  static constexpr float kKeepPreviewDistance = 1.5f;
  // A held piece floats this far above the pointer.
  static constexpr float kSelectLift = 3.0f;
  static constexpr float kSelectDuration = 0.1f;  // pick-up and drop scale
  // A drop that fits nowhere flies back to its slot over this long, slowing down as it
  // arrives, so the eye can follow it home.
  static constexpr float kFlyBackDuration = 0.25f;
  // A held piece keeps this far below the top of the view (world units).
  static constexpr float kScreenMargin = 0.1f;
  static constexpr float kAppearDuration = 0.2f;  // a tray piece grows in

  // Authored data.
  int pieceID = 0;  // position in the full template list
  bool challengeMode = false;
  std::vector<BlockObj*> blockObjs;
  std::vector<BlockRotationDataGroup> blockRotationDataGroup;
  float scalePieceClone = BoardGeometry::kCloneScale;
  std::array<PieceShape, 5> pieceShapesCheck{};
  BoxCollider2D* collider2D = nullptr;
  // Set on catalogue pieces: makes a new piece of the same shape.
  Builder builder;

  // State.
  std::vector<BlockBoard*> currentBlocksOnBoard;     // matched in the current frame
  std::vector<BlockBoard*> prevBlocksOnBoard;        // the preview: the landing place found last
  std::vector<BlockBoard*> blocksOnBoardHightLight;  // cells of the lines the landing completes
  Vector3 range;
  Vector3 startPosition;
  int blockDirection = 0;  // -1, 0 or +1
  int currentRotationIndex = 0;
  float scalePercent = 1.0f;              // board block scale / the piece's tray scale
  BlockDataRef blockData;                 // the special record given at set-up, or null
  float originScale = 1.0f;               // the piece's tray scale
  bool isUpdate = false;                  // held: tracking every frame
  Piece* pieceCheckPlaceBoard = nullptr;  // the clone of a tray piece
  bool isClone = false;
  bool CanPlacePiece = false;            // a valid landing place is previewed
  bool CanSeleted = true;                // the last fit test found a place
  GameObject* RotateImageObj = nullptr;  // the rotation booster's icon on the piece
  int PieceIndex = -1;                   // the tray slot that holds the piece
  // The piece's touch target at rest in its slot: a rectangle of this size (world units) around
  // the slot's centre, together with the piece's own blocks. Zero: the blocks alone.
  Vector2 touchArea;

  const Vector3& GetRange() const { return range; }
  bool IsChallengeMode() const { return challengeMode; }
  int GetCurrentRotation() const { return currentRotationIndex; }
  int Score() const;
  int TotalPieceCanRotation() const { return static_cast<int>(blockRotationDataGroup.size()); }
  const std::vector<BlockObj*>& GetBlockObjs() const { return blockObjs; }
  int GetPieceID() const { return pieceID; }

  // A new piece of this shape from the builder, at the scene root when parent is null.
  Piece* Instantiate(Transform* parent = nullptr) const;

  // Prepares a tray piece (blockVisible true) or a clone (false); the caller has parented it and
  // set its local scale.
  void Setup(bool blockVisible, BlockDataRef data = nullptr);
  void SetupPieceRotation(int currentRotation);
  void PieceRotation();
  void ChangePieceRotation();
  void SetupPieceClone(Piece* pieceClone);
  // The touch target around the slot the piece rests in (see touchArea).
  void SetTouchArea(Vector2 size);
  // On a board whose rows are offset (the hexagonal board) the blocks are drawn with the
  // board's offsets, as they land with the piece's row 0 on a board row of this parity (0 even,
  // 1 odd). A tray piece shows the even-row shape; a held piece the shape under it.
  void LayOutRows(int rowParity);
  int GetRowParity() const { return rowParity_; }
  // Pick up (true) or drop (false: place, or fly back).
  void SetSelected(bool selected);
  void SetSelectPosition(Vector3 position);
  // The fit test, run on a tray piece with its clone: sets CanSeleted and the shades. Cells a
  // held piece previews count as free.
  void CheckPieceCanPlaceBoard();
  // Run on a clone: whether every block lies on a cell that accepts one, where it stands.
  bool CanPlacePieceOnBoard();
  void PlacePiece();
  // Whether the grid line through the cell (row [x, i] for Y, column [i, y] for X) is full; a
  // full line's cells join blocksOnBoardHightLight. place is not used.
  bool FullBlockX(BlockBoard& blockBoard, bool place);
  bool FullBlockY(BlockBoard& blockBoard, bool place);
  // Keeps one nearest matched cell per block.
  void FindBlockBetterPlace();
  void VisibleObj(bool visible);
  void VisibleBlocks(bool visible);
  void SetLocalScale(float scale);
  // A new record of a normal kind drawn from the board's normal kinds.
  BlockDataRef RegisterBlockNormal();

  // One frame of held-piece tracking (what Update runs while isUpdate).
  void TrackBoard();
  // Takes the preview off the board (its cells, the lines it lit): the next drop flies back.
  void WithdrawPreview();

 protected:
  void Update() override;

 private:
  BoardContainer* CurrentBoard() const;
  void ApplyAnchorRule();
  void FitColliderToBlocks();
  // Resting in its slot at its tray scale, with a slot touch area to cover.
  bool AtRestInSlot() const;
  // The board's odd-row offset in the piece's own units (0 off a board with offset rows).
  float OddRowShiftInPieceUnits() const;
  // Keeps a piece held at position (its origin, at the held scale) below the top of the view.
  Vector3 KeptOnScreen(Vector3 position) const;
  void ClearHighlights();
  // The clone test at origin, on the cell positions and accepting cells gathered by the fit test.
  bool EachBlockMatchesOneCellAtMost(const std::vector<Vector2>& cellPositions);
  bool CloneFitsAt(Vector2 origin, const std::vector<Vector2>& cellPositions,
                   const std::vector<BlockBoard*>& cells);

  // Scratch storage, reused from frame to frame so that tracking allocates nothing.
  std::vector<Vector2> cellPositions_;
  std::vector<int> acceptingCells_;  // indexes into the board's blocks
  std::vector<Vector2> blockPositions_;
  std::vector<Vector2> blockOffsets_;  // a clone's blocks from its origin, during a fit test
  // During a fit test: whether a block can match one accepting cell at most (found out when
  // first needed).
  enum class SingleMatch { Unknown, Yes, No };
  SingleMatch singleMatch_ = SingleMatch::Unknown;
  std::vector<BlockBoard*> scratch_;
  int rowParity_ = 0;
  bool slotTouchTarget_ = false;  // the collider covers the slot
  float heldScale_ = 0.0f;        // the scale a held piece grows to
};

}  // namespace quadrille
