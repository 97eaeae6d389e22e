// The window may change size at any moment: in the middle of a drag, of a line clear, of a
// popup's opening, down to a sliver or to nothing at all. Play goes on through the real frame
// step and the move in progress finishes as it would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "gameflow/GameManager.h"
#include "gameflow/GameSceneFixture.h"
#include "playfield/BlockBoard.h"
#include "playfield/BlockObj.h"
#include "playfield/BoardContainer.h"
#include "playfield/BoardGeometry.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "scene/LayoutProbe.h"
#include "scene/PlayFieldLayout.h"
#include "support/FakeRenderBackend.h"
#include "ui/Popup.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"

namespace quadrille::testing {
namespace {

PlatformEvents Resize(int width, int height) {
  return {{PlatformEvent::Type::Resized, static_cast<float>(width), static_cast<float>(height)}};
}

// A challenge with its tray full, and a move prepared for the first tray piece: the cells it
// will cover near the board's middle, and the rest of the row through its first block filled,
// so the move clears that row.
class ResizeDuringPlay : public ::testing::Test {
 protected:
  GameScene scene;
  Piece* piece = nullptr;
  std::vector<BlockBoard*> landing;
  std::vector<BlockBoard*> row;
  Vector3 pointer;  // where the pointer is held, in world units at the time it was sent

  void SetUp() override {
    scene.StoreReturningPlayer();
    scene.screenWidth = 1080;
    scene.screenHeight = 1920;
    scene.Build("challenge");
    scene.StepSeconds(1.0f);
    piece = PieceManager::Instance()->GetPiecesInGame()[0];
    ASSERT_NE(piece, nullptr);
    BoardContainer& board = *scene.game().GetCurrentBoard();
    const std::vector<BlockObj*>& blocks = piece->GetBlockObjs();
    for (const BlockObj* block : blocks) {
      const Vector3 d = block->transform().localPosition() - blocks[0]->transform().localPosition();
      const int dx = static_cast<int>(std::lround(d.y / BoardGeometry::kPieceBlockPitch));
      const int dy = static_cast<int>(std::lround(d.x / BoardGeometry::kPieceBlockPitch));
      landing.push_back(&Cell(board, 4 + dx, 4 + dy));
    }
    for (BlockBoard* cell : board.GetBlocks()) {
      if (cell->x != landing[0]->x) continue;
      row.push_back(cell);
      const bool covered = std::find(landing.begin(), landing.end(), cell) != landing.end();
      if (!covered) cell->Setup(std::make_shared<BlockData>(0));
    }
  }

  static BlockBoard& Cell(BoardContainer& board, int x, int y) {
    for (BlockBoard* cell : board.GetBlocks()) {
      if (cell->x == x && cell->y == y) return *cell;
    }
    ADD_FAILURE() << "no cell " << x << "," << y;
    return *board.GetBlocks().front();
  }

  // A pointer event at a world point, in the platform's pixels.
  PlatformEvents At(PlatformEvent::Type type, Vector3 world) {
    pointer = world;
    const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
    return {{type, screen.x, static_cast<float>(scene.engine->screenHeight()) - screen.y}};
  }
  // Where the pointer must be for block 0 to lie over its landing cell, as the board lies now.
  Vector3 Target() const {
    const Vector3 lift =
        piece->GetBlockObjs()[0]->transform().position() - piece->transform().position();
    return landing[0]->transform().position() - lift - Vector3(0, Piece::kSelectLift, 0);
  }
  // How far the held piece reaches above its origin: half a block over its highest block.
  float TopReach() const {
    float top = -1e9f;
    for (const BlockObj* block : piece->GetBlockObjs())
      top = std::max(top, block->transform().localPosition().y);
    return (top + 0.5f * BoardGeometry::kPieceBlockPitch) * piece->transform().localScale().y;
  }
  void DragTo(Vector3 to, int frames) {
    const Vector3 from = pointer;
    for (int i = 1; i <= frames; ++i) {
      scene.Frame(At(PlatformEvent::Type::PointerMove,
                     Vector3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))));
    }
  }
  void PickUp() {
    scene.Frame(
        At(PlatformEvent::Type::PointerDown, piece->GetBlockObjs()[0]->transform().position()));
    ASSERT_EQ(PlayingManager::Instance()->selectedPiece, piece);
    scene.StepFrames(8);
  }
  void Drop() { scene.Frame(At(PlatformEvent::Type::PointerUp, pointer)); }
  int Filled(const std::vector<BlockBoard*>& cells) const {
    int n = 0;
    for (const BlockBoard* cell : cells)
      n += cell->CanDestroy() ? 0 : 1;
    return n;
  }
};

