#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "core/ConstValue.h"
#include "daily/CalendarScreen.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/FocusNavigator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "gameflow/BoosterManager.h"
#include "gameflow/GameManager.h"
#include "gameflow/OutOfMovePopup.h"
#include "gameflow/WinPopup.h"
#include "levels/ScoreTimeTarget.h"
#include "playfield/BlockBoard.h"
#include "playfield/BlockObj.h"
#include "playfield/BlockTarget.h"
#include "playfield/BoardContainer.h"
#include "playfield/BoardGeometry.h"
#include "playfield/BoosterUse.h"
#include "playfield/Piece.h"
#include "playfield/PieceCursor.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "tutorial/TutorialBoardData.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace quadrille {
namespace {

// A drag lasts this many frames, then the pointer holds still long enough for the pick-up
// scale (0.1 s) to end and the preview to settle before the release.
constexpr int kDragFrames = 14;
constexpr int kHoldFrames = 8;
// Frames the board must stay settled (no line waiting to vanish, tray at rest) before a move.
constexpr int kQuietFrames = 12;
// A drag shorter than this would be taken for a tap, which puts the piece back; such a drag
// first goes this far up and then comes down onto its cells.
constexpr float kShortDrag = 2.0f * PlayingManager::kTapDistance;
constexpr float kDetourLift = 1.5f;
// A drag that went less far than this from where it was pressed is made again with the detour
// before the release: comfortably past the tap distance, and within what the detour reaches.
constexpr float kEnoughDrag = 1.5f * PlayingManager::kTapDistance;
// Consecutive releases that did not place before the player gives up on the game.
constexpr int kMaxFailedTries = 6;
// A popup is read for this many frames (it zooms in and its buttons wake) before a tap.
constexpr int kPopupReadFrames = 45;

// The keys' player presses one key a frame, as a quick hand would; a goal that takes more keys
// than this is out of reach.
constexpr int kMostKeySteps = 60;
// Over its place the piece rests this many frames (it grows to the board's size and its
// landing place is found) before the drop.
constexpr int kKeyHoldFrames = 10;

PlatformEvent KeyPress(PlayKey key) {
  PlatformEvent event;
  event.type = PlatformEvent::Type::KeyDown;
  event.key = key;
  return event;
}

// The tray slot that holds the piece; -1 when none does.
int SlotOf(const PieceManager& tray, const Piece* piece) {
  for (int slot = 0; slot < PieceManager::kSlots; ++slot) {
    if (piece != nullptr && tray.GetPiecesInGame()[static_cast<size_t>(slot)] == piece) return slot;
  }
  return -1;
}

struct Offset {
  int dx = 0;  // grid x: along world y
  int dy = 0;  // grid y: along world x
};

using Occupancy = std::vector<std::vector<char>>;  // [x][y]: 1 filled, 0 empty, 2 not in play

Offset OffsetAt(Vector3 local) {
  return {static_cast<int>(std::lround(local.y / BoardGeometry::kPieceBlockPitch)),
          static_cast<int>(std::lround(local.x / BoardGeometry::kPieceBlockPitch))};
}

std::vector<Offset> OffsetsOf(const Piece& piece) {
  std::vector<Offset> offsets;
  for (BlockObj* block : piece.GetBlockObjs())
    offsets.push_back(OffsetAt(block->transform().localPosition()));
  return offsets;
}

// The piece's blocks in one of its authored rotations.
std::vector<Offset> OffsetsOf(const Piece& piece, int rotation) {
  std::vector<Offset> offsets;
  for (const BlockRotationData& data :
       piece.blockRotationDataGroup[static_cast<size_t>(rotation)].blockRotationDatas)
    offsets.push_back(OffsetAt(data.position));
  return offsets;
}

bool Fits(const Occupancy& grid, const std::vector<Offset>& shape, int ax, int ay) {
  const int n = static_cast<int>(grid.size());
  for (const Offset& o : shape) {
    const int x = ax + o.dx;
    const int y = ay + o.dy;
    if (x < 0 || y < 0 || x >= n || y >= n || grid[x][y] != 0) return false;
  }
  return true;
}

bool FitsAnywhere(const Occupancy& grid, const std::vector<Offset>& shape) {
  const int n = static_cast<int>(grid.size());
  for (int ax = -4; ax < n; ++ax) {
    for (int ay = -4; ay < n; ++ay) {
      if (Fits(grid, shape, ax, ay)) return true;
    }
  }
  return false;
}

// Places the shape, clears full rows and columns; returns the lines cleared. cleared, when
// given, receives the cells the lines took (a cell on two lines twice: it takes two hits).
int PlaceAndClear(Occupancy& grid, const std::vector<Offset>& shape, int ax, int ay,
                  std::vector<std::pair<int, int>>* cleared = nullptr) {
  const int n = static_cast<int>(grid.size());
  for (const Offset& o : shape)
    grid[ax + o.dx][ay + o.dy] = 1;
  std::vector<int> rows, cols;
  for (int i = 0; i < n; ++i) {
    bool row = true, col = true;
    for (int j = 0; j < n; ++j) {
      row = row && grid[i][j] == 1;
      col = col && grid[j][i] == 1;
    }
    if (row) rows.push_back(i);
    if (col) cols.push_back(i);
  }
  if (cleared != nullptr) {
    cleared->clear();
    for (int x : rows) {
      for (int j = 0; j < n; ++j)
        cleared->emplace_back(x, j);
    }
    for (int y : cols) {
      for (int j = 0; j < n; ++j)
        cleared->emplace_back(j, y);
    }
  }
  for (int x : rows) {
    for (int j = 0; j < n; ++j)
      grid[x][j] = 0;
  }
  for (int y : cols) {
    for (int j = 0; j < n; ++j)
      grid[j][y] = 0;
  }
  return static_cast<int>(rows.size() + cols.size());
}

// How open the board is: isolated holes and ragged edges make later pieces hard to fit.
double Openness(const Occupancy& grid) {
  const int n = static_cast<int>(grid.size());
  double value = 0;
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      if (grid[x][y] != 0) continue;
      int emptyNeighbours = 0;
      int edges = 0;
      const int nx[] = {x - 1, x + 1, x, x};
      const int ny[] = {y, y, y - 1, y + 1};
      for (int k = 0; k < 4; ++k) {
        const bool inside = nx[k] >= 0 && ny[k] >= 0 && nx[k] < n && ny[k] < n;
        if (inside && grid[nx[k]][ny[k]] == 0) {
          ++emptyNeighbours;
        } else if (inside) {
          ++edges;
        }
      }
      if (emptyNeighbours == 0) value -= 4;
      value -= 0.35 * edges;
    }
  }
  return value;
}

