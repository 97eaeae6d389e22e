// Builds the tray and the input of the play field: the PieceManager object with its three slots
// below the board and the entry point of the challenge queue, and the PlayingManager object with
// its board links and its out-of-moves notice. Make the tray before the playing manager, so the
// tray hears each level start first.
#pragma once

namespace quadrille {

class BoardContainer;
class PieceManager;
class PlayingManager;

class TrayBuilder {
 public:
  // The slots sit in a row below the board (whose centre is at world y 1.2 and whose 10 x 10
  // grid ends near y -3.9), far enough apart for the longest piece.
  static constexpr float kTrayY = -6.3f;
  static constexpr float kSlotSpacing = 3.6f;
  // Half the longest piece (five blocks in a line at the tray scale), from its slot's centre.
  static constexpr float kSlotReach = 1.5f;
  // The challenge's next piece starts off the right edge of a 9:16 view (half-width 5.625)
  // and slides into the last slot.
  static constexpr float kNextPieceX = 7.5f;
  // A piece's blocks are BoardGeometry::kPieceBlockPitch (about 1.33) local units apart and each
  // looks BoardGeometry::kPieceBlockSpriteScale (about 1.30) local units wide. At 0.45 a tray
  // block is about 0.58 world units, some 60 % of a board cell, and the five-block line is 3.0
  // units long, inside the 3.6 between slots. The piece catalogue's ranges, which centre each
  // piece in its slot, are written for this scale (its "trayScale").
  static constexpr float kTrayPieceScale = 0.45f;
  // The notice shown when a piece that fits nowhere is touched: a strip between the board and
  // the tray (clear of the banner at the bottom), shown this long each time.
  static constexpr float kNoticeY = -4.45f;
  static constexpr float kNoticeSeconds = 1.5f;

  static PieceManager& BuildPieceManager();
  static PlayingManager& BuildPlayingManager(BoardContainer* boardClassic8x8,
                                             BoardContainer* boardClassic10x10);
};

}  // namespace quadrille