// Turned to landscape halfway through a drag (the tray moves beside the board, the camera
// zooms): the piece stays held under the finger, and the drag, finished over the board as it now
// lies, places it and clears the row.
TEST_F(ResizeDuringPlay, DragGoesOnThroughAResizeAndPlacesThePiece) {
  const int scoreBefore = scene.game().GetCurrentScore();
  PickUp();
  DragTo(Vector3::Lerp(pointer, Target(), 0.5f), 6);
  const Vector3 screenPointer = Camera::main()->WorldToScreenPoint(pointer);
  const Vector3 boardBefore = scene.game().GetCurrentBoard()->transform().position();
  const Vector3 slotBefore = PieceManager::Instance()->pointsPlaceBlock[0]->position();
  scene.Frame(Resize(1200, 600));
  scene.StepFrames(2);
  EXPECT_GT(Vector3::Distance(scene.game().GetCurrentBoard()->transform().position(), boardBefore),
            1.0f)
      << "the board moved aside for the tray";
  EXPECT_GT(
      Vector3::Distance(PieceManager::Instance()->pointsPlaceBlock[0]->position(), slotBefore),
      1.0f);
  ASSERT_EQ(PlayingManager::Instance()->selectedPiece, piece) << "the piece is still held";
  ASSERT_TRUE(piece->isUpdate);
  // Under the same pixel, wherever the world now shows there.
  const Vector3 under = Camera::main()->ScreenToWorldPoint({screenPointer.x, screenPointer.y, 0});
  EXPECT_NEAR(piece->transform().position().x, under.x, 1e-3f);
  // Lifted above it, as far as the top of the now lower view lets it go.
  const float viewTop = std::max(Camera::main()->ScreenToWorldPoint({0, 0, 0}).y,
                                 Camera::main()->ScreenToWorldPoint({0, 600, 0}).y) -
                        Piece::kScreenMargin;
  EXPECT_NEAR(piece->transform().position().y,
              std::min(under.y + Piece::kSelectLift, viewTop - TopReach()), 1e-3f);

  pointer = {under.x, under.y, 0};
  DragTo(Target(), 10);
  EXPECT_TRUE(piece->CanPlacePiece);
  Drop();
  EXPECT_FALSE(piece->gameObject().activeSelf()) << "placed";
  ASSERT_TRUE(scene.RunUntil([&] { return scene.game().GetMovesSettled() == 1; }, 300));
  EXPECT_EQ(Filled(row), 0) << "the row is cleared";
  EXPECT_EQ(scene.game().GetCurrentScore(),
            scoreBefore + static_cast<int>(landing.size()) + static_cast<int>(row.size()));
  for (const Piece* next : PieceManager::Instance()->GetPiecesInGame())
    ASSERT_NE(next, nullptr) << "the tray refills";
}

// Resized again and again while the row goes cell by cell, down to an empty output and back:
// the clear runs to its end and the move settles once.
TEST_F(ResizeDuringPlay, LineClearRunsToItsEndThroughResizes) {
  const int scoreBefore = scene.game().GetCurrentScore();
  PickUp();
  DragTo(Target(), 12);
  Drop();
  ASSERT_TRUE(scene.RunUntil([&] { return Filled(row) < static_cast<int>(row.size()); }, 60))
      << "the clear begins";
  const int during = Filled(row);
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{800, 800}, {0, 0}, {1080, 2400}}) {
    scene.Frame(Resize(w, h));
  }
  EXPECT_LT(Filled(row), during) << "the clear goes on";
  EXPECT_GT(Filled(row), 0) << "resized in the middle of it";
  ASSERT_TRUE(scene.RunUntil([&] { return scene.game().GetMovesSettled() == 1; }, 300));
  EXPECT_EQ(Filled(row), 0);
  EXPECT_EQ(PlayingManager::Instance()->TotalLineDestroy(), 1);
  EXPECT_EQ(scene.game().GetCurrentScore(),
            scoreBefore + static_cast<int>(landing.size()) + static_cast<int>(row.size()));
  scene.StepSeconds(1.0f);
  EXPECT_EQ(scene.game().GetMovesSettled(), 1);
  EXPECT_EQ(scene.engine->screenWidth(), 1080);
  EXPECT_EQ(scene.engine->screenHeight(), 2400);
}

