// One frame's drawing: textured, vertex-coloured triangles in output pixels (origin top-left,
// y down), in the order they are to be drawn. The engine fills it; a render backend draws it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"

namespace quadrille {

// A texture known to the render backend. 0 is "no texture": the triangles are drawn in their
// vertex colour alone.
using TextureId = int32_t;
inline constexpr TextureId kNoTexture = 0;

// Laid out exactly as SDL_Vertex (position, RGBA8 colour, texture coordinate) so a backend over
// SDL_RenderGeometry can pass the array through unchanged; other backends read the fields.
struct DrawVertex {
  float x = 0.0f;
  float y = 0.0f;
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
  float u = 0.0f;
  float v = 0.0f;
};
static_assert(sizeof(DrawVertex) == 20, "DrawVertex must match SDL_Vertex");

// A run of indices drawn with one texture, optionally clipped to a pixel rectangle.
struct DrawCommand {
  TextureId texture = kNoTexture;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool clip = false;
  int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;
};

struct DrawList {
  Color clearColor = Color::Black();
  int width = 0;  // output size in pixels the list was built for
  int height = 0;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<DrawCommand> commands;

  // Whether the two lists draw the same picture: the same size, clear colour, vertices, indices
  // and commands (textures are never changed in place, so the same ids show the same pixels).
  bool SameAs(const DrawList& other) const;

  // Keeps the capacity, so an idle frame does not allocate.
  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
};

}  // namespace quadrille