// What a hit on the cell does for the level's goals: a goal block whose goal is still open
// collected (a colour block only in its right colour), or an ice layer broken (the last one
// counts for an ice goal; every one brings it nearer).
double GoalValue(const BlockBoard* cell, const GameManager& game) {
  const BlockTarget* action = cell != nullptr ? cell->blockTargetAction : nullptr;
  if (action == nullptr || !cell->GetBlockData()) return 0;
  constexpr double kCollect = 20;
  constexpr double kIceLayer = 9;
  if (const IBlockStatusAction* ice = action->GetStatusAction(); ice && ice->HasBlockStatus()) {
    return game.FindTargetUI(ConstValue::WOOD_OBSTAIN_TARGET_ID) != nullptr ? kIceLayer : 2;
  }
  const Target* goal = action->GetTarget().get();
  if (goal == nullptr || goal->CompleteTarget()) return 0;
  if (cell->GetBlockData()->id == ConstValue::COLOR_TARGET_ID && !action->IsColorCorrect()) {
    return -kCollect / 2;  // a wrong colour wastes the block
  }
  return kCollect;
}

// A timed goal running short of time: lines (score) count for more than a tidy board.
bool ClockRunningShort(const GameManager& game) {
  constexpr int kShortSeconds = 30;
  const LevelData* level = game.GetCurrentLevelData();
  if (game.GetGameMode() == GameMode::CHALLENGE || level == nullptr || level->targets.empty()) {
    return false;
  }
  const auto* timed = dynamic_cast<const ScoreTimeTarget*>(level->targets.front().get());
  return timed != nullptr && timed->timeRemain < kShortSeconds;
}

