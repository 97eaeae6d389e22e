/*
 * Builds the two template lists from the container's children and picks one by the played mode, so
 * the answer of GetPieces changes with the mode; without a game host it is the list for ordinary
 * play.
 */
#include "playfield/PieceCatalogue.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "playfield/Piece.h"
#include "playfield/PlayFieldHost.h"

namespace quadrille {

void PieceCatalogue::Awake() {
  RegisterPieces();
}

void PieceCatalogue::RegisterPieces() {
  allPieces.clear();
  piecesNormal.clear();
  if (piecesContainer == nullptr) return;
  for (Transform* child : piecesContainer->children()) {
    Piece* piece = child->gameObject().GetComponent<Piece>();
    // A child without a Piece takes no index in allPieces.
    if (piece == nullptr) continue;
    child->SetLocalScale({scalePiece, scalePiece, scalePiece});
    if (!piece->IsChallengeMode()) piecesNormal.push_back(piece);
    allPieces.push_back(piece);
  }
}

const std::vector<Piece*>& PieceCatalogue::GetPieces() const {
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  return game != nullptr && game->PlayedMode() == GameMode::CHALLENGE ? allPieces : piecesNormal;
}

}  // namespace quadrille
