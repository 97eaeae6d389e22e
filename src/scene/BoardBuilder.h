// Builds the boards of the scene (8 x 8, 10 x 10, hexagonal 9 x 9): every cell a scene object
// with its images, highlight point, action slots and status visuals, laid out by the cell
// layout rule, and each board's reference block.
#pragma once

#include "core/BoardType.h"
#include "engine/Vector3.h"
#include "playfield/BoardGeometry.h"

namespace quadrille {

class BoardContainer;
class Transform;

class BoardBuilder {
 public:
  // Odd rows of the hexagonal board are shifted along world x by a quarter pitch.
  static constexpr float kHexRowShift = BoardGeometry::kHexRowShift;
  // Where every board's centre sits in the world.
  static constexpr Vector3 kBoardCentre{0.0f, 1.2f, 0.0f};

  // A board of the type under parent (at the board centre), inactive until a game picks it.
  static BoardContainer& Build(BoardType type, Transform* parent = nullptr);
  // Cells per side of the type's grid.
  static int GridSize(BoardType type);
  // The reference block's scale: a held piece's blocks land on the cells at exactly this.
  static float ReferenceBlockScale(BoardType type);
};

}  // namespace quadrille
