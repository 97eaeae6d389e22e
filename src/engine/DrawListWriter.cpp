/*
 * Maps shapes from the caller's space to output pixels and appends them to the draw list as
 * vertices, indices and commands. Quad and Sliced first leave out what lies off the output, then
 * make room for vertices, then for indices, which opens or extends a draw command. Transform,
 * colour, texture, snapping and clip are state read when a shape is added, so they must be set
 * before it and stay in force for those that follow.
 */
#include "engine/DrawListWriter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quadrille {

ClipRect ClipRect::Intersect(const ClipRect& other) const {
  if (!on) return other;
  if (!other.on) return *this;
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  const int right = std::min(x + width, other.x + other.width);
  const int bottom = std::min(y + height, other.y + other.height);
  // Rectangles that do not meet keep the cut on with a size of 0, rather than turning it off: x
  // from 0 to 10 against 20 to 30 gives left 20, right 10 and width 0.
  return {true, left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void DrawListWriter::SetColor(Color color) {
  r_ = Color::ToByte(color.r);
  g_ = Color::ToByte(color.g);
  b_ = Color::ToByte(color.b);
  a_ = Color::ToByte(color.a);
}

DrawVertex DrawListWriter::MakeVertex(Vector2 local, Vector2 uv) const {
  Vector2 p = transform_.Apply(local);
  // Rounded after the mapping, since only there is a whole number a whole pixel.
  if (snap_) p = {std::round(p.x), std::round(p.y)};
  return {p.x, p.y, r_, g_, b_, a_, uv.x, 1.0f - uv.y};
}

int DrawListWriter::Vertex(Vector2 local, Vector2 uv) {
  list_.vertices.push_back(MakeVertex(local, uv));
  return static_cast<int>(list_.vertices.size() - 1);
}

// The pointer holds only until the vertices next grow, so the caller fills its room before adding
// more. Adding indices in between does no harm, as they are stored apart.
DrawVertex* DrawListWriter::AddVertices(size_t count, int& first) {
  const size_t at = list_.vertices.size();
  list_.vertices.resize(at + count);
  first = static_cast<int>(at);
  return list_.vertices.data() + at;
}

int* DrawListWriter::AddIndices(uint32_t count) {
  // Must come before the resize: a new command takes the present index count as its firstIndex,
  // and would otherwise begin after its own indices.
  CommandFor(count);
  const size_t at = list_.indices.size();
  list_.indices.resize(at + count);
  return list_.indices.data() + at;
}

DrawCommand& DrawListWriter::CommandFor(uint32_t indexCount) {
  // A new command starts only when the texture or the cut changes, so runs of one texture draw
  // at once.
  const auto sameClip = [this](const DrawCommand& c) {
    // Two commands without a cut match whatever their rectangles hold.
    return c.clip == clip_.on &&
           (!c.clip || (c.clipX == clip_.x && c.clipY == clip_.y && c.clipWidth == clip_.width &&
                        c.clipHeight == clip_.height));
  };
  if (list_.commands.empty() || list_.commands.back().texture != texture_ ||
      !sameClip(list_.commands.back())) {
    DrawCommand command;
    command.texture = texture_;
    command.clip = clip_.on;
    command.clipX = clip_.x;
    command.clipY = clip_.y;
    command.clipWidth = clip_.width;
    command.clipHeight = clip_.height;
    command.firstIndex = static_cast<uint32_t>(list_.indices.size());
    list_.commands.push_back(command);
  }
  DrawCommand& command = list_.commands.back();
  command.indexCount += indexCount;
  return command;
}

void DrawListWriter::Triangle(int a, int b, int c) {
  CommandFor(3);
  list_.indices.insert(list_.indices.end(), {a, b, c});
}

bool DrawListWriter::OffOutput(const Rect& local) const {
  if (list_.width <= 0 || list_.height <= 0) return false;
  const Vector2 corners[4] = {
      transform_.Apply(local.Min()), transform_.Apply({local.x, local.y + local.height}),
      transform_.Apply(local.Max()), transform_.Apply({local.x + local.width, local.y})};
  const auto all = [&](auto outside) {
    return std::all_of(std::begin(corners), std::end(corners), outside);
  };
  const auto width = static_cast<float>(list_.width);
  const auto height = static_cast<float>(list_.height);
  // All four corners must be past the same edge. A turned rectangle that passes beside a corner of
  // the output may therefore be kept unseen, but one that crosses the output is never dropped.
  return all([](Vector2 p) { return p.x < 0.0f; }) ||
         all([width](Vector2 p) { return p.x > width; }) ||
         all([](Vector2 p) { return p.y < 0.0f; }) ||
         all([height](Vector2 p) { return p.y > height; });
}

void DrawListWriter::Quad(const Rect& local, const Rect& uv) {
  if (OffOutput(local)) return;
  int bl = 0;
  DrawVertex* v = AddVertices(4, bl);
  v[0] = MakeVertex(local.Min(), uv.Min());
  v[1] = MakeVertex({local.x, local.y + local.height}, {uv.x, uv.y + uv.height});
  v[2] = MakeVertex(local.Max(), uv.Max());
  v[3] = MakeVertex({local.x + local.width, local.y}, {uv.x + uv.width, uv.y});
  const int tl = bl + 1, tr = bl + 2, br = bl + 3;
  int* index = AddIndices(6);
  for (int corner : {bl, tl, tr, bl, tr, br})
    *index++ = corner;
}

void DrawListWriter::Sliced(const Rect& local, SliceBorders b, SliceBorders uvb) {
  if (OffOutput(local)) return;
  // Unequal borders that do not fit shrink together, keeping their proportions.
  const float horizontal = b.left + b.right;
  // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
  // column has no width. The texture borders are not scaled, so each corner still shows its whole
  // picture, only smaller.
  if (horizontal > std::fabs(local.width) && horizontal > 0) {
    const float k = std::fabs(local.width) / horizontal;
    b.left *= k;
    b.right *= k;
  }
  const float vertical = b.bottom + b.top;
  if (vertical > std::fabs(local.height) && vertical > 0) {
    const float k = std::fabs(local.height) / vertical;
    b.bottom *= k;
    b.top *= k;
  }
  const float xs[4] = {local.x, local.x + b.left, local.x + local.width - b.right,
                       local.x + local.width};
  const float ys[4] = {local.y, local.y + b.bottom, local.y + local.height - b.top,
                       local.y + local.height};
  const float us[4] = {0.0f, uvb.left, 1.0f - uvb.right, 1.0f};
  const float vs[4] = {0.0f, uvb.bottom, 1.0f - uvb.top, 1.0f};
  int first = 0;
  DrawVertex* v = AddVertices(16, first);
  // Vertex numbers by row and column, row 0 at local.y, so neighbouring cells share their
  // vertices.
  int grid[4][4];
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      *v++ = MakeVertex({xs[col], ys[row]}, {us[col], vs[row]});
      grid[row][col] = first++;
    }
  }
  // Nine cells of two triangles each: 9 x 6 = 54 indices.
  int* index = AddIndices(54);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      for (int corner : {grid[row][col], grid[row + 1][col], grid[row + 1][col + 1], grid[row][col],
                         grid[row + 1][col + 1], grid[row][col + 1]}) {
        *index++ = corner;
      }
    }
  }
}

}  // namespace quadrille
