#include "engine/DrawList.h"

#include <algorithm>
#include <cstring>

namespace quadrille {
namespace {

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
  return a.texture == b.texture && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
         a.clip == b.clip && a.clipX == b.clipX && a.clipY == b.clipY &&
         a.clipWidth == b.clipWidth && a.clipHeight == b.clipHeight;
}

}  // namespace

bool DrawList::SameAs(const DrawList& other) const {
  if (width != other.width || height != other.height || !(clearColor == other.clearColor)) {
    return false;
  }
  if (vertices.size() != other.vertices.size() || indices.size() != other.indices.size() ||
      commands.size() != other.commands.size()) {
    return false;
  }
  // A vertex is five packed 4-byte fields: equal bytes are an equal vertex (a NaN position
  // would draw nothing either way).
  if (!vertices.empty() && std::memcmp(vertices.data(), other.vertices.data(),
                                       vertices.size() * sizeof(DrawVertex)) != 0) {
    return false;
  }
  if (!std::equal(indices.begin(), indices.end(), other.indices.begin())) return false;
  return std::equal(commands.begin(), commands.end(), other.commands.begin(), SameCommand);
}

}  // namespace quadrille
