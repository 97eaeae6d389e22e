// The catalogue of tray pieces: one template per piece shape, in catalogue order, under
// piecesContainer. The challenge draws from every piece, the other games from those not reserved
// for the challenge; a PieceData's pieceID indexes the full list.
#pragma once

#include <vector>

#include "core/SingletonComponent.h"
#include "levels/PieceCounts.h"

namespace quadrille {

class Piece;
class Transform;

class PieceCatalogue : public SingletonComponent<PieceCatalogue>, public IPieceCounts {
 public:
  // Holds one child per catalogue piece, in catalogue order.
  Transform* piecesContainer = nullptr;
  // Scale given to every catalogue piece.
  float scalePiece = 0.6f;
  std::vector<Piece*> allPieces;
  std::vector<Piece*> piecesNormal;  // the pieces not reserved for the challenge

  // Every piece in the challenge, the others elsewhere.
  const std::vector<Piece*>& GetPieces() const;
  // The full catalogue; a PieceData's pieceID indexes it.
  const std::vector<Piece*>& GetAllPieces() const { return allPieces; }
  // Rebuilds allPieces and piecesNormal from piecesContainer's children (done when created).
  void RegisterPieces();

  int DrawablePieceCount() const override { return static_cast<int>(GetPieces().size()); }
  int KnownPieceCount() const override { return static_cast<int>(allPieces.size()); }

 protected:
  void Awake() override;
};

}  // namespace quadrille