// The board in play as an occupancy grid, and its cells by their coordinates.
Occupancy GridOf(GameManager& game, std::map<std::pair<int, int>, BlockBoard*>* cells = nullptr) {
  const int n = game.GetCurrentSizeBoard();
  Occupancy grid(static_cast<size_t>(n), std::vector<char>(static_cast<size_t>(n), 2));
  for (BlockBoard* cell : game.GetCurrentBoard()->GetBlocks()) {
    if (cell->x < 0 || cell->y < 0 || cell->x >= n || cell->y >= n) continue;
    grid[cell->x][cell->y] = cell->CanPlace() ? 0 : 1;
    if (cells != nullptr) (*cells)[{cell->x, cell->y}] = cell;
  }
  return grid;
}

// A tray piece that fits nowhere now but would in another of its rotations.
Piece* PieceThatFitsTurned(GameManager& game, PieceManager& tray) {
  const Occupancy grid = GridOf(game);
  for (Piece* piece : tray.GetPiecesInGame()) {
    if (piece == nullptr || piece->CanSeleted) continue;
    for (int r = 0; r < piece->TotalPieceCanRotation(); ++r) {
      if (r != piece->GetCurrentRotation() && FitsAnywhere(grid, OffsetsOf(*piece, r))) {
        return piece;
      }
    }
  }
  return nullptr;
}

}  // namespace

AutoPlayer::Plan AutoPlayer::ChoosePlacement() const {
  Plan best;
  GameManager* game = GameManager::Instance();
  PieceManager* tray = PieceManager::Instance();
  if (game == nullptr || tray == nullptr || game->GetCurrentBoard() == nullptr) return best;
  const int n = game->GetCurrentSizeBoard();
  std::map<std::pair<int, int>, BlockBoard*> cells;
  const Occupancy grid = GridOf(*game, &cells);
  std::vector<std::vector<Offset>> shapes(PieceManager::kSlots);
  for (int slot = 0; slot < PieceManager::kSlots; ++slot) {
    if (Piece* piece = tray->GetPiecesInGame()[slot]) shapes[slot] = OffsetsOf(*piece);
  }
  const double lineWeight = ClockRunningShort(*game) ? 24.0 : 12.0;
  // In the tutorial only the step's cells take the piece, and between steps nothing does.
  const TutorialManager* tutorial =
      game->TutorialMode() ? TutorialManager::InstanceIfExists() : nullptr;
  if (tutorial != nullptr && (tutorial->NextTutorial() || !tutorial->CurrentTutorialBoardData())) {
    return best;
  }
  std::vector<BlockBoard*> landing;
  std::vector<std::pair<int, int>> cleared;
  bool found = false;
  for (int slot = 0; slot < PieceManager::kSlots; ++slot) {
    Piece* piece = tray->GetPiecesInGame()[slot];
    if (piece == nullptr || !piece->CanSeleted || shapes[slot].empty()) continue;
    for (int ax = -4; ax < n; ++ax) {
      for (int ay = -4; ay < n; ++ay) {
        if (!Fits(grid, shapes[slot], ax, ay)) continue;
        if (tutorial != nullptr) {
          landing.clear();
          for (const Offset& o : shapes[slot])
            landing.push_back(cells[{ax + o.dx, ay + o.dy}]);
          if (!tutorial->CanPlacePiece(landing)) continue;
        }
        Occupancy after = grid;
        const int lines = PlaceAndClear(after, shapes[slot], ax, ay, &cleared);
        double value = lineWeight * lines + (lines > 1 ? 6.0 * lines : 0.0) + Openness(after);
        for (const auto& [cx, cy] : cleared)
          value += GoalValue(cells[{cx, cy}], *game);
        for (int other = 0; other < PieceManager::kSlots; ++other) {
          if (other != slot && !shapes[other].empty() && !FitsAnywhere(after, shapes[other])) {
            value -= 25;  // this placement would strand another piece of the tray
          }
        }
        if (found && value <= best.value) continue;
        found = true;
        best.slot = slot;
        best.value = value;
        best.cells.clear();
        for (const Offset& o : shapes[slot])
          best.cells.push_back(cells[{ax + o.dx, ay + o.dy}]);
      }
    }
  }
  return best;
}

