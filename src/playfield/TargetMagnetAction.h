// The magnet: placed on a line (row or column) that holds another ice-free magnet, it links with
// it and, 0.5 s later, clears every occupied cell of that line in one destruction, both magnets
// included. A magnet freed from ice looks for a partner at once.
#pragma once

#include <vector>

#include "engine/Routine.h"
#include "playfield/BlockTarget.h"

namespace quadrille {

class BlockBoard;
class SpriteRenderer;

class TargetMagnetAction : public BlockTarget {
 public:
  // Magnets on one line that make a link (this one included).
  static constexpr int numberConnectMagnet = 2;
  // The link shows this long before its line is cleared.
  static constexpr float kLinkDelay = 0.5f;
  // A magnet freed from ice looks for a partner this much later.
  static constexpr float kFreedLinkDelay = 0.1f;

  SpriteRenderer* icon = nullptr;
  int countMagnet = 0;
  std::vector<BlockBoard*> blockBoardsX;
  std::vector<BlockBoard*> blockBoardsY;
  BlockBoard* blockMagnetOtherX = nullptr;
  BlockBoard* blockMagnetOtherY = nullptr;

  void UpdatePlaceBlock() override;
  void UpdateStatusRemove() override;
  // Looks along both lines of the magnet and starts a link on each that has a partner.
  void UpdateMagnetBlock();
  void CheckMagnetX();
  void CheckMagnetY();
  Routine DestroyMagnetBlock(BlockBoard* blockOther, std::vector<BlockBoard*> blockBoards);

 private:
  void CountCell(BlockBoard* cell, std::vector<BlockBoard*>& line, BlockBoard*& other);
};

}  // namespace quadrille
