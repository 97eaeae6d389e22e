// The play field's geometry in world units (one world unit is one cell sprite): how far apart the
// board's cells sit, and the scales at which a piece's blocks land on them. The boards, the
// pieces, the tray, the built-in player and the art's contact sheet all take them from here.
#pragma once

namespace quadrille {

struct BoardGeometry {
  // Neighbouring cells are this far apart along world x and along world y; it is also the fit
  // test's anchor shift.
  static constexpr float kCellPitch = 1.025f;
  // The uniform scale of a piece's hidden clone, which the fit test moves over the board. At it
  // the piece's blocks sit one cell pitch apart.
  static constexpr float kCloneScale = 0.77f;
  // On boards other than 10 x 10 a held piece takes this share of the board's block scale.
  static constexpr float kSmallBoardHeldShare = 0.85f;

  // Blocks of a piece sit this many piece units apart, so that at the clone scale they land one
  // cell pitch apart.
  static constexpr float kPieceBlockPitch = kCellPitch / kCloneScale;
  // A piece block's sprites are scaled by this, so that at the clone scale a block is one cell
  // sprite wide.
  static constexpr float kPieceBlockSpriteScale = 1.0f / kCloneScale;
  // The board's block scale (its reference block) on the 10 x 10 board and on the smaller ones:
  // a held piece takes the whole of it, or the small board's share, and either way comes out at
  // the clone scale.
  static constexpr float kLargeBoardBlockScale = kCloneScale;
  static constexpr float kSmallBoardBlockScale = kCloneScale / kSmallBoardHeldShare;

  // The hexagonal board's odd rows (odd grid x) sit this much further along world x than its even
  // rows: a quarter pitch, so that a piece that fits still has each block within 0.26 of its
  // cell when drawn square, well inside the match distance.
  static constexpr float kHexRowShift = kCellPitch * 0.25f;
  // The hexagonal pictures are taller than wide (128 x 148 pixels); squeezed along y by this to
  // the row pitch, the points of one row meet those of the next instead of covering its cells.
  static constexpr float kHexSpriteHeightScale = kCellPitch * 128.0f / 148.0f;
};

}  // namespace quadrille
