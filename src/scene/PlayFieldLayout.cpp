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

// The width of the board and the tray column side by side.
float SideGroupWidth(const Rect& extent) {
  return extent.width + PlayFieldLayout::kTrayGap + 2 * PlayFieldLayout::kPieceReach;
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
  if (arrangement_ == Arrangement::Side) x = -0.5f * SideGroupWidth(extent) + 0.5f * extent.width;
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
        at = {left + SideGroupWidth(extent) - kPieceReach, middle.y - offset * kColumnSpacing,
              0.0f};
      }
      slot->SetPosition(at);
      lastSlotY = at.y;
    }
    // The queue's next piece waits out of sight to the right of the last slot.
    if (tray->pointsPlaceNextBlock != nullptr) {
      float right = middle.x + SideGroupWidth(extent);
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
}

}  // namespace quadrille