// The board in play hears of the change and measures its block scale again 0.04 s later; the
// boards not in play wait until they are.
TEST(ResizeBoard, BoardInPlayMeasuresItsBlockScaleAgain) {
  GameScene scene;
  scene.StoreReturningPlayer();
  scene.Start("challenge");
  BoardContainer& board = *scene.game().GetCurrentBoard();
  const float measured = board.GetBlockScale();
  board.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  scene.Frame(Resize(1200, 600));
  EXPECT_FLOAT_EQ(board.GetBlockScale(), measured);
  scene.StepSeconds(0.05f);
  EXPECT_FLOAT_EQ(board.GetBlockScale(), measured * 0.5f);
}

// The targets popup of a level is opening when the window turns to landscape: it opens fully,
// on the screen, and closes on its time as before.
TEST(ResizeDuringPopup, OpeningPopupFinishesOnTheNewScreen) {
  GameScene scene;
  scene.StoreReturningPlayer();
  scene.Start("level:1");
  Popup* targets = PopupManager::Instance()->GetPopupById(PopupIds::TARGETS);
  ASSERT_NE(targets, nullptr);
  ASSERT_TRUE(targets->isPlayingAnimation);
  scene.Frame(Resize(1280, 720));
  scene.StepSeconds(0.5f);
  EXPECT_TRUE(GameScene::IsOpen(PopupIds::TARGETS));
  EXPECT_FALSE(targets->isPlayingAnimation);
  const ScreenBox panel = RectBox(*targets->animContainer, *Camera::main());
  EXPECT_TRUE(panel.Inside(1280, 720)) << panel;
  ASSERT_TRUE(scene.RunUntil([&] { return !GameScene::IsOpen(PopupIds::TARGETS); }, 120));
  EXPECT_TRUE(scene.RunUntil([&] { return scene.game().Playing(); }, 120));
}

// A sliver of a window and a hidden tab: frames go on without a fault and with finite
// placements; at 0 x 0 nothing is drawn, and drawing resumes when the output comes back.
TEST(ResizeToNothing, TinyAndEmptyOutputsKeepTheGameSound) {
  FakeRenderBackend renderer(64, 64);
  GameScene scene;
  scene.StoreReturningPlayer();
  scene.renderer = &renderer;
  scene.Build("challenge");
  Engine& engine = *scene.engine;
  const auto step = [&](int frames, const PlatformEvents& events = {}) {
    engine.Frame(GameScene::kFrame, events, true);
    for (int i = 1; i < frames; ++i)
      engine.Frame(GameScene::kFrame, {}, true);
  };
  const auto finite = [&] {
    const Camera& camera = *Camera::main();
    const Vector3 board = scene.game().GetCurrentBoard()->transform().position();
    return std::isfinite(camera.orthographicSize) && camera.orthographicSize > 0 &&
           std::isfinite(camera.transform().position().y) && std::isfinite(board.x) &&
           std::isfinite(board.y);
  };
  step(60);
  EXPECT_GT(renderer.renderCount, 0);
  EXPECT_TRUE(finite());
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{120, 64}, {64, 199}, {199, 199}}) {
    renderer.SetOutputSize(w, h);
    step(10, Resize(w, h));
    EXPECT_TRUE(finite()) << w << "x" << h;
    EXPECT_EQ(renderer.lastRendered.width, w);
  }

  renderer.SetOutputSize(0, 0);
  const int drawn = renderer.renderCount;
  step(30, Resize(0, 0));
  EXPECT_EQ(renderer.renderCount, drawn) << "nothing is drawn into no pixels";
  EXPECT_EQ(engine.screenWidth(), 199) << "the last layout stays";
  EXPECT_TRUE(finite());
  EXPECT_TRUE(engine.BuildDrawList().commands.empty());

  renderer.SetOutputSize(540, 960);
  step(5, Resize(540, 960));
  EXPECT_GT(renderer.renderCount, drawn);
  EXPECT_FALSE(renderer.lastRendered.commands.empty());
  EXPECT_TRUE(finite());
}

}  // namespace
}  // namespace quadrille::testing