void AutoPlayer::EndTry() {
  // A placed piece leaves the tray at once; one that flew back is still there.
  const bool placed = !piece_->gameObject().activeSelf();
  if (placed) {
    ++placements_;
    failedTries_ = 0;
  } else {
    ++failedTries_;
  }
  piece_ = nullptr;
  quietFrames_ = 0;
  phase_ = Phase::Waiting;
}

bool AutoPlayer::ReadyForMove() const {
  GameManager* game = GameManager::Instance();
  PlayingManager* playing = PlayingManager::Instance();
  PieceManager* tray = PieceManager::Instance();
  if (game == nullptr || playing == nullptr || tray == nullptr) return false;
  if (game->IsGameOver() || !playing->CanClickPiece || playing->IsDrag) return false;
  if (game->GetCurrentBoard() == nullptr) return false;
  // A line still waiting to vanish shows its highlight.
  for (BlockBoard* cell : game->GetCurrentBoard()->GetBlocks()) {
    if (cell->blockHightLight != nullptr && cell->blockHightLight->gameObject().activeSelf()) {
      return false;
    }
  }
  // The tray's pieces rest at their place in their slots.
  bool any = false;
  for (Piece* piece : tray->GetPiecesInGame()) {
    if (piece == nullptr) continue;
    any = true;
    const Vector3 at = piece->transform().localPosition();
    const Vector3 rest = piece->startPosition + piece->GetRange();
    if (Vector3::Distance(at, rest) > 1e-3f) return false;
    if (std::fabs(piece->transform().localScale().x - piece->originScale) > 1e-3f) return false;
  }
  return any;
}

bool AutoPlayer::GaveUp() const {
  return failedTries_ >= kMaxFailedTries;
}

Vector3 AutoPlayer::PointerTarget() const {
  // Where the pointer must be for the first block to sit on its cell: the held piece floats
  // above the pointer, and its blocks keep their offsets from the piece.
  const Vector3 cell = plan_.cells.front()->transform().position();
  const Vector3 block = piece_->GetBlockObjs().front()->transform().position();
  const Vector3 piece = piece_->transform().position();
  const Vector3 target = cell - (block - piece) - Vector3(0, Piece::kSelectLift, 0);
  return {target.x, target.y, 0};
}

PlatformEvent AutoPlayer::PointerAt(PlatformEvent::Type type, Vector3 world) const {
  Camera* camera = Camera::main();
  const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
  return {type, screen.x, static_cast<float>(engine_.screenHeight()) - screen.y};
}

