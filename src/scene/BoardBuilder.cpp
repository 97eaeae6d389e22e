#include "scene/BoardBuilder.h"

#include <string>

#include "core/ConstValue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "levels/LevelData.h"
#include "playfield/BlockBoard.h"
#include "playfield/BoardContainer.h"
#include "playfield/TargetWoodObstainAction.h"
#include "scene/BlockActionSlots.h"

// Geometry. One world unit is one cell sprite; every board sits at scale 1 with neighbouring
// cells exactly one cell pitch (BoardGeometry::kCellPitch) apart along world x and along world y,
// its centre at world (0, 1.2). Grid y runs along world x and grid x along world y: cell (x, y)
// sits at board-local (y - (n-1)/2, x - (n-1)/2) * pitch.
//
// The hexagonal board is played as a full 9 x 9 grid: lines are rows and columns of the grid and
// a full line needs all n entries, so leaving cells out would make lines impossible to complete.
// Its look comes from the hexagonal cell pictures and from shifting every other row (odd grid x)
// along world x by a quarter pitch against the even rows (half of that each way, so the board
// stays centred). A piece that fits then has each block within 0.26 of its cell, well inside the
// 0.5 that the fit test and the drag allow.
//
// Drawing orders: the empty slot 4, the block 8 (the tutorial multiplies both and divides them
// back, which stays exact for these values), the highlight and special-block icons 9, ice 10,
// the game-over shade 11.

namespace quadrille {
namespace {

constexpr int kEmptyOrder = 4;
constexpr int kBlockOrder = 8;
constexpr int kHighlightOrder = 9;
constexpr int kBoardIconOrder = 9;
constexpr int kIceOrder = 10;
constexpr int kFadeOrder = 11;
constexpr float kHexSpriteHeightScale = BoardGeometry::kHexSpriteHeightScale;

SpriteRenderer& AddSprite(const std::string& name, Transform& parent, const std::string& sprite,
                          int order, bool active, bool hexagonal) {
  GameObject& object = GameObject::Create(name, &parent);
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = Resources::GetSprite(sprite);
  renderer.sortingOrder = order;
  if (hexagonal) object.transform().SetLocalScale({1.0f, kHexSpriteHeightScale, 1.0f});
  object.SetActive(active);
  return renderer;
}

const char* TypeName(BoardType type) {
  switch (type) {
    case BoardType::Classic_8x8:
      return "Board_Classic_8x8";
    case BoardType::Classic_10x10:
      return "Board_Classic_10x10";
    case BoardType::Hexa:
      return "Board_Hexa";
  }
  return "Board";
}

BlockBoard& BuildCell(Transform& board, int k, int n, bool hexagonal) {
  const int x = k / n;
  const int y = k % n;
  const float half = 0.5f * static_cast<float>(n - 1);
  Vector3 position{(static_cast<float>(y) - half) * BoardGeometry::kCellPitch,
                   (static_cast<float>(x) - half) * BoardGeometry::kCellPitch, 0.0f};
  if (hexagonal) position.x += (x % 2 == 1 ? 0.5f : -0.5f) * BoardBuilder::kHexRowShift;

  GameObject& object =
      GameObject::Create("Cell_" + std::to_string(x) + "_" + std::to_string(y), &board);
  object.transform().SetLocalPosition(position);
  BlockBoard& cell = object.AddComponent<BlockBoard>();
  cell.blockIndex = k;
  cell.x = x;
  cell.y = y;
  cell.hexagonalLook = hexagonal;

  // The empty slot is the cell's own renderer; it is squeezed with the cell's pictures, not
  // through the cell's scale, so the cell's children keep one unit per cell.
  SpriteRenderer& empty = object.AddComponent<SpriteRenderer>();
  empty.sprite = Resources::GetSprite(hexagonal ? "cell_hex_empty" : "cell_empty");
  empty.sortingOrder = kEmptyOrder;
  if (hexagonal) {
    empty.SetDrawMode(SpriteRenderer::DrawMode::Sliced);
    if (empty.sprite != nullptr) empty.size = {1.0f, BoardGeometry::kCellPitch};
  }
  cell.blockEmpty = &empty;

  // Everything that moves with the highlight hangs under the first child.
  GameObject& point = GameObject::Create("HighLightPoint", &object.transform());
  cell.highLightPoint = &point.transform();
  cell.block = &AddSprite("Block", point.transform(), hexagonal ? "block_hex_blue" : "block_blue",
                          kBlockOrder, false, hexagonal);
  cell.blockHightLight = &AddSprite("HighLight", point.transform(),
                                    hexagonal ? "cell_hex_highlight" : "cell_highlight",
                                    kHighlightOrder, false, hexagonal);
  const char* icons[] = {"block_star", "block_magnet", "block_color"};
  const char* slots[] = {"StarAction", "MagnetAction", "ColorAction"};
  for (int slot = 0; slot < 3; ++slot) {
    SpriteRenderer& look =
        AddSprite(slots[slot], point.transform(), icons[slot], kBoardIconOrder, false, false);
    BlockActionSlots::Add(look, slot, kBoardIconOrder + 2);
    cell.targetsActionObj.push_back(&look.gameObject());
  }
  GameObject& status = GameObject::Create("StatusAction", &point.transform());
  status.AddComponent<TargetWoodObstainAction>();
  status.SetActive(false);
  cell.targetsActionObj.push_back(&status);
  cell.statusObjs.push_back(
      &AddSprite("IceHalf", point.transform(), "ice_half", kIceOrder, false, false).gameObject());
  cell.statusObjs.push_back(
      &AddSprite("IceFull", point.transform(), "ice_full", kIceOrder, false, false).gameObject());

  cell.fadeObj = &AddSprite("Fade", object.transform(), hexagonal ? "cell_hex_fade" : "cell_fade",
                            kFadeOrder, false, hexagonal)
                      .gameObject();
  return cell;
}

}  // namespace

int BoardBuilder::GridSize(BoardType type) {
  return LevelData::GridSize(type);
}

float BoardBuilder::ReferenceBlockScale(BoardType type) {
  return type == BoardType::Classic_10x10 ? BoardGeometry::kLargeBoardBlockScale
                                          : BoardGeometry::kSmallBoardBlockScale;
}

BoardContainer& BoardBuilder::Build(BoardType type, Transform* parent) {
  Engine::ConstructionScope scope(Engine::Current());
  const int n = GridSize(type);
  const bool hexagonal = type == BoardType::Hexa;

  GameObject& object = GameObject::Create(TypeName(type), parent);
  object.transform().SetPosition(kBoardCentre);
  BoardContainer& board = object.AddComponent<BoardContainer>();
  board.width = n;
  board.height = n;
  if (hexagonal) {
    board.oddRowShift = BoardGeometry::kHexRowShift;
    board.hexagonalLook = true;
  }

  GameObject& point = GameObject::Create("PlaceBlockPoint", &object.transform());
  board.placeBlockPoint = &point.transform();
  GameObject& reference = GameObject::Create("ReferenceBlock", &object.transform());
  const float scale = ReferenceBlockScale(type);
  reference.transform().SetLocalScale({scale, scale, scale});
  board.referenceBlock = &reference;
  // The measured value, known before the first measuring has run.
  board.blockScale = scale;

  for (int k = 0; k < n * n; ++k) {
    BlockBoard& cell = BuildCell(object.transform(), k, n, hexagonal);
    board.allBlocksInBoard.push_back(&cell);
    board.blocks.push_back(&cell);
  }
  object.SetActive(false);
  return board;
}

}  // namespace quadrille
