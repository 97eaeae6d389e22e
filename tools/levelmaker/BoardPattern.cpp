#include "BoardPattern.h"

#include <cstdlib>

namespace quadrille {
namespace {

// Adds a cell and its mirror images across both middle lines of the grid.
void AddMirrored(BoardPattern::Cells& cells, int n, int line, int cell, int part) {
  for (int l : {line, n - 1 - line}) {
    for (int c : {cell, n - 1 - cell})
      cells.emplace(std::make_pair(l, c), part);
  }
}

}  // namespace

BoardPattern::Cells BoardPattern::Corners(int n, int arm) {
  Cells cells;
  for (int i = 0; i < arm; ++i) {
    AddMirrored(cells, n, 0, i, 0);
    AddMirrored(cells, n, i, 0, 0);
  }
  return cells;
}

BoardPattern::Cells BoardPattern::CheckerCorners(int n, int reach) {
  Cells cells;
  for (int line = 0; line <= reach; ++line) {
    for (int cell = 0; line + cell <= reach; ++cell) {
      if ((line + cell) % 2 == 0) AddMirrored(cells, n, line, cell, (line + cell) / 2);
    }
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Pillars(int n, const std::vector<int>& insets, int height) {
  Cells cells;
  const int top = (n - height) / 2;
  for (size_t p = 0; p < insets.size(); ++p) {
    for (int line = top; line < top + height; ++line) {
      AddMirrored(cells, n, line, insets[p], static_cast<int>(p));
    }
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Stairs(int n, int steps) {
  Cells cells;
  for (int line = 0; line < steps; ++line) {
    for (int cell = 0; line + cell < steps; ++cell) {
      // Bottom left and top right: the board turned half a turn looks the same.
      cells.emplace(std::make_pair(n - 1 - line, cell), line);
      cells.emplace(std::make_pair(line, n - 1 - cell), line);
    }
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Frame(int n, int inset, int gap) {
  Cells cells;
  const int low = inset;
  const int high = n - 1 - inset;
  const int side = high - low + 1;
  // The opening sits in the middle only when it leaves as many cells on either side of it.
  if ((side - gap) % 2 != 0) gap += gap > 0 ? -1 : 1;
  const int gapStart = low + (side - gap) / 2;
  for (int i = low; i <= high; ++i) {
    if (i >= gapStart && i < gapStart + gap) continue;
    cells.emplace(std::make_pair(low, i), 0);
    cells.emplace(std::make_pair(high, i), 0);
    cells.emplace(std::make_pair(i, low), 0);
    cells.emplace(std::make_pair(i, high), 0);
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Diamond(int n, int size) {
  Cells cells;
  for (int line = 0; line < n; ++line) {
    for (int cell = 0; cell < n; ++cell) {
      // Distances from the centre in half cells: whole for odd boards, halves for even ones.
      const int dl = std::abs(2 * line - (n - 1));
      const int dc = std::abs(2 * cell - (n - 1));
      if (dl + dc == size) cells.emplace(std::make_pair(line, cell), dl < dc ? 0 : 1);
    }
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Pinwheel(int n, int inset, int length) {
  Cells cells;
  for (int i = 0; i < length; ++i) {
    // One bar along the top, then the same bar turned by a quarter three times.
    int line = inset;
    int cell = inset + i;
    for (int turn = 0; turn < 4; ++turn) {
      cells.emplace(std::make_pair(line, cell), turn % 2);
      const int next = cell;
      cell = n - 1 - line;
      line = next;
    }
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Dots(int n, const std::vector<int>& at) {
  Cells cells;
  for (size_t a = 0; a < at.size(); ++a) {
    for (size_t b = 0; b < at.size(); ++b) {
      AddMirrored(cells, n, at[a], at[b], static_cast<int>((a + b) % 2));
    }
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Union(const Cells& a, const Cells& b) {
  Cells cells = a;
  for (const auto& [at, part] : b)
    cells.emplace(at, part + 2);
  return cells;
}

}  // namespace quadrille
