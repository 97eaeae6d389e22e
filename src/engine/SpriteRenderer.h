// Draws a sprite at its object's world placement (position, rotation, scale), around the
// sprite's pivot: the blocks, cells and decorations of the play field.
#pragma once

#include <cstdint>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"

namespace quadrille {

class DrawListWriter;
class ResourceLibrary;
struct Affine2D;
struct Sprite;

class SpriteRenderer : public Component {
 public:
  enum class DrawMode { Simple, Sliced, Tiled };

  SpriteRenderer();

  const Sprite* sprite = nullptr;
  Color color = Color::White();
  int sortingOrder = 0;
  // World units; used by Sliced (stretched between the borders) and Tiled (the sprite repeated
  // at its own world size from the lower-left corner, the last row and column cut).
  Vector2 size{1.0f, 1.0f};
  // Mirrors the picture about the pivot.
  bool flipX = false;
  bool flipY = false;

  DrawMode drawMode() const { return drawMode_; }
  // Leaving Simple takes the sprite's world size as the drawn size, so a sprite switched to
  // tiling looks the same until its size is changed.
  void SetDrawMode(DrawMode mode);

  // The drawn rectangle in the object's local space (pivot at the origin).
  Rect LocalRect() const;

  // Appends the sprite; outputSize (pixels) bounds what is seen, so tiles outside it are left
  // out.
  void Draw(DrawListWriter& writer, ResourceLibrary& resources, const Affine2D& localToOutput,
            Vector2 outputSize) const;

  uint64_t drawSequence() const { return drawSequence_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void DrawTiled(DrawListWriter& writer, const Rect& local, const Affine2D& localToOutput,
                 Vector2 outputSize) const;

  DrawMode drawMode_ = DrawMode::Simple;
  uint64_t drawSequence_;
};

}  // namespace quadrille
