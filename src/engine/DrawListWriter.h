// Appends textured, vertex-coloured triangles to a draw list. Callers work in their own local
// space (world units for sprites, canvas units for the interface) and set the map to output
// pixels once per object; consecutive triangles with the same texture share one draw command.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Color.h"
#include "engine/DrawList.h"
#include "engine/Rect.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace quadrille {

// A pixel rectangle the drawing is cut to (origin top-left, y down); off: no cut.
struct ClipRect {
  bool on = false;
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ClipRect&) const = default;
  // The part both cut to; either off leaves the other.
  ClipRect Intersect(const ClipRect& other) const;
};

// Border widths of a nine-slice picture, in whatever unit the caller draws in.
struct SliceBorders {
  float left = 0, bottom = 0, right = 0, top = 0;
};

class DrawListWriter {
 public:
  explicit DrawListWriter(DrawList& list) : list_(list) {}

  DrawList& list() { return list_; }

  // From the caller's local space to output pixels (origin top-left, y down).
  void SetTransform(const Affine2D& localToOutput) { transform_ = localToOutput; }
  const Affine2D& transform() const { return transform_; }
  void SetColor(Color color);
  void SetTexture(TextureId texture) { texture_ = texture; }
  // Rounds vertex positions to whole pixels (crisp small interface pictures).
  void SetPixelSnap(bool snap) { snap_ = snap; }
  // What comes next is cut to this rectangle (a scrolled list inside its frame).
  void SetClip(const ClipRect& clip) { clip_ = clip; }
  const ClipRect& clip() const { return clip_; }

  // Texture coordinates run from the lower-left corner (0, 0) to the upper-right (1, 1), the
  // same way as local positions; the writer turns them for textures stored top row first.
  int Vertex(Vector2 local, Vector2 uv);
  void Triangle(int a, int b, int c);
  // Quad and Sliced leave out a rectangle that lies wholly beside the list's output (one that
  // flew off screen), so what nobody can see does not make two frames differ.
  void Quad(const Rect& local, const Rect& uv);
  // Nine quads on a 4 x 4 grid of vertices: corners keep their size, edges stretch one way and
  // the middle both. Borders wider than the rectangle shrink in proportion.
  void Sliced(const Rect& local, SliceBorders localBorders, SliceBorders uvBorders);

 private:
  // Whether the mapped rectangle lies wholly left of, right of, above or below the output.
  bool OffOutput(const Rect& local) const;
  // The command the next indexCount indices belong to, counting them in.
  DrawCommand& CommandFor(uint32_t indexCount);
  // A vertex at local with texture coordinate uv, mapped, snapped and coloured.
  DrawVertex MakeVertex(Vector2 local, Vector2 uv) const;
  // Room for count more vertices (the first of them numbered first) or indices, made at once;
  // the indices are counted into the open command.
  DrawVertex* AddVertices(size_t count, int& first);
  int* AddIndices(uint32_t count);

  DrawList& list_;
  Affine2D transform_;
  TextureId texture_ = kNoTexture;
  uint8_t r_ = 255, g_ = 255, b_ = 255, a_ = 255;
  bool snap_ = false;
  ClipRect clip_;
};

}  // namespace quadrille
