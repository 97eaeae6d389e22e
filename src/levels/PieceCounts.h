// How many tray pieces there are, which is all a level record needs to know of the piece
// catalogue: how many a fresh tray draws from (the game in play decides which pieces may come),
// and how many a saved tray's piece ids may name. The play field's piece catalogue implements it.
#pragma once

namespace quadrille {

class IPieceCounts {
 public:
  virtual ~IPieceCounts() = default;

  // The scene's piece catalogue, or null.
  static IPieceCounts* Find();

  virtual int DrawablePieceCount() const = 0;
  virtual int KnownPieceCount() const = 0;
};

}  // namespace quadrille