Button* AutoPlayer::PopupChoice() const {
  PopupManager* popups = PopupManager::InstanceIfExists();
  if (popups == nullptr || popups->PopupOpen.empty()) return nullptr;
  const std::string& top = popups->PopupOpen.back();
  Popup* popup = popups->GetPopupById(top);
  if (top == PopupIds::OUT_OF_MOVE) {
    auto* offer = dynamic_cast<OutOfMovePopup*>(popup);
    GameManager* game = GameManager::Instance();
    if (offer == nullptr || game == nullptr) return nullptr;
    const bool canPay = game->GetDataInGame().gold >= game->GOLD_BUY_OUT_OF_MOVES;
    return canPay ? offer->goldButton : offer->refuseButton;
  }
  if (top == PopupIds::WIN) {
    auto* win = dynamic_cast<WinPopup*>(popup);
    return win != nullptr ? win->claimButton : nullptr;
  }
  return nullptr;
}

Button* AutoPlayer::CalendarChoice() const {
  if (calendarPlayed_ || !ScreenManager::Exists()) return nullptr;
  ScreenManager& screens = *ScreenManager::Instance();
  auto* calendar = dynamic_cast<CalendarScreen*>(screens.currentScreen);
  if (calendar == nullptr || !calendar->PlayControlVisible()) return nullptr;
  return calendar->buttonPlay->GetComponent<Button>();
}

Button* AutoPlayer::BoosterChoice() const {
  GameManager* game = GameManager::Instance();
  BoosterManager* boosters = BoosterManager::InstanceIfExists();
  PieceManager* tray = PieceManager::Instance();
  if (game == nullptr || boosters == nullptr || tray == nullptr) return nullptr;
  if (game->GetGameMode() != GameMode::LEVEL || !boosters->CanSell()) return nullptr;
  const int gold = game->GetDataInGame().gold;
  auto affordable = [&](int id) -> Button* {
    const size_t i = static_cast<size_t>(id);
    if (i >= boosters->buttonsBooster.size() || i >= boosters->hintInfors.size()) return nullptr;
    return gold >= boosters->hintInfors[i].goldBuy ? boosters->buttonsBooster[i] : nullptr;
  };
  if (PieceThatFitsTurned(*game, *tray) != nullptr) {
    if (Button* rotation = affordable(BoosterManager::kRotation)) return rotation;
  }
  return affordable(BoosterManager::kNewPieces);
}

