// Builds the draw lists that the render backends' tests draw: vertices, triangles and quads as
// the engine writes them, and a matcher for colours read back from a picture.
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/DrawList.h"

namespace quadrille::testing {

using Rgba = std::array<int, 4>;

inline DrawVertex Vertex(float x, float y, Rgba c, float u = 0, float v = 0) {
  return {x,
          y,
          static_cast<uint8_t>(c[0]),
          static_cast<uint8_t>(c[1]),
          static_cast<uint8_t>(c[2]),
          static_cast<uint8_t>(c[3]),
          u,
          v};
}

// Appends triangles over the given vertices as one command of its own.
inline DrawCommand& AddTriangles(DrawList& list, const std::vector<DrawVertex>& vertices,
                                 const std::vector<int>& indices, TextureId texture = kNoTexture) {
  const auto base = static_cast<int>(list.vertices.size());
  list.vertices.insert(list.vertices.end(), vertices.begin(), vertices.end());
  DrawCommand command;
  command.texture = texture;
  command.firstIndex = static_cast<uint32_t>(list.indices.size());
  command.indexCount = static_cast<uint32_t>(indices.size());
  for (int i : indices)
    list.indices.push_back(base + i);
  list.commands.push_back(command);
  return list.commands.back();
}

// A quad from (x0, y0) to (x1, y1) in one colour with the texture region (u0, v0)-(u1, v1)
// stretched over it, as the engine writes one: corners shared, two triangles.
inline DrawCommand& AddQuad(DrawList& list, float x0, float y0, float x1, float y1, Rgba color,
                            TextureId texture = kNoTexture, float u0 = 0, float v0 = 0,
                            float u1 = 1, float v1 = 1) {
  return AddTriangles(list,
                      {Vertex(x0, y1, color, u0, v1), Vertex(x0, y0, color, u0, v0),
                       Vertex(x1, y0, color, u1, v0), Vertex(x1, y1, color, u1, v1)},
                      {0, 1, 2, 0, 2, 3}, texture);
}

// A colour within tolerance of the expected one in each of red, green, blue and alpha.
MATCHER_P2(NearColor, expected, tolerance, "") {
  for (int c = 0; c < 4; ++c) {
    if (std::abs(arg[c] - expected[c]) > tolerance) return false;
  }
  return true;
}

}  // namespace quadrille::testing
