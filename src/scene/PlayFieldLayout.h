// Lays the play field out in the world for the screen's shape: the boards, the tray's slots, the
// challenge queue's entry point, the out-of-moves notice, the win's burst and the level-complete
// banner, and the booster buttons. On a portrait phone the tray is a row under the board (the
// width limits the board there); on a landscape screen, and on the squarer tablet and window
// shapes, the tray is a column at the board's right and the booster buttons a column at its
// left, so the board can take the height. The camera (CameraSize) then fits
// the view around it. It lays out when it starts, on every screen change and when a game has
// been set up (the tray follows the board in play).
#pragma once

#include <vector>

#include "core/BoardType.h"
#include "core/MonoHandler.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace quadrille {

class BoardContainer;
class GameManager;
class GameObject;
class PieceManager;
class RectTransform;
class Transform;

class PlayFieldLayout : public MonoHandler {
 public:
  enum class Arrangement {
    Stacked,  // the tray in a row under the board
    Side,     // the tray in a column to the right of the board
  };

  // The board's centre in the stacked arrangement, and the height the side arrangement centres
  // board and tray on (world units).
  static constexpr float kBoardCentreY = 1.2f;
  // Between the board's edge and the nearest tray block.
  static constexpr float kTrayGap = 0.8f;
  // Half the longest piece in the tray (five blocks in a line), from its slot's centre.
  static constexpr float kPieceReach = 1.5f;
  // Slot centres apart in the row (room for two long pieces side by side), and in the column.
  static constexpr float kRowSpacing = 3.6f;
  static constexpr float kColumnSpacing = 3.4f;
  // The challenge's next piece waits this far beyond the view's right edge.
  static constexpr float kQueueEntryMargin = 0.5f;
  // The out-of-moves notice: its half-height, and its distance below the board's lower edge in
  // the row arrangement (in the column arrangement it lies over the board's lowest row).
  static constexpr float kNoticeDrop = 0.4f;
  static constexpr float kNoticeLift = 0.5f;
  // The booster buttons take the largest room left around the play field, between the header
  // and the gift bar: a row under the tray (or above the board) or a column beside them. They are
  // at most this big (world units: about one and a half board cells), this share of a button
  // apart, and this far from what they sit beside.
  static constexpr float kBoosterMaxSize = 1.6f;
  static constexpr float kBoosterGapShare = 0.2f;
  static constexpr float kBoosterMargin = 0.2f;
  // Where the tray is a column at the board's right, the booster buttons have a column of this
  // width at its left (buttons of 1.2 units); a portrait phone has room for them under the tray
  // or beside the board.
  static constexpr float kBoosterColumn = 1.6f;
  // The header's middle (the score, the goals) reaches this far either side of its centre
  // (canvas units); the tutorial's hint, where it goes into the header, stays clear of it, and
  // is this many times its own height there when narrowed, for the lines its words then need.
  static constexpr float kHeaderMiddleHalfWidth = 280.0f;
  static constexpr float kHintBesideScoreLines = 1.8f;

  // Scene links; any may be missing, and what needs it is then skipped.
  GameManager* game = nullptr;                   // the board in play, and its game-start event
  std::vector<BoardContainer*> boards;           // by BoardType
  PieceManager* tray = nullptr;                  // its slots and queue entry point
  GameObject* outOfMoveNotice = nullptr;         // the strip of the playing manager
  Transform* winEffect = nullptr;                // the win's burst, at the board's centre
  RectTransform* levelCompleteBanner = nullptr;  // over the board's centre
  std::vector<RectTransform*> boosterButtons;    // square, pivot in the middle
  RectTransform* headerBottom = nullptr;         // a mark at the header's lowest line
  RectTransform* giftBarTop = nullptr;           // a mark at the top of the gift bar's boxes
  RectTransform* tutorialHint = nullptr;         // the tutorial's hint, pivot in the middle
  Vector2 tutorialHintSize{980.0f, 100.0f};      // ... at its full size (canvas units)

  static Arrangement ArrangementFor(int width, int height);
  // The board's extent in its own space: every cell's picture.
  static Rect BoardExtent(const BoardContainer& board);

  // Lays everything out for the current screen and the board type in play.
  void Relayout();
  void Relayout(BoardType played);

  Arrangement arrangement() const { return arrangement_; }

 protected:
  // Subscribes to the screen changes and game starts (after the camera, which starts first) and
  // lays out.
  void Start() override;

 private:
  Vector3 BoardCentreFor(const BoardContainer& board) const;
  void PlaceTray(const BoardContainer& board);
  // board and tray: the world rectangle the play field takes.
  void PlaceBoosters(const Rect& playField);
  // The tutorial's hint in the room between the header and the board (and the booster buttons
  // over it), never wider than the view; where that room is too low for it, under the tray (and
  // the booster buttons there) above the gift bar; where that is too low as well (a landscape or
  // square window), in the header's right part, clear of the score and the board.
  void PlaceTutorialHint(const Rect& playField, float boardTop, float centreX);

  Arrangement arrangement_ = Arrangement::Stacked;
};

}  // namespace quadrille
