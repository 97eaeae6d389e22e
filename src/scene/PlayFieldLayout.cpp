#include "scene/PlayFieldLayout.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "gameflow/GameManager.h"
#include "playfield/BlockBoard.h"
#include "playfield/BoardContainer.h"
#include "playfield/PieceManager.h"
#include "presentation/CameraSize.h"
#include "presentation/DeviceScreenChanged.h"

namespace quadrille {
namespace {

Rect Union(const Rect& a, const Rect& b) {
  if (a.width <= 0 && a.height <= 0) return b;
  const float left = std::min(a.x, b.x);
  const float bottom = std::min(a.y, b.y);
  const float right = std::max(a.x + a.width, b.x + b.width);
  const float top = std::max(a.y + a.height, b.y + b.height);
  return {left, bottom, right - left, top - bottom};
}

// A room later in the order of preference is taken for buttons this much bigger.
constexpr float kBoosterRoomPreference = 1.25f;

// The world height of a mark of the interface, placed for the current screen.
float MarkY(RectTransform& mark) {
  LayoutRebuilder::ForceRebuildLayoutImmediate(mark);
  return mark.transform().position().y;
}

// The width of the board and the tray column side by side.
float BoardAndTrayWidth(const Rect& extent) {
  return extent.width + PlayFieldLayout::kTrayGap + 2 * PlayFieldLayout::kPieceReach;
}

// ... and the booster column at the board's left.
float SideGroupWidth(const Rect& extent) {
  return PlayFieldLayout::kBoosterColumn + BoardAndTrayWidth(extent);
}

}  // namespace

PlayFieldLayout::Arrangement PlayFieldLayout::ArrangementFor(int width, int height) {
  if (CameraSize::IsLandscape(width, height)) return Arrangement::Side;
  switch (CameraSize::ClassOf(width, height)) {
    case CameraSize::ScreenClass::Tablet:
    case CameraSize::ScreenClass::Window:
      return Arrangement::Side;
    default:
      return Arrangement::Stacked;
  }
}

Rect PlayFieldLayout::BoardExtent(const BoardContainer& board) {
  Rect extent;
  for (const BlockBoard* cell : board.allBlocksInBoard) {
    if (cell == nullptr || cell->blockEmpty == nullptr) continue;
    const Transform& t = cell->transform();
    const Rect local = cell->blockEmpty->LocalRect();
    const Vector3 p = t.localPosition();
    const Vector3 s = t.localScale();
    extent = Union(
        extent, {p.x + local.x * s.x, p.y + local.y * s.y, local.width * s.x, local.height * s.y});
  }
  return extent;
}

void PlayFieldLayout::Start() {
  if (DeviceScreenChanged* watcher = DeviceScreenChanged::instance()) {
    watcher->OnScreenChangedStart += [this] { Relayout(); };
  }
  if (game != nullptr) game->StartGame += [this] { Relayout(); };
  Relayout();
}

void PlayFieldLayout::Relayout() {
  Relayout(game != nullptr ? game->GetBoardType() : BoardType::Classic_10x10);
}

Vector3 PlayFieldLayout::BoardCentreFor(const BoardContainer& board) const {
  const Rect extent = BoardExtent(board);
  const Vector2 middle{extent.x + extent.width * 0.5f, extent.y + extent.height * 0.5f};
  float x = 0.0f;
  if (arrangement_ == Arrangement::Side) {
    x = -0.5f * SideGroupWidth(extent) + kBoosterColumn + 0.5f * extent.width;
  }
  // The board object is placed so that its cells' middle lands there.
  return {x - middle.x, kBoardCentreY - middle.y, board.transform().position().z};
}

void PlayFieldLayout::Relayout(BoardType played) {
  arrangement_ = ArrangementFor(Screen::width(), Screen::height());
  for (BoardContainer* board : boards) {
    if (board != nullptr) board->transform().SetPosition(BoardCentreFor(*board));
  }
  const size_t index = static_cast<size_t>(played);
  if (index < boards.size() && boards[index] != nullptr) PlaceTray(*boards[index]);
}

void PlayFieldLayout::PlaceTray(const BoardContainer& board) {
  const Rect extent = BoardExtent(board);
  const Vector3 origin = board.transform().position();
  const float left = origin.x + extent.x;
  const float bottom = origin.y + extent.y;
  const Vector3 middle{left + extent.width * 0.5f, bottom + extent.height * 0.5f, 0.0f};

  Rect playField{left, bottom, extent.width, extent.height};
  float lastSlotY = 0.0f;
  if (tray != nullptr) {
    const int slots = static_cast<int>(tray->pointsPlaceBlock.size());
    for (int i = 0; i < slots; ++i) {
      Transform* slot = tray->pointsPlaceBlock[static_cast<size_t>(i)];
      if (slot == nullptr) continue;
      const float offset = static_cast<float>(i) - 0.5f * static_cast<float>(slots - 1);
      Vector3 at;
      if (arrangement_ == Arrangement::Stacked) {
        at = {middle.x + offset * kRowSpacing, bottom - kTrayGap - kPieceReach, 0.0f};
      } else {
        at = {left + BoardAndTrayWidth(extent) - kPieceReach, middle.y - offset * kColumnSpacing,
              0.0f};
      }
      slot->SetPosition(at);
      lastSlotY = at.y;
      playField = Union(playField,
                        {at.x - kPieceReach, at.y - kPieceReach, 2 * kPieceReach, 2 * kPieceReach});
    }
    // Each slot's piece is taken by a press anywhere in its share of the tray: the step between
    // slots along the tray, the longest piece across it (which keeps the gap to the board free).
    tray->SetSlotTouchSize(arrangement_ == Arrangement::Stacked
                               ? Vector2(kRowSpacing, 2 * kPieceReach)
                               : Vector2(2 * kPieceReach, kColumnSpacing));
    // The queue's next piece waits out of sight to the right of the last slot.
    if (tray->pointsPlaceNextBlock != nullptr) {
      float right = middle.x + BoardAndTrayWidth(extent);
      if (const Camera* camera = Camera::main()) {
        const float aspect =
            static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
        right = camera->transform().position().x + camera->orthographicSize * aspect;
      }
      tray->pointsPlaceNextBlock->SetPosition(
          {right + kPieceReach + kQueueEntryMargin, lastSlotY, 0});
    }
  }
  if (outOfMoveNotice != nullptr) {
    const float y =
        arrangement_ == Arrangement::Stacked ? bottom - kNoticeDrop : bottom + kNoticeLift;
    outOfMoveNotice->transform().SetPosition({middle.x, y, 0.0f});
  }
  if (winEffect != nullptr) winEffect->SetPosition(middle);
  if (levelCompleteBanner != nullptr && levelCompleteBanner->transform().parent() != nullptr) {
    // Its canvas placed for the current screen and camera first, then the banner moved so its
    // centre lies over the board's.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*levelCompleteBanner);
    const Transform& parent = *levelCompleteBanner->transform().parent();
    const Vector3 want = parent.InverseTransformPoint(middle);
    const Vector3 now = levelCompleteBanner->transform().localPosition();
    levelCompleteBanner->SetAnchoredPosition(levelCompleteBanner->anchoredPosition() +
                                             Vector2{want.x - now.x, want.y - now.y});
  }
  PlaceBoosters(playField);
  PlaceTutorialHint(playField, bottom + extent.height, middle.x);
}

void PlayFieldLayout::PlaceTutorialHint(const Rect& playField, float boardTop, float centreX) {
  if (tutorialHint == nullptr || tutorialHint->transform().parent() == nullptr) return;
  const Camera* camera = Camera::main();
  if (camera == nullptr || Screen::height() <= 0) return;
  // Measured at its own size: the world units one canvas unit of it takes on this screen.
  tutorialHint->SetSizeDelta(tutorialHintSize);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*tutorialHint);
  const float unit = tutorialHint->transform().lossyScale().x;
  if (unit <= 0) return;
  const float eyeX = camera->transform().position().x;
  const float viewHalfWidth = camera->orthographicSize * static_cast<float>(Screen::width()) /
                              static_cast<float>(Screen::height());
  const float viewRight = eyeX + viewHalfWidth;
  const float headerLine =
      headerBottom != nullptr ? MarkY(*headerBottom) : boardTop + 4 * tutorialHintSize.y * unit;
  // Below the header, above the board and any booster button over it; or under the tray and
  // any booster button there, above the gift bar.
  float floor = boardTop;
  float underTray = playField.y;
  for (RectTransform* button : boosterButtons) {
    if (button == nullptr || !button->gameObject().activeInHierarchy()) continue;
    Vector3 corners[4];
    button->GetWorldCorners(corners);
    if (corners[0].y >= boardTop) floor = std::max(floor, corners[1].y);
    if (corners[1].y <= playField.y) underTray = std::min(underTray, corners[0].y);
  }
  const float giftLine = giftBarTop != nullptr ? MarkY(*giftBarTop) : underTray;
  float width = std::min(tutorialHintSize.x * unit, 2 * (viewHalfWidth - kBoosterMargin));
  float height = tutorialHintSize.y * unit;
  // Between the header and the board, where a player looks first, when it fits there.
  Vector3 want{centreX, 0.5f * (headerLine + floor), 0.0f};
  const bool fitsAbove = headerLine - floor >= height + kBoosterMargin;
  if (!fitsAbove && underTray - giftLine >= height + kBoosterMargin) {
    want = {centreX, 0.5f * (underTray + giftLine), 0.0f};
  } else if (!fitsAbove) {
    // Neither room is high enough (a landscape or square window): in the header, between the
    // score in its middle and the view's right edge.
    const float left = eyeX + kHeaderMiddleHalfWidth * unit + kBoosterMargin;
    const float room = viewRight - kBoosterMargin - left;
    // Narrowed, its words take more lines.
    if (room < width) height *= kHintBesideScoreLines;
    width = std::min(width, room);
    const float bottom = std::max(headerLine, floor) + kBoosterMargin;
    want = {viewRight - kBoosterMargin - 0.5f * width, bottom + 0.5f * height, 0.0f};
  }
  tutorialHint->SetSizeDelta({std::max(0.0f, width / unit), height / unit});
  const Transform& parent = *tutorialHint->transform().parent();
  const Vector3 local = parent.InverseTransformPoint(want);
  const Vector3 now = tutorialHint->transform().localPosition();
  tutorialHint->SetAnchoredPosition(tutorialHint->anchoredPosition() +
                                    Vector2{local.x - now.x, local.y - now.y});
}