Vector3 AutoPlayer::ButtonCentre(const Button& button) const {
  Vector3 corners[4];
  RectTransform* rect = button.gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return button.transform().position();
  rect->GetWorldCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

void AutoPlayer::Tap(Vector3 at, PlatformEvents& events) {
  events.push_back(PointerAt(PlatformEvent::Type::PointerMove, at));
  events.push_back(PointerAt(PlatformEvent::Type::PointerDown, at));
  tapAt_ = at;
  phase_ = Phase::Tapping;
}

PieceCursor* AutoPlayer::Cursor() const {
  return engine_.FindObjectOfType<PieceCursor>();
}

bool AutoPlayer::PressWithKeys(Button& button, PlatformEvents& events) {
  if (engine_.focusNavigator().focused() == &button) {
    events.push_back(KeyPress(PlayKey::Confirm));
    keySteps_ = 0;
    return true;
  }
  if (++keySteps_ > kMostKeySteps) {
    // Tab never came to it: the button is not there to press.
    keySteps_ = 0;
    ++failedTries_;
    return false;
  }
  events.push_back(KeyPress(PlayKey::Next));
  return false;
}

bool AutoPlayer::PlanOnceQuiet() {
  if (failedTries_ >= kMaxFailedTries) return false;
  quietFrames_ = ReadyForMove() ? quietFrames_ + 1 : 0;
  if (quietFrames_ < kQuietFrames) return false;
  plan_ = ChoosePlacement();
  return true;
}

bool AutoPlayer::CursorTo(int slot, PlatformEvents& events) {
  // Tab past the last button gives the keys back to the cursor.
  if (engine_.focusNavigator().focused() != nullptr) {
    events.push_back(KeyPress(PlayKey::Next));
    return false;
  }
  PieceCursor* cursor = Cursor();
  if (cursor == nullptr || slot < 0) return false;
  if (cursor->slot() == slot) return true;
  events.push_back(KeyPress(cursor->slot() < slot ? PlayKey::Right : PlayKey::Left));
  return false;
}

PlatformEvents AutoPlayer::NextKeyEvents() {
  PlatformEvents events;
  if (phase_ == Phase::Waiting) {
    // A popup on top pauses the board: answer it first.
    if (Button* choice = PopupChoice()) {
      if (++popupFrames_ < kPopupReadFrames) return events;
      if (PressWithKeys(*choice, events)) popupFrames_ = 0;
      return events;
    }
    popupFrames_ = 0;
  }
  PieceCursor* cursor = Cursor();
  PieceManager* tray = PieceManager::Instance();
  if (cursor == nullptr || tray == nullptr) return events;
  switch (phase_) {
    case Phase::Waiting: {
      if (!PlanOnceQuiet()) break;
      if (plan_.slot < 0) {
        // Nothing fits: as with the pointer, turn a piece or buy the booster that helps.
        if (ActiveBooster() == BoosterType::PIECE_ROTATION) {
          Piece* turn = PieceThatFitsTurned(*GameManager::Instance(), *tray);
          if (turn != nullptr && CursorTo(SlotOf(*tray, turn), events)) {
            events.push_back(KeyPress(PlayKey::Rotate));
            quietFrames_ = 0;
          }
        } else if (Button* booster = BoosterChoice()) {
          if (PressWithKeys(*booster, events)) quietFrames_ = 0;
        } else {
          quietFrames_ = 0;
        }
        break;
      }
      // One key a frame until the cursor stands on the piece; the plan is made again each
      // frame and comes out the same on a board at rest.
      if (!CursorTo(plan_.slot, events)) break;
      piece_ = tray->GetPiecesInGame()[static_cast<size_t>(plan_.slot)];
      events.push_back(KeyPress(PlayKey::Confirm));
      phase_ = Phase::Carrying;
      phaseFrames_ = 0;
      keySteps_ = 0;
      break;
    }
    case Phase::Carrying: {
      if (!cursor->Holding()) {
        // The pick-up did not happen.
        ++failedTries_;
        quietFrames_ = 0;
        phase_ = Phase::Waiting;
        break;
      }
      const BlockBoard* target = plan_.cells.front();
      const BlockBoard* at = cursor->cell();
      if (at != nullptr && at != target) {
        if (++keySteps_ > kMostKeySteps) {
          // The cell is out of the cursor's reach: the piece goes back.
          events.push_back({PlatformEvent::Type::Back, 0.0f, 0.0f});
          phase_ = Phase::Released;
          break;
        }
        const Vector3 d = target->transform().position() - at->transform().position();
        const bool across = std::fabs(d.x) >= std::fabs(d.y);
        events.push_back(KeyPress(across ? (d.x > 0 ? PlayKey::Right : PlayKey::Left)
                                         : (d.y > 0 ? PlayKey::Up : PlayKey::Down)));
        phaseFrames_ = 0;
        break;
      }
      if (++phaseFrames_ < kKeyHoldFrames) break;
      events.push_back(KeyPress(PlayKey::Confirm));
      phase_ = Phase::Released;
      break;
    }
    case Phase::Released: {
      EndTry();
      break;
    }
    case Phase::Dragging:
    case Phase::Holding:
    case Phase::Tapping:
      phase_ = Phase::Waiting;  // the pointer's phases
      break;
  }
  return events;
}

PlatformEvents AutoPlayer::NextEvents() {
  if (hand_ == Hand::Keys) return NextKeyEvents();
  PlatformEvents events;
  if (phase_ == Phase::Waiting || phase_ == Phase::Tapping) {
    // A popup on top pauses the board: answer it first.
    Button* choice = PopupChoice();
    if (choice == nullptr) choice = CalendarChoice();
    if (phase_ == Phase::Tapping) {
      events.push_back(PointerAt(PlatformEvent::Type::PointerUp, tapAt_));
      tapping_ = nullptr;
      popupFrames_ = 0;
      phase_ = Phase::Waiting;
      return events;
    }
    if (choice != nullptr) {
      if (++popupFrames_ < kPopupReadFrames) return events;
      Tap(ButtonCentre(*choice), events);
      tapping_ = choice;
      // The calendar's day is played once; after its win the calendar stays as it is.
      if (choice == CalendarChoice()) calendarPlayed_ = true;
      return events;
    }
    popupFrames_ = 0;
  }
  switch (phase_) {
    case Phase::Tapping:
    case Phase::Carrying:
      break;
    case Phase::Waiting: {
      if (!PlanOnceQuiet()) break;
      if (plan_.slot < 0) {
        // Nothing fits: with the rotation booster, turn a piece that fits turned; in a level,
        // buy the booster that makes a move possible; otherwise the game is about to end.
        PieceManager* tray = PieceManager::Instance();
        if (ActiveBooster() == BoosterType::PIECE_ROTATION) {
          if (Piece* turn = PieceThatFitsTurned(*GameManager::Instance(), *tray)) {
            Vector3 at = turn->GetBlockObjs().front()->transform().position();
            Tap({at.x, at.y, 0}, events);
          }
        } else if (Button* booster = BoosterChoice()) {
          Tap(ButtonCentre(*booster), events);
        }
        quietFrames_ = 0;
        break;
      }
      piece_ = PieceManager::Instance()->GetPiecesInGame()[plan_.slot];
      pointer_ = piece_->GetBlockObjs().front()->transform().position();
      pointer_.z = 0;
      events.push_back(PointerAt(PlatformEvent::Type::PointerMove, pointer_));
      events.push_back(PointerAt(PlatformEvent::Type::PointerDown, pointer_));
      pressedAt_ = pointer_;
      farthest_ = 0;
      shortDrag_ = false;
      redragged_ = false;
      phase_ = Phase::Dragging;
      phaseFrames_ = 0;
      break;
    }
    case Phase::Dragging: {
      ++phaseFrames_;
      Vector3 target = PointerTarget();
      if (phaseFrames_ == 1) {
        shortDrag_ = shortDrag_ || Vector3::Distance(pointer_, target) < kShortDrag;
      }
      if (shortDrag_ && phaseFrames_ <= kDragFrames / 2)
        target = target + Vector3(0, kDetourLift, 0);
      const float remaining = static_cast<float>(kDragFrames - phaseFrames_ + 1);
      pointer_ = pointer_ + (target - pointer_) * (1.0f / std::max(remaining, 1.0f));
      farthest_ = std::max(farthest_, Vector3::Distance(pressedAt_, pointer_));
      events.push_back(PointerAt(PlatformEvent::Type::PointerMove, pointer_));
      if (phaseFrames_ >= kDragFrames) {
        phase_ = Phase::Holding;
        phaseFrames_ = 0;
      }
      break;
    }
    case Phase::Holding: {
      ++phaseFrames_;
      pointer_ = PointerTarget();
      events.push_back(PointerAt(PlatformEvent::Type::PointerMove, pointer_));
      if (phaseFrames_ >= kHoldFrames && farthest_ < kEnoughDrag && !redragged_) {
        // The piece grew as it was picked up and its cells came closer than they looked: the
        // drag was too short to count as one. Go up and come down again before letting go.
        shortDrag_ = true;
        redragged_ = true;
        phase_ = Phase::Dragging;
        phaseFrames_ = 0;
      } else if (phaseFrames_ >= kHoldFrames) {
        events.push_back(PointerAt(PlatformEvent::Type::PointerUp, pointer_));
        phase_ = Phase::Released;
        phaseFrames_ = 0;
      }
      break;
    }
    case Phase::Released: {
      EndTry();
      break;
    }
  }
  return events;
}

}  // namespace quadrille
