// Makes the object tree of a piece: the piece object (tag "Piece", layer 0, a box collider
// around its blocks) with one block object per block, each with its raised and flat looks,
// shade, shadow, line overlay and special-block icons.
#pragma once

#include "playfield/PieceDefinition.h"

namespace quadrille {

class BlockObj;
class Piece;
class Transform;

class PieceBuilder {
 public:
  // A new piece of the definition's shape under parent, in its first rotation, its builder set
  // so that further pieces of the shape can be made from it.
  static Piece& Build(const PieceDefinition& definition, Transform* parent);
  static BlockObj& BuildBlock(Transform& piece, int index);
};

}  // namespace quadrille
