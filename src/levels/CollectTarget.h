// Collect a number of blocks of one kind (10000: blocks freed from ice).
#pragma once

#include "engine/JsonRecord.h"
#include "levels/Target.h"

namespace quadrille {

class CollectTarget : public Target {
 public:
  int collectID = 0;
  int numComplete = 0;                   // how many are still to collect
  int numCollectOnBoard = 0;             // carried in the text, not read by the game
  int numCollectOnPiece = 0;             // how many are still to arrive on tray pieces
  bool collectStatusOtherBlock = false;  // carried, not read

  void UpdateTarget(int value) override { numComplete -= value; }
  float GetTargetInfor() const override { return static_cast<float>(numComplete); }
  bool CompleteTarget() const override { return numComplete <= 0; }
  int GetTargetID() const override { return collectID; }
};

QUADRILLE_JSON_RECORD(CollectTarget, collectID, numComplete, numCollectOnBoard, numCollectOnPiece,
                      collectStatusOtherBlock);

}  // namespace quadrille