void PlayFieldLayout::PlaceBoosters(const Rect& playField) {
  const Camera* camera = Camera::main();
  if (boosterButtons.empty() || camera == nullptr || Screen::height() <= 0) return;
  const Vector3 eye = camera->transform().position();
  const float halfHeight = camera->orthographicSize;
  const float halfWidth =
      halfHeight * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  float top = eye.y + halfHeight;
  float floor = eye.y - halfHeight;
  if (headerBottom != nullptr) top = std::min(top, MarkY(*headerBottom));
  if (giftBarTop != nullptr) floor = std::max(floor, MarkY(*giftBarTop));
  const float left = eye.x - halfWidth;
  const float right = eye.x + halfWidth;
  const float fieldTop = playField.y + playField.height;
  const float fieldRight = playField.x + playField.width;

  struct Room {
    Rect area;
    bool row;
  };
  // In this order of preference: a later room is taken only for buttons a quarter bigger.
  const Room rooms[] = {
      {{left, floor, right - left, playField.y - floor}, true},       // under the tray
      {{left, floor, playField.x - left, top - floor}, false},        // left of the field
      {{fieldRight, floor, right - fieldRight, top - floor}, false},  // right of it
      {{left, fieldTop, right - left, top - fieldTop}, true},         // above the board
  };
  const float count = static_cast<float>(boosterButtons.size());
  const float span = count + (count - 1) * kBoosterGapShare;  // in buttons
  const Room* best = nullptr;
  float size = 0;
  for (const Room& room : rooms) {
    const float w = room.area.width - 2 * kBoosterMargin;
    const float h = room.area.height - 2 * kBoosterMargin;
    const float fits = std::min({room.row ? h : w, (room.row ? w : h) / span, kBoosterMaxSize});
    if (fits > size * kBoosterRoomPreference) {
      size = fits;
      best = &room;
    }
  }
  if (best == nullptr) return;  // no room at all: they stay where they were

  const Vector2 centre{best->area.x + best->area.width * 0.5f,
                       best->area.y + best->area.height * 0.5f};
  const float step = size * (1 + kBoosterGapShare);
  for (size_t i = 0; i < boosterButtons.size(); ++i) {
    RectTransform& button = *boosterButtons[i];
    const Transform* parent = button.transform().parent();
    if (parent == nullptr) continue;
    // Its world size at scale 1 gives the scale that makes it size wide.
    button.transform().SetLocalScale(Vector3::One());
    LayoutRebuilder::ForceRebuildLayoutImmediate(button);
    Vector3 corners[4];
    button.GetWorldCorners(corners);
    const float natural = corners[2].x - corners[0].x;
    if (natural <= 0) continue;
    const float scale = size / natural;
    button.transform().SetLocalScale({scale, scale, 1});
    const float offset = (static_cast<float>(i) - 0.5f * (count - 1)) * step;
    const Vector3 at = best->row ? Vector3{centre.x + offset, centre.y, 0}
                                 : Vector3{centre.x, centre.y - offset, 0};
    const Vector3 want = parent->InverseTransformPoint(at);
    const Vector3 now = button.transform().localPosition();
    button.SetAnchoredPosition(button.anchoredPosition() + Vector2{want.x - now.x, want.y - now.y});
  }
}

}  // namespace quadrille
