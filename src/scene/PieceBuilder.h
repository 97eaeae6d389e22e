// Makes the object tree of a piece: the piece object (tag "Piece", layer 0, a box collider
// around its blocks) with one block object per block, each with its raised and flat looks,
// shade, shadow, line overlay and special-block icons.
#pragma once

#include "scene/PieceDefinition.h"

namespace quadrille {

class BlockObj;
class Piece;
class Transform;

class PieceBuilder {
 public:
  // Blocks of a piece sit this many piece units apart: at the clone's scale of 0.77 they land
  // 1.025 world units apart, one cell pitch.
  static constexpr float kBlockPitch = 1.025f / 0.77f;
  // A block's sprites are scaled so that, at scale 0.77, a block is one cell sprite wide.
  static constexpr float kBlockSpriteScale = 1.0f / 0.77f;

  // A new piece of the definition's shape under parent, in its first rotation, its builder set
  // so that further pieces of the shape can be made from it.
  static Piece& Build(const PieceDefinition& definition, Transform* parent);
  static BlockObj& BuildBlock(Transform& piece, int index);
};

}  // namespace quadrille
